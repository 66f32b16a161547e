#pragma once
// A setting bar of the main window. Its handler redraws the bar's text and charts (it
// is also called directly for that); the bar has stored a move before it runs.
#include "settings/ByteScroll.h"

namespace core {

class MainScroll : public settings::ByteScroll {
public:
    using ByteScroll::ByteScroll;
};

} // namespace core

#pragma once
// A setting bar of the main window. Its handler redraws the bar's text and charts (it
// is also called directly for that); the bar has stored a move before it runs.
#include "image/ByteScroll.h"

namespace mainwin {

class MainScroll : public image::ByteScroll {
public:
    using image::ByteScroll::ByteScroll;
};

} // namespace mainwin

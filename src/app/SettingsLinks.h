#pragma once
// The fast write a changed byte of a bound control asks for.
#include "image/ByteScroll.h"

namespace app {

class SettingsLinks : public image::FastWrite {
public:
    void requestFastWrite(int byte) override;
};

} // namespace app

#pragma once
// The undo snapshot and fast write of an image edit, carried to the main window.
#include "image/Image.h"

namespace app {

class SettingsLinks : public image::EditSink {
public:
    void requestFastWrite(int byte) override;
    void saveUndoSnapshot() override;
};

} // namespace app

#pragma once
// For tests that only count which edits ask for the fast write: while it lives, the
// image's edit sink hands each request to the main window's entry hook as
// "Write_Fast_while_logging" instead of writing; undo snapshots still go to the window.
#include "core/Installed.h"
#include "image/Image.h"

namespace testing_support {

class RecordedFastWrite : public image::EditSink {
public:
    RecordedFastWrite() : previous_(installed()) { core::Installed<image::EditSink>::set(this); }
    ~RecordedFastWrite() override { core::Installed<image::EditSink>::set(previous_); }
    RecordedFastWrite(const RecordedFastWrite &) = delete;
    RecordedFastWrite &operator=(const RecordedFastWrite &) = delete;

    void saveUndoSnapshot() override {
        if (previous_) previous_->saveUndoSnapshot();
    }
    void requestFastWrite(int) override;

private:
    static image::EditSink *installed() {
        return core::Installed<image::EditSink>::exists() ? &core::Installed<image::EditSink>::get()
                                                          : nullptr;
    }
    image::EditSink *previous_;
};

} // namespace testing_support

#pragma once
// Scroll bars bound to the settings image (declared with Row::byte or Row::word).
// A change stores the bar's value in its byte (a 16-bit pair: low byte, high byte),
// marks the byte(s) changed unless the full refresh is setting it, shows the
// engineering value in its value label and, where the row asks for it, requests the
// fast write. The row's own handler runs after that.
#include "core/Installed.h"
#include "ui/ScrollBar.h"

namespace image {

// Where a byte-bound control asks for its change to be written while logging
// (installed by the application; absent, nothing is requested).
class FastWrite {
public:
    virtual ~FastWrite() = default;
    virtual void requestFastWrite(int byte) = 0;
};

class ByteScroll : public ui::ScrollBar {
public:
    using ui::ScrollBar::ScrollBar;

    const ui::ImageBinding &binding() const { return binding_; }
    // The value the image holds for this bar (the full refresh sets it).
    int imageValue() const;
    // Puts the image's value onto the bar (its Change runs if the value differs) and
    // redraws the value label.
    void showImage();
    // Stores the bar's value in its byte(s). Only a value the image did not hold yet is
    // marked and asked to be written, and not while the full refresh runs unless the
    // bar marks there too.
    void store();

protected:
    void applyKind(const ui::Row &r) override;
    void attachHandler(const ui::Row &r) override;

    // Scroll settings mark a changed value even inside the full refresh (a value cut
    // to a limit there must reach the box).
    bool marksDuringRefresh_ = false;

private:
    void showValue();
    ui::ImageBinding binding_;
};

// Every byte-bound control of a form, in table order.
std::vector<ByteScroll *> byteScrolls(const ui::Form &form);

} // namespace image

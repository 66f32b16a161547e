/*
 * Both flags are held by reference, so the variables behind them must outlive the guard, and each
 * release works once or repeats harmlessly, which lets the destructor follow early releases.
 */
#include "link/TransferGuard.h"

#include "link/TransferView.h"

namespace boxlink {

TransferGuard::TransferGuard(bool &busy, Buttons buttons) : busy_(busy), before_(busy) {
    if (buttons == Buttons::Off) {
        buttonsOff_ = true;
        view().setTransferButtonsEnabled(false);
    }
    busy_ = true;
}

TransferGuard::~TransferGuard() {
    releaseFlags();
    try {
        buttonsBack();
    } catch (...) {
        // The buttons' own handler reports its errors; nothing may leave a destructor.
    }
}

TransferGuard &TransferGuard::alsoClears(bool &flag) {
    alsoClears_ = &flag;
    return *this;
}

void TransferGuard::releaseFlag() {
    if (!holding_) return;
    holding_ = false;
    // The value found at construction comes back, not false: a guard nested in another on the same
    // flag leaves it true.
    busy_ = before_;
}

void TransferGuard::releaseFlags() {
    releaseFlag();
    if (alsoClears_) *alsoClears_ = false;
}

void TransferGuard::buttonsBack() {
    if (!buttonsOff_) return;
    buttonsOff_ = false;
    view().setTransferButtonsEnabled(true);
}

} // namespace boxlink

#pragma once
// Holds a transfer's busy flag, and the transfer buttons off where the transfer turns
// them off, for its whole run: both come back on every way out, exceptions included.
namespace boxlink {

class TransferGuard {
public:
    enum class Buttons { Leave, Off };
    explicit TransferGuard(bool &busy, Buttons buttons = Buttons::Leave);
    ~TransferGuard();
    TransferGuard(const TransferGuard &) = delete;
    TransferGuard &operator=(const TransferGuard &) = delete;

    // Cleared too when the transfer ends: the delayed write's flag, set by its caller.
    TransferGuard &alsoClears(bool &flag);
    // The busy flag back now, for steps after it that must find it free.
    void releaseFlag();
    // That and the flag cleared with it.
    void releaseFlags();
    // The buttons back on now, where effects after them must see them on.
    void buttonsBack();

private:
    bool &busy_;
    bool before_;
    bool *alsoClears_ = nullptr;
    bool holding_ = true;
    bool buttonsOff_ = false;
};

} // namespace boxlink

#pragma once
// The in-memory line to a box simulator: what the program writes reaches the box at
// once, and what the box sends becomes readable when the application's clock says it
// is due (link tests simulate that clock, so nothing waits for real time). As on a
// serial device, the port hears of new input at once but raises its receive event
// only when events are pumped. One port holds the line at a time.
#include <memory>

#include "boxsim/Simulator.h"
#include "link/Transport.h"

namespace testing_support {

class SimulatedLine {
public:
    explicit SimulatedLine(boxsim::Simulator &sim);
    ~SimulatedLine();
    SimulatedLine(const SimulatedLine &) = delete;
    SimulatedLine &operator=(const SimulatedLine &) = delete;

    std::unique_ptr<boxlink::Transport> connect();
    // Hands what the box has sent by now to the port holding the line.
    void deliver();
    // The line goes away under the port holding it, as an unplugged adapter's does: it
    // closes and reports the device gone. The box's end stays for the next opening.
    void unplug();

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
};

} // namespace testing_support

/*
 * Waits by polling the monotonic clock, letting window events run between sleeps of 1 ms until the
 * time is up.
 */
#include "link/Waits.h"

#include "core/Context.h"

namespace boxlink {

void Dummy_Wait() {
    Dummy_Wait_t(0.05);
}

void Dummy_Wait_t(double seconds) {
    auto &clock = core::clock();
    const double start = clock.monotonicSeconds();
    // Event handlers run inside this loop, so a slow one lengthens the wait.
    while (clock.monotonicSeconds() - start < seconds) {
        clock.processEvents();
        clock.sleepMs(1);
    }
}

} // namespace boxlink

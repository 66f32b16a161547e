#pragma once
// Waits between the steps of a transfer. Both let pending window events run and are
// measured on the monotonic clock, so a wait across midnight lasts as long as any other.

namespace boxlink {

// 0.05 s.
void Dummy_Wait();
// `seconds`; zero or less returns at once without running events.
void Dummy_Wait_t(double seconds);

} // namespace boxlink

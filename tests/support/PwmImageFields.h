#pragma once
// Test images whose PWM fields the full refresh keeps as they are: the PWM2 correction
// table's size (46, 48) and power-of-two steps (49..53), and the load selections of
// bytes 186 and 187 within their lists (the refresh repairs a nibble above 8).
#include <cstddef>

namespace testing_support {

template <class Bytes> void keepablePwmFields(Bytes &image) {
    image[46] = 1;
    image[48] = 5;
    for (size_t i = 49; i <= 53; ++i)
        image[i] = 16;
    image[186] = 0x21;
    image[187] = 0x43;
}

} // namespace testing_support

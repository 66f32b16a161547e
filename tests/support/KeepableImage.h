#pragma once
// Test images whose fields the full refresh keeps as they are: the PWM2 correction
// table's size (46, 48) and power-of-two steps (49..53), the load selections of bytes 186
// and 187 within their lists (the refresh repairs a nibble above 8), and digital-output
// function and sensor codes within theirs (it repairs a code above 7). The crank offset
// is 0, where its bar starts: a bar that moves asks for the fast write. The engine
// configuration is the shipped list's first (60-2, 6 degrees a tooth, sequential), and the
// crank teeth of bytes 18 and 20 lie below its limit of 120 and off its forbidden teeth.
#include <cstddef>

namespace testing_support {

template <class Bytes> void keepableImage(Bytes &image) {
    image[46] = 1;
    image[48] = 5;
    for (size_t i = 49; i <= 53; ++i)
        image[i] = 16;
    image[186] = 0x21;
    image[187] = 0x43;
    for (size_t i : {230, 235, 240, 245})
        image[i] &= 0x77;
    image[6] = 0;
    image[18] = 40;
    image[20] &= 0x3F;
    image[19] = 0;
    image[216] &= 0x3F;
}

} // namespace testing_support

#include <gtest/gtest.h>

#include <random>

#include "core/Numbers.h"
#include "logging/LogRounding.h"

namespace {

// The fast rounding must agree with the decimal-form rounding everywhere.
TEST(LogRounding, AgreesWithTheDecimalFormRounding) {
    const double fixed[] = {2.5,  3.5,  -2.5,  0.125, 2.675,    1.005,     80.16,
                            8.36, 0.05, 1e-20, -0.4,  123456.5, 1e15 + 0.5};
    for (double x : fixed)
        for (int d = 0; d <= 4; ++d)
            EXPECT_EQ(logging::roundDecimals(x, d), core::roundHalfEven(x, d)) << x << " " << d;
    std::mt19937_64 gen(7);
    std::uniform_real_distribution<double> value(-70000, 70000);
    std::uniform_int_distribution<int> raw(0, 65535), decimals(0, 5);
    for (int i = 0; i < 20000; ++i) {
        const int d = decimals(gen);
        const double x = i % 2 ? value(gen) : raw(gen) * 1.7 / 128 - 3.3;
        ASSERT_EQ(logging::roundDecimals(x, d), core::roundHalfEven(x, d)) << x << " " << d;
    }
}

} // namespace

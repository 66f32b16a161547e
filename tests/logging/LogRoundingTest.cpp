#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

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

// Rounding a row's values together must give each the value it gets alone: halves,
// values beyond the fast range, NaN, odd counts and unusual decimals included.
TEST(LogRounding, RoundingTogetherAgreesWithRoundingAlone) {
    std::vector<double> values = {2.5,          3.5,      -2.5,
                                  0.125,        2.675,    1.005,
                                  -0.4,         123456.5, -1e-20,
                                  1e15 + 0.5,   1e300,    -std::numeric_limits<double>::infinity(),
                                  std::nan(""), -0.0,     65535 * 0.1 / 128 - 40,
                                  7.25};
    std::vector<int> decimals = {0, 0, 0, 2, 2, 2, 0, 0, 3, 1, 2, 1, 2, 1, 1, -3};
    std::mt19937_64 gen(11);
    std::uniform_int_distribution<int> raw(0, 65535), places(0, 4);
    for (int i = 0; i < 20000; ++i) {
        values.push_back(i % 3 ? (raw(gen) - 32768) * 0.1 / 128 - 40 : raw(gen) * 0.0196 / 128);
        decimals.push_back(i % 997 == 0 ? 17 : places(gen));
    }
    values.push_back(0.35); // an odd count leaves one for the single path
    decimals.push_back(1);
    std::vector<double> together = values;
    logging::roundDecimalsEach(together.data(), decimals.data(), int(together.size()));
    for (size_t i = 0; i < values.size(); ++i) {
        const double alone = logging::roundDecimals(values[i], decimals[i]);
        ASSERT_EQ(std::memcmp(&alone, &together[i], sizeof alone), 0)
            << values[i] << " " << decimals[i] << ": " << alone << " vs " << together[i];
    }
}

// A channel's values rounded all at once, two lanes at a time, agree bit for bit with
// each value rounded alone, for every number of decimals.
TEST(LogRounding, RoundingAChannelAgreesWithRoundingAlone) {
    std::vector<double> values = {2.5,
                                  3.5,
                                  -2.5,
                                  0.125,
                                  2.675,
                                  1.005,
                                  -0.4,
                                  0.05,
                                  -0.05,
                                  123456.5,
                                  1e15 + 0.5,
                                  1e13 + 0.5,
                                  1e300,
                                  -1e-20,
                                  -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::infinity(),
                                  std::nan(""),
                                  -0.0,
                                  0.0,
                                  4.9e-324,
                                  65535 * 0.1 / 128 - 40};
    std::mt19937_64 gen(13);
    std::uniform_int_distribution<int> raw(0, 65535);
    for (int i = 0; i < 5000; ++i)
        values.push_back(i % 2 ? (raw(gen) - 32768) * 0.1 / 128 - 40 : raw(gen) * 0.0196 / 128);
    values.push_back(0.35); // an odd count leaves one for the single path
    for (int d : {-3, 0, 1, 2, 3, 4, 9, 14, 15, 16, 17}) {
        std::vector<double> all = values;
        logging::roundDecimalsAll(all.data(), int(all.size()), d);
        for (size_t i = 0; i < values.size(); ++i) {
            const double alone = logging::roundDecimals(values[i], d);
            ASSERT_EQ(std::memcmp(&alone, &all[i], sizeof alone), 0)
                << values[i] << " " << d << ": " << alone << " vs " << all[i];
        }
    }
}

} // namespace

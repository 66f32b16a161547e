// The full refresh's step for the setting bars: the image onto the tuning-settings
// bars and the main window's ignition-compensation bars, and the fuel-consumption
// counters.
#include "core/Failure.h"
#include "core/ImageSize.h"
#include "image/ImageState.h"
#include "image/SettingsState.h"
#include "mainwin/CompensationBars.h"
#include "mainwin/IgnitionPages.h"
#include "mainwin/MainWindowParts.h"
#include "settings/FuelConsumptionText.h"
#include "settings/SettingsFixture.h"
#include "support/MapLayoutCalls.h"

namespace {

using testing_support::SettingsFixture;

// Runs one full refresh before each test, so the bars already agree with the image and a later
// refresh meets only the differences that the test makes.
class ScrollRefresh : public SettingsFixture {
protected:
    ScrollRefresh() {
        app().debugLog.open(programFile("Debug_file.log"));
        main().Update_All();
        image::imageState().CardByte_marks.fill(0);
        calls.clear();
    }
    // Each call returns a new object, but all of them reach the same window: a refresh through one
    // is visible through another.
    mainwin::MainWindowParts main() { return {}; }
    // Counts the runs of every setting bar's handler from now on.
    void countHandlers() {
        // The capture takes the old handler before the assignment replaces it, so the bar still
        // does its work after being counted. A second call wraps the wrapper, and each run then
        // counts twice.
        for (auto &b : window().tabs().scroll)
            b.onChange = [this, &b, h = b.onChange] {
                ++runs[b.index()];
                h();
            };
    }
    // The log keeps growing during a test, so a test that provokes several errors has to skip the
    // lines it has already seen.
    QStringList errorLines() { return debugLines().filter("Error in"); }
    std::map<int, int> runs;
};

TEST_F(ScrollRefresh, AnImageDifferingInOneByteRunsOnlyThatBarsHandler) {
    countHandlers();
    image::imageState().CardBytes[7] = uint8_t(image::imageState().CardBytes[7] + 10);
    main().Update_All();
    // Comparing the whole map also proves that no other bar's handler ran.
    EXPECT_EQ(runs, (std::map<int, int>{{7, 1}}));
    EXPECT_EQ(window().tabs().scroll.byIndex(7).value(), image::imageState().CardBytes[7]);
    // The handler did run, but with the value the image already holds, so it neither marks nor
    // writes.
    EXPECT_EQ(image::imageState().CardByte_marks[7], 0);
    EXPECT_EQ(callsOf("Write_Fast_while_logging"), 0);
    EXPECT_TRUE(errorLines().isEmpty());
}

TEST_F(ScrollRefresh, AByteItsBarCannotHoldIsRefusedAndReportedOnce) {
    // Both values are just outside their bars, which end at 50 and 15.
    const struct { int byte, value; } cases[] = {{21, 60}, {36, 16}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.byte);
        auto &bar = window().tabs().scroll.byIndex(c.byte);
        const int shownBefore = bar.value();
        const QString textBefore = window().tabs().scroll_text.byIndex(c.byte).text();
        const qsizetype linesBefore = errorLines().size();
        countHandlers();
        image::imageState().CardBytes[size_t(c.byte)] = uint8_t(c.value);
        image::imageState().CardBytes[7] =
            uint8_t(image::imageState().CardBytes[7] ^ 1); // a later bar still moves
        main().Update_All();
        EXPECT_EQ(bar.value(), shownBefore);
        EXPECT_EQ(window().tabs().scroll_text.byIndex(c.byte).text(), textBefore);
        EXPECT_EQ(image::imageState().CardBytes[size_t(c.byte)], c.value);
        // The value is refused before the bar moves, so its handler does not start.
        EXPECT_EQ(runs.count(c.byte), 0u);
        EXPECT_EQ(window().tabs().scroll.byIndex(7).value(), image::imageState().CardBytes[7]);
        EXPECT_EQ(errorLines().mid(linesBefore), QStringList{"Error in Update AllInvalid property value"});
        // Puts back a value the bar can hold; otherwise the next case's refresh would report this
        // byte again and find two new lines instead of one.
        image::imageState().CardBytes[size_t(c.byte)] = uint8_t(shownBefore);
    }
}

TEST_F(ScrollRefresh, SixteenBitPairsAreShownAndAPairAboveTheBarIsKept) {
    auto &bytes = image::imageState().CardBytes;
    // The low byte comes first: 0x10 + 0x27 x 256 = 10000.
    bytes[80] = 0x10;
    bytes[81] = 0x27;
    bytes[82] = 0xFF;
    bytes[83] = 0xFF;
    main().Update_All();
    EXPECT_EQ(window().tabs().scroll_16b.byIndex(80).value(), 10000);
    EXPECT_EQ(window().tabs().scroll_16b.byIndex(82).value(), 32767);
    // The image keeps what it holds: only a user's move stores.
    EXPECT_EQ(bytes[82], 0xFF);
    EXPECT_EQ(bytes[83], 0xFF);
    EXPECT_EQ(image::imageState().CardByte_marks[82], 0);
    EXPECT_EQ(image::imageState().CardByte_marks[83], 0);
    // The text comes from the stored pair and not from the bar, which stops at 32767.
    EXPECT_EQ(window().tabs().scroll_text.byIndex(82).text(), "65535");

    // Again with the bar already at its end: the pair is still kept.
    main().Update_All();
    EXPECT_EQ(bytes[82], 0xFF);
    EXPECT_EQ(bytes[83], 0xFF);
    EXPECT_TRUE(errorLines().isEmpty());
}

TEST_F(ScrollRefresh, TheCountersAreWrittenAsDistanceFuelAndTime) {
    struct Case {
        std::map<int, uint8_t> bytes;
        const char *distance, *fuel, *time;
    };
    // Each counter is stored low byte first, starting at bytes 65, 70 and 75. Distance and fuel
    // count millionths: 0x0F4240 is 1000000, so 1 km. Time has 1200 counts to the minute, so
    // 0x04B0 is 1.00 min.
    const Case cases[] = {
        {{{65, 0x40}, {66, 0x42}, {67, 0x0F}}, "1 km", "0 lit", "0.00 min"},
        {{{71, 0x80}}, "0 km", "0.032768 lit", "0.00 min"},
        {{{75, 0xB0}, {76, 0x04}}, "0 km", "0 lit", "1.00 min"},
        // Forty bits do not wrap.
        {{{69, 0xFF}, {74, 0x01}, {78, 0x01}}, "1095216.66048 km", "4294.967296 lit", "13981.01 min"},
    };
    for (const Case &c : cases) {
        // Starts from zeros, so only the bytes named in the case add to the texts.
        std::array<uint8_t, core::kImageSize> image{};
        for (auto [i, v] : c.bytes)
            image[size_t(i)] = v;
        const settings::FuelConsumptionTexts t = settings::fuelConsumptionTexts(image);
        EXPECT_EQ(t.distance, c.distance);
        EXPECT_EQ(t.fuel, c.fuel);
        EXPECT_EQ(t.time, c.time);
    }

    // Clears all three counters first, since any byte left over would change the captions expected
    // below.
    for (int i = 65; i <= 78; ++i)
        image::imageState().CardBytes[size_t(i)] = 0;
    image::imageState().CardBytes[65] = 0x40;
    image::imageState().CardBytes[66] = 0x42;
    image::imageState().CardBytes[67] = 0x0F;
    image::imageState().CardBytes[71] = 0x80;
    image::imageState().CardBytes[75] = 0xB0;
    image::imageState().CardBytes[76] = 0x04;
    main().Update_All();
    EXPECT_EQ(window().tabs().FuelConsump_label.byIndex(0).caption(), "1 km");
    EXPECT_EQ(window().tabs().FuelConsump_label.byIndex(1).caption(), "0.032768 lit");
    EXPECT_EQ(window().tabs().FuelConsump_label.byIndex(2).caption(), "1.00 min");
}

TEST_F(ScrollRefresh, IgnitionCompensationBarsGetTheirTextsAndChartEvenWhenUnchanged) {
    const auto w = main();
    image::settingsState().Slot_Ign_comp2 = 99; // RPM
    main().Update_All();
    // Plants a wrong text and a wrong chart value while the byte stays the same. Only a refresh
    // that redraws without looking for a change can replace them.
    w.compensation().scroll_text.byIndex(97).setText("stale");
    w.ignition().IG_3rd_Chart.setData(1, 2, 99);
    main().Update_All();
    EXPECT_EQ(w.compensation().scroll.byIndex(97).value(), image::imageState().CardBytes[97]);
    EXPECT_EQ(w.compensation().scroll_text.byIndex(97).text(), "0.0") << "the image default 128";
    EXPECT_EQ(w.ignition().IG_3rd_Chart.data(1, 2), 0);
    EXPECT_EQ(image::imageState().CardByte_marks[97], 0);
}

} // namespace

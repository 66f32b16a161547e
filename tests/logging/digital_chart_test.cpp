// The high-speed chart's points, view range, point box and analyzer.
#include <gtest/gtest.h>

#include <vector>

#include "logging/DigitalChart.h"
#include "logging/DigitalPointBox.h"
#include "logging/DigitalRange.h"
#include "logging/SignalAnalyzer.h"

namespace {

using namespace logging;

// Sample lines as a capture file holds them.
struct SampleText {
    // Writes three digits and a line break per sample, so lines have a fixed width of five bytes:
    // 1 becomes "001".
    explicit SampleText(const std::vector<int> &values) {
        for (int v : values)
            text += QByteArray::number(v).rightJustified(3, '0') + "\r\n";
    }
    explicit SampleText(int count, int value = 0) : SampleText(std::vector<int>(size_t(count), value)) {}
    // Hands out a pointer into text, so the SampleText must outlive the samples made from it.
    DigitalSamples samples() const { return {text.constData(), text.size()}; }
    QByteArray text;
};

TEST(DigitalChart, ThinningKeepsAtMost2000RowsOfRealSamples) {
    // The step is count / 2000 in whole numbers, plus 1, so exactly 2000 samples already thin to
    // every second one. With 4000 samples the step is 3, and rows 1, 4, ... 4000 make 1334. Time
    // labels stand an eighth of the rows apart, rounded half to even: 1500 / 8 = 187.5 gives 188.
    // The last label is the time of the last drawn sample, not of the range's end.
    const struct {
        int start, stop, step, rows, perLabel;
        const char *lastLabel;
    } cases[] = {
        {1, 1999, 1, 1999, 250, "173.44"},  {1, 2000, 2, 1000, 125, "173.44"},
        {1, 3000, 2, 1500, 188, "260.24"},  {1, 4000, 3, 1334, 167, "347.14"},
        {1, 11520, 6, 1920, 240, "999.48"}, {1, 1, 1, 1, 0, "0.00"},
    };
    const SampleText capture(11520);
    for (const auto &c : cases) {
        const DigitalPoints p = DigitalPoints::build(capture.samples(), c.start, c.stop, false);
        EXPECT_EQ(p.step(), c.step) << c.stop;
        EXPECT_EQ(p.rowCount(), c.rows) << c.stop;
        EXPECT_EQ(rowsPerTimeLabel(p.rowCount()), c.perLabel) << c.stop;
        EXPECT_EQ(p.rowLabel(p.rowCount()), c.lastLabel) << c.stop;
    }
    // The argument counts from 0. At 11.52 samples per millisecond, 999 / 11.52 is 86.72.
    EXPECT_EQ(sampleTimeLabel(999), "86.72") << "sample number 1000";
}

TEST(DigitalChart, LevelsStackTheTracesCrankOnTop) {
    const SampleText capture(std::vector<int>{0b00000001, 0b10000000});
    const DigitalPoints p = DigitalPoints::build(capture.samples(), 1, 2, false);
    // Trace c, counted from 1 for bit 0, lies at 8.7 - c when low and 0.5 higher when high.
    EXPECT_DOUBLE_EQ(p.value(1, 1), 8.2);
    EXPECT_DOUBLE_EQ(p.value(1, 8), 0.7);
    EXPECT_DOUBLE_EQ(p.value(2, 1), 7.7);
    EXPECT_DOUBLE_EQ(p.value(2, 8), 1.2);
    EXPECT_EQ(p.seriesLabel(6), "Dig1 in (Launch)");
}

TEST(DigitalChart, ShortPulsesBetweenDrawnSamplesShowAtTheOtherLevel) {
    // Step 4 (6000 samples); bit 0 of samples 0..8 = 1 1 0 1 1 1 1 1 1, and a short
    // high pulse of bit 1 at sample 6; bit 2 changes where the thinning sees it.
    std::vector<int> values(6000, 0b101);
    const int crank[] = {1, 1, 0, 1, 1, 1, 1, 1, 1};
    for (int i = 0; i < 9; ++i)
        values[size_t(i)] = crank[i] | (i == 6 ? 2 : 0) | (i >= 4 ? 4 : 0);
    const SampleText capture(values);
    const DigitalPoints plain = DigitalPoints::build(capture.samples(), 1, 6000, false);
    const DigitalPoints detected = DigitalPoints::build(capture.samples(), 1, 6000, true);
    ASSERT_EQ(detected.step(), 4);
    // Rows 1 to 3 draw samples 0, 4 and 8. The low at sample 2 falls between the first two and is
    // shown on row 2; the pulse at sample 6 is shown on row 3. A pulse thus appears on the drawn
    // row that follows it. Bit 2 changes between samples 0 and 4 and stays changed, so detection
    // leaves it alone.
    const struct {
        int row, trace;
        double plain, detected;
    } cases[] = {
        {1, 1, 8.2, 8.2}, {2, 1, 8.2, 7.7}, {3, 1, 8.2, 8.2}, // the crank's low pulse
        {2, 2, 6.7, 6.7}, {3, 2, 6.7, 7.2},                   // ignition A's high pulse
        {1, 3, 5.7, 5.7}, {2, 3, 6.2, 6.2}, {3, 3, 6.2, 6.2}, // a change the thinning sees
    };
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(plain.value(c.row, c.trace), c.plain) << c.row << "/" << c.trace;
        EXPECT_DOUBLE_EQ(detected.value(c.row, c.trace), c.detected) << c.row << "/" << c.trace;
    }
    EXPECT_EQ(countEdges(plain)[0], 0);
    // The detected pulse goes down and up again, which makes two edges; without detection it is
    // lost to the count as well.
    EXPECT_EQ(countEdges(detected)[0], 2);
}

TEST(DigitalChart, NoCaptureDrawsOneLowRow) {
    const SampleText none(0);
    // With no samples the range still comes out as 1..1, so the chart gets one row to draw.
    const SampleRange r = normaliseRange({1, 1000}, 0);
    EXPECT_EQ(r, (SampleRange{1, 1}));
    const DigitalPoints p = DigitalPoints::build(none.samples(), r.start, r.stop, true);
    ASSERT_EQ(p.rowCount(), 1);
    EXPECT_EQ(p.rowLabel(1), "0.00");
    for (int c = 1; c <= 8; ++c)
        EXPECT_TRUE(isLowLevel(p.value(1, c)));
}

TEST(DigitalRange, NormalisingClampsInOrder) {
    // A stop below the start is raised to it before the limits apply; a range wholly outside the
    // capture shrinks to the nearest sample.
    const struct {
        SampleRange in;
        int n;
        SampleRange out;
    } cases[] = {
        {{500, 100}, 1000, {500, 500}}, // stop below start takes the start first
        {{1, 5000}, 1000, {1, 1000}},   {{2000, 3000}, 1000, {1000, 1000}},
        {{-5, -1}, 1000, {1, 1}},       {{7, 7}, 1000, {7, 7}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(normaliseRange(c.in, c.n), c.out) << c.in.start << ".." << c.in.stop;
}

TEST(DigitalRange, ZoomButtons) {
    // A quarter of the 1000 shown samples goes from either side, 250 each.
    EXPECT_EQ(zoomIn(SampleRange{1, 1000}, 5000), (SampleRange{251, 750}));
    EXPECT_EQ(zoomOut(SampleRange{251, 750}, 5000), (SampleRange{1, 1000}));
    EXPECT_EQ(zoomIn(SampleRange{40, 40}, 5000), (SampleRange{40, 41})) << "one sample";
    EXPECT_EQ(zoomIn(SampleRange{5000, 5000}, 5000), (SampleRange{5000, 5001})) << "the redraw cuts it to N";
    // Doubling would give -1999..6000, which is then cut to the capture.
    EXPECT_EQ(zoomOut(SampleRange{1, 4000}, 5000), (SampleRange{1, 5000}));
}

TEST(DigitalRange, ScrollMovesByAThirdOrNotAtAll) {
    // The step is a third of stop - start, not of the sample count: 999 / 3 = 333.
    const ScrollStep s = scrollStep({1, 1000});
    EXPECT_EQ(s.text, "333");
    EXPECT_EQ(s.step, 333);
    EXPECT_EQ(scrollStep({1, 3}).text, "0.666666666666667");
    // A move that would pass the edge is refused whole, not shortened: 333 - 333 = 0 lies before
    // sample 1.
    EXPECT_FALSE(scrollLeft({333, 1332}, 333));
    EXPECT_EQ(scrollLeft({334, 1333}, 333), (SampleRange{1, 1000}));
    // The stop has to remain below the capture's end: 1667 + 333 = 2000 is refused, while 1999
    // passes.
    EXPECT_FALSE(scrollRight({1, 1667}, 333, 2000));
    EXPECT_EQ(scrollRight({1, 1666}, 333, 2000), (SampleRange{334, 1999}));
}

TEST(DigitalRange, RightDragZoomsEitherWay) {
    const double p = 8000;
    const SampleRange shown{1, 1001};
    // A quarter of the plot is 0.25 * 1000 = 250 steps from sample 1, so the range starts at 251.
    EXPECT_EQ(dragZoom(shown, 1500 + p / 4, 1500 + p / 2, p, 5000), (SampleRange{251, 501}));
    EXPECT_EQ(dragZoom(shown, 1500 + p / 2, 1500 + p / 4, p, 5000), (SampleRange{251, 501}));
    EXPECT_FALSE(dragZoom(shown, 3000, 3000, p, 5000)) << "no move";
    EXPECT_FALSE(dragZoom(shown, 2000, 3000, 0, 5000)) << "a zero divisor keeps the range";
}

TEST(DigitalRange, KeysAtTheEdgeShiftWithinTheCapture) {
    EXPECT_EQ(shiftAtEdge({1, 100}, 1, 200), (SampleRange{2, 101}));
    // At either end of the capture there is no range to shift to, so the result is empty.
    EXPECT_FALSE(shiftAtEdge({101, 200}, 1, 200));
    EXPECT_EQ(shiftAtEdge({2, 101}, -1, 200), (SampleRange{1, 100}));
    EXPECT_FALSE(shiftAtEdge({1, 100}, -1, 200));
}

TEST(DigitalPointBox, TimesLevelsAndColours) {
    std::array<QString, kDigitalTraces> labels;
    std::array<QColor, kDigitalTraces> colors;
    std::array<double, kDigitalTraces> values;
    for (int c = 0; c < kDigitalTraces; ++c) {
        const DigitalTrace &t = kDigitalTraceTable[size_t(c)];
        labels[size_t(c)] = t.label;
        colors[size_t(c)] = QColor(t.red, t.green, t.blue);
        values[size_t(c)] = (c == 0 || c == 4) ? highLevel(c) : lowLevel(c);
    }
    const DigitalPointBox first = digitalPointBox(86.72, 0, labels, values, colors);
    EXPECT_TRUE(first.text.startsWith("Time: 86.72ms\t[86.72ms]\r\n"));
    // The time of the previous box goes in as the reference for the bracketed difference: 100 -
    // 86.72 = 13.28.
    const DigitalPointBox second = digitalPointBox(100, first.time, labels, values, colors);
    const QStringList lines = second.text.split("\r\n");
    EXPECT_EQ(lines[0], "Time: 100ms\t[13.28ms]");
    EXPECT_EQ(lines[1], "Crank in\t\t1");
    EXPECT_EQ(lines[5], "CAM in\t\t\t1");
    EXPECT_EQ(lines[6], "Dig1 in (Launch)\t0");
    // One colour for the time line plus one per trace; the colour at index i belongs to text line
    // i.
    ASSERT_EQ(second.colors.size(), 9u);
    EXPECT_EQ(second.colors[0], QColor(Qt::black));
    EXPECT_EQ(second.colors[4], QColor(192, 192, 0)) << "the PWM line";
    EXPECT_EQ(second.colors[1], QColor(255, 0, 0));
}

TEST(DigitalPointBox, LevelsReadByTheirFraction) {
    for (int c = 0; c < 8; ++c) {
        EXPECT_TRUE(isLowLevel(lowLevel(c))) << c;
        EXPECT_FALSE(isLowLevel(highLevel(c))) << c;
    }
}

// Sets the edge counts of the first two traces and leaves the others at 0.
std::array<int, kDigitalTraces> edgesOf(int crank, int ignA) {
    std::array<int, kDigitalTraces> e{};
    e[0] = crank;
    e[1] = ignA;
    return e;
}

TEST(SignalAnalyzer, CrankPulsesPerRevolution) {
    // 5760 samples last 0.5 s. A pulse has two edges, so 232 edges are 116 pulses, and at 58 per
    // revolution that is 2 revolutions, or 240 RPM.
    const QString report = analyzerReport(5760, edgesOf(232, 8), RevolutionBasis::CrankPulses, "58");
    const QStringList lines = report.split("\r\n");
    EXPECT_EQ(lines[0], "Test results");
    EXPECT_EQ(lines[1], "Tot time: 0.500");
    EXPECT_EQ(lines[2], "Number of revs: 2.00");
    EXPECT_EQ(lines[3], "RPM: 240.0");
    EXPECT_EQ(lines[4], QString(25, '-'));
    EXPECT_EQ(lines[5], "Crank pulse/rev: 58.00");
    EXPECT_EQ(lines[6], "IGN A pulse/rev: 2.00");
    EXPECT_EQ(lines[8], "PWM   pulse/rev: 0.00");
    EXPECT_EQ(lines[13], QString(25, '-'));
    EXPECT_EQ(lines[14], "Crank pulses: 116");
    EXPECT_EQ(lines[15], "IGN A pulses: 4");
    EXPECT_EQ(lines[21], "Fuel   pulses: 0");
    EXPECT_TRUE(report.endsWith("\r\n"));
}

TEST(SignalAnalyzer, GivenRpm) {
    const QStringList lines =
        analyzerReport(5760, edgesOf(232, 8), RevolutionBasis::Rpm, "3000").split("\r\n");
    // At 3000 RPM a revolution takes 60 / 3000 = 0.02 s, so 0.5 s holds 25 of them and 116 / 25
    // gives 4.64 crank pulses.
    EXPECT_EQ(lines[2], "Crank rev time: 0.020");
    EXPECT_EQ(lines[3], "Number of revs: 25.00");
    EXPECT_EQ(lines[4], QString(25, '-'));
    EXPECT_EQ(lines[5], "Crank pulse/rev: 4.64");
    EXPECT_FALSE(lines.join('\n').contains("RPM: "));
}

TEST(SignalAnalyzer, NoRevolutionsLeaveOutThePerRevolutionBlock) {
    const struct {
        RevolutionBasis basis;
        const char *given;
        std::array<int, kDigitalTraces> edges;
        const char *revLine;
    } cases[] = {
        {RevolutionBasis::CrankPulses, "", edgesOf(10, 3), "RPM: 0.0"},
        {RevolutionBasis::CrankPulses, "0", edgesOf(10, 3), "RPM: 0.0"},
        {RevolutionBasis::CrankPulses, "abc", edgesOf(10, 3), "RPM: 0.0"},
        {RevolutionBasis::CrankPulses, "58", edgesOf(0, 3), "RPM: 0.0"}, // no crank edges
        {RevolutionBasis::Rpm, "", edgesOf(10, 3), "Crank rev time: 0.000"},
        {RevolutionBasis::Rpm, "0", edgesOf(10, 3), "Crank rev time: 0.000"},
    };
    // Dividing by zero revolutions has to be avoided, so the per-revolution lines are left out,
    // while the plain pulse counts remain. Three edges give 1.5 pulses, without rounding to a
    // whole number.
    for (const auto &c : cases) {
        const QString report = analyzerReport(5760, c.edges, c.basis, c.given);
        EXPECT_TRUE(report.contains(QString(c.revLine) + "\r\n")) << c.given;
        EXPECT_TRUE(report.contains("Number of revs: 0.00\r\n")) << c.given;
        EXPECT_FALSE(report.contains("pulse/rev")) << c.given;
        EXPECT_TRUE(report.contains("IGN A pulses: 1.5\r\n")) << "an odd edge count";
    }
}

TEST(SignalAnalyzer, EdgesAreCountedOnTheDrawnPoints) {
    // Bit 0 reads 1 0 0 1 1, which has two changes; bit 1 rises once, at the last sample. With
    // five samples the step is 1, so no sample is skipped.
    const SampleText capture(std::vector<int>{1, 0, 0, 1, 3});
    const auto edges = countEdges(DigitalPoints::build(capture.samples(), 1, 5, false));
    EXPECT_EQ(edges[0], 2);
    EXPECT_EQ(edges[1], 1);
    EXPECT_EQ(edges[7], 0);
}

} // namespace

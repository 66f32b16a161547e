// The digital outputs' on/off pictures: the cells the four levels cut and light, and
// the window's cells following every setting change.
#include "image/ImageState.h"
#include "settings/DigitalChart.h"
#include "settings/SettingsFixture.h"

namespace {

using settings::DigitalChart;
using settings::digitalChart;

// The cells are collected in ascending order, so the result can be compared directly with a
// written list.
std::vector<int> litCells(const DigitalChart &c) {
    std::vector<int> out;
    for (int k = 0; k < 9; ++k)
        if (c.cells[size_t(k)].lit) out.push_back(k);
    return out;
}

TEST(DigitalChart, TheComparisonsOfTheLevelsChooseTheLitCells) {
    struct Case {
        int ron, roff, aon, aoff;
        std::vector<int> lit;
    };
    // The first pair of levels picks columns and the second rows: the middle band if OFF >= ON,
    // otherwise the two outer ones. A cell lights where a picked column and row cross. For {200,
    // 10, 10, 200} that is the outer columns of the middle row, cells 3 and 5.
    const Case cases[] = {
        {0, 0, 0, 0, {4}}, // equal levels count as OFF >= ON
        {10, 200, 10, 200, {4}},    {200, 10, 10, 200, {3, 5}},
        {10, 200, 200, 10, {1, 7}}, {200, 10, 200, 10, {0, 2, 6, 8}},
        {170, 85, 85, 170, {3, 5}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(litCells(digitalChart(c.ron, c.roff, c.aon, c.aoff)), c.lit)
            << c.ron << " " << c.roff << " " << c.aon << " " << c.aoff;
}

struct Box {
    double left, top, width, height;
};

// The position is compared as a double, because the chart keeps fractions of a twip until it is
// drawn.
void expectCell(const DigitalChart &c, int k, Box b) {
    const settings::DigitalCell &cell = c.cells[size_t(k)];
    EXPECT_DOUBLE_EQ(cell.left, b.left) << "cell " << k;
    EXPECT_DOUBLE_EQ(cell.top, b.top) << "cell " << k;
    EXPECT_DOUBLE_EQ(cell.width, b.width) << "cell " << k;
    EXPECT_DOUBLE_EQ(cell.height, b.height) << "cell " << k;
}

TEST(DigitalChart, LevelsAtTheEdgesLeaveCellsFifteenTwipsWide) {
    const DigitalChart zero = digitalChart(0, 0, 0, 0);
    // Level 0 lies at the left edge, 120, and at the bottom, 1320, since vertical positions shrink
    // as levels grow. With both levels equal the band has no extent of its own, and the 15 added
    // to each cell is all that remains.
    expectCell(zero, 4, {120, 1320, 15, 15});
    for (int k : {0, 3, 6})
        EXPECT_DOUBLE_EQ(zero.cells[size_t(k)].width, 15) << k;
    for (int k : {0, 1, 2}) {
        EXPECT_DOUBLE_EQ(zero.cells[size_t(k)].top, 1320) << k;
        EXPECT_DOUBLE_EQ(zero.cells[size_t(k)].height, 15) << k;
    }
    // Cells 6 to 8 are the top row. With both levels at the bottom it takes the full height, 1320
    // - 240 = 1080, plus 15.
    for (int k : {6, 7, 8}) {
        EXPECT_DOUBLE_EQ(zero.cells[size_t(k)].top, 240) << k;
        EXPECT_DOUBLE_EQ(zero.cells[size_t(k)].height, 1095) << k;
    }

    // A sensor-only output: the middle column spans the whole width.
    const DigitalChart sensorOnly = digitalChart(0, 255, 40, 90);
    // Levels 0 and 255 put the dividing lines on the edges, 120 and 1200, so the middle column is
    // 1080 + 15 wide and the outer ones shrink to 15.
    for (int k : {1, 4, 7}) {
        EXPECT_DOUBLE_EQ(sensorOnly.cells[size_t(k)].left, 120) << k;
        EXPECT_DOUBLE_EQ(sensorOnly.cells[size_t(k)].width, 1095) << k;
    }
    expectCell(sensorOnly, 0, {120, sensorOnly.yB, 15, 1320 - sensorOnly.yB + 15});
    EXPECT_DOUBLE_EQ(sensorOnly.cells[2].left, 1200);
    EXPECT_DOUBLE_EQ(sensorOnly.cells[2].width, 15);

    // A speed-only output: the middle row spans the whole height.
    const DigitalChart speedOnly = digitalChart(40, 90, 0, 255);
    for (int k : {3, 4, 5}) {
        EXPECT_DOUBLE_EQ(speedOnly.cells[size_t(k)].top, 240) << k;
        EXPECT_DOUBLE_EQ(speedOnly.cells[size_t(k)].height, 1095) << k;
    }
}

TEST(DigitalChart, ThirdsOfTheRangeGiveTheDesignCellsAndNothingIsRounded) {
    // 85 and 170 are one and two thirds of 255, so the lines fall at 120 + 360 and 120 + 720, and
    // vertically at 1320 - 720 and 1320 - 360. `xL` is the smaller level's line, whichever of ON
    // and OFF that is.
    const DigitalChart c = digitalChart(170, 85, 85, 170);
    EXPECT_DOUBLE_EQ(c.xL, 480);
    EXPECT_DOUBLE_EQ(c.xR, 840);
    EXPECT_DOUBLE_EQ(c.yT, 600);
    EXPECT_DOUBLE_EQ(c.yB, 960);
    // Cells start 360 apart but measure 375, so neighbours overlap by 15. Cell 0 is at the bottom
    // left, and the row index k / 3 grows upwards.
    for (int k = 0; k < 9; ++k)
        expectCell(c, k, {120.0 + (k % 3) * 360, 960.0 - (k / 3) * 360, 375, 375});

    const DigitalChart odd = digitalChart(100, 200, 0, 0);
    EXPECT_DOUBLE_EQ(odd.xL, 120 + 100 * 1080.0 / 255);
    EXPECT_NEAR(odd.xL, 543.53, 0.005);
    EXPECT_DOUBLE_EQ(odd.cells[4].left, odd.xL);
    EXPECT_DOUBLE_EQ(odd.cells[4].width, odd.xR - odd.xL + 15);
}

class DigitalChartWindow : public testing_support::SettingsFixture {
protected:
    ui::Shape &cell(int n, int k) {
        auto &w = window();
        ui::ControlArray<ui::Shape, 9> *pictures[] = {&w.outputs().Dig1_shape, &w.outputs().Dig2_shape,
                                                      &w.outputs().Dig3_shape, &w.outputs().Dig4_shape};
        // Outputs are numbered from 1, cells from 0.
        return (*pictures[n - 1])[size_t(k)];
    }
    void setLevels(int n, int ron, int roff, int aon, int aoff) {
        // The four levels of output n follow this base: bytes 231 to 234 for output 1, 236 to 239
        // for output 2. They are written straight into the image, so no picture moves until a
        // setting changes.
        const int b = 225 + 5 * n;
        for (int i = 0; const int v : {ron, roff, aon, aoff})
            image::imageState().CardBytes[size_t(b + 1 + i++)] = uint8_t(v);
    }
};

TEST_F(DigitalChartWindow, EverySettingChangeRedrawsAllFourPicturesFromTheImage) {
    setLevels(1, 170, 85, 85, 170);
    setLevels(2, 0, 0, 0, 0);
    setLevels(3, 200, 10, 200, 10);
    setLevels(4, 100, 200, 0, 255);
    // A setting that is no level of any output.
    window().tabs().scroll.byIndex(7).setValue(window().tabs().scroll.byIndex(7).value() == 10 ? 11 : 10);

    // Output 1 has its first OFF level below ON and its second above it, so the outer cells of the
    // middle row light.
    EXPECT_EQ(cell(1, 3).backColor(), QColor(128, 255, 128));
    EXPECT_EQ(cell(1, 5).backColor(), QColor(128, 255, 128));
    EXPECT_FALSE(cell(1, 4).backColor().isValid()) << "unlit cells show the window background";
    EXPECT_EQ(cell(1, 8).left(), 840);
    EXPECT_EQ(cell(1, 8).top(), 240);
    EXPECT_EQ(cell(1, 8).width(), 375);
    EXPECT_EQ(cell(2, 4).width(), 15);
    EXPECT_EQ(cell(2, 4).top(), 1320);
    for (int k : {0, 2, 6, 8})
        EXPECT_TRUE(cell(3, k).backColor().isValid()) << k;
    // 543.53 on the screen's grid of whole twips.
    EXPECT_EQ(cell(4, 4).left(), 544);
    // The width is rounded by itself, after the overlap is added: 100 * 1080 / 255 + 15 = 438.53,
    // which gives 439.
    EXPECT_EQ(cell(4, 4).width(), 439);

    // Unchanged levels: a change of any other setting draws the same pictures.
    const int before[] = {cell(4, 4).left(), cell(4, 4).top(), cell(4, 4).width(), cell(4, 4).height()};
    // The handler is called directly for a setting that is no output level, which redraws the
    // pictures without changing any value.
    window().tabs().scroll_Change(21);
    const int after[] = {cell(4, 4).left(), cell(4, 4).top(), cell(4, 4).width(), cell(4, 4).height()};
    EXPECT_TRUE(std::equal(std::begin(before), std::end(before), std::begin(after)));
    EXPECT_EQ(image::imageState().CardBytes[231], 170) << "drawing changes no byte";
    EXPECT_EQ(image::imageState().CardByte_marks[231], 0);
}

TEST_F(DigitalChartWindow, ALevelMovedOnItsBarMovesItsBand) {
    setLevels(1, 0, 255, 0, 255);
    window().tabs().scroll.byIndex(231).setValue(85);
    // Level 85 of 255 moves the left line to 120 + 360 = 480, and the column left of it becomes
    // 360 + 15 wide.
    EXPECT_EQ(cell(1, 4).left(), 480);
    EXPECT_EQ(cell(1, 3).width(), 375);
    EXPECT_EQ(cell(1, 4).backColor(), QColor(128, 255, 128));
    window().tabs().scroll.byIndex(232).setValue(10); // OFF below ON: the outer columns light
    EXPECT_FALSE(cell(1, 4).backColor().isValid());
    EXPECT_EQ(cell(1, 3).backColor(), QColor(128, 255, 128));
    // The lower level, now OFF at 10, sets the left line: 120 + 10 * 1080 / 255 = 162.35, drawn at
    // 162.
    EXPECT_EQ(cell(1, 4).left(), 162);
}

} // namespace

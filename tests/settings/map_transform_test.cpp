// The conversion of the fuel and ignition maps onto new axes: what a save puts into the
// conversion window and how it sizes it, and what a convert writes (only the cells of
// each block, unmarked) after sizes, steps or the load sensor changed.
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "core/ImageSize.h"
#include "image/ImageState.h"
#include "image/MapConversion.h"
#include "image/SettingsState.h"
#include "logging/LogState.h"
#include "mainwin/MainWindowParts.h"
#include "mainwin/Map3DViews.h"
#include "settings/KV_Transform_3D.h"
#include "settings/MapOptionLists.h"
#include "settings/SettingsFixture.h"
#include "support/RefreshProbe.h"
#include "support/SensorFixtures.h"

namespace {

using testing_support::SettingsFixture;

constexpr int kMapSensor = 9;

class MapTransform : public SettingsFixture {
protected:
    // A 19 x 18 fuel map and an 18 x 11 ignition map on MAP (0.01 bar a unit, two
    // decimals), rising axes from above 0 and cells that differ.
    MapTransform() {
        core::ErrorScope es("");
        settings::fillOptionLists(window(), es);
        logging::state().an_sel[3] = kMapSensor;
        testing_support::setLinearSensor(kMapSensor, "LIN", "0.01", "0", "2");
        auto &b = image::imageState().CardBytes;
        b[3] = uint8_t((b[3] & 0xF3) | (2 << 2)); // ignition load: MAP
        b[174] = uint8_t((b[174] & 0xF8) | 3);    // fuel load: MAP
        b[175] = uint8_t((b[175] & 0x38) | 0x08); // fuel 19 x 18, ignition 18 x 11
        refresh();
        fillMap(image::fuelMapBlock());
        fillMap(image::ignitionMapBlock());
        refresh();
        settle();
    }
    void fillMap(const image::MapBlock &m) {
        auto &b = image::imageState().CardBytes;
        for (int c = 1; c <= m.cols; ++c)
            b[size_t(m.rpmStep(c))] = 8;
        b[size_t(m.loadStep(1))] = 10;
        for (int r = 2; r <= m.rows; ++r)
            b[size_t(m.loadStep(r))] = 8;
        for (int r = 1; r <= m.rows; ++r)
            for (int c = 1; c <= m.cols; ++c)
                b[size_t(m.cellByte(r, c))] = uint8_t((r * 29 + c * 7) % 256);
    }
    void refresh() { mainwin::MainWindowParts{}.Update_All(); }
    void settle() {
        image::imageState().CardByte_marks.fill(0);
        calls.clear();
        probe.refreshes = 0;
        before = image::imageState().CardBytes;
    }
    std::vector<int> changed() const {
        std::vector<int> out;
        for (int i = 0; i < core::kImageSize; ++i)
            if (image::imageState().CardBytes[size_t(i)] != before[size_t(i)]) out.push_back(i);
        return out;
    }
    bool anyMarked() const {
        for (uint8_t m : image::imageState().CardByte_marks)
            if (m) return true;
        return false;
    }
    // The bytes of a block's cells as it now stands.
    static bool isCell(const image::MapBlock &m, int i) {
        return i >= m.cellByte(1, 1) && i <= m.cellByte(m.rows, m.cols);
    }
    uint8_t cell(const image::MapBlock &m, int r, int c) {
        return image::imageState().CardBytes[size_t(m.cellByte(r, c))];
    }
    settings::KV_Transform_3D &conversion() { return ui::form<settings::KV_Transform_3D>(); }
    void save() { window().outputs().Save_Ign_transform.click(); }
    void convert() { window().outputs().Convert_Transform.click(); }

    testing_support::RefreshProbe probe;
    image::Bytes before{};
};

TEST_F(MapTransform, ASaveCopiesBothMapsWithTheirAxesAndSizesTheWindow) {
    window().outputs().Save_transform.click();
    auto &w = conversion();
    EXPECT_FALSE(w.visible()) << "shown only in development mode";
    EXPECT_EQ(window().outputs().Saved_fuel_cols(), 19);
    EXPECT_EQ(window().outputs().Saved_fuel_rows(), 18);
    EXPECT_EQ(window().outputs().Saved_ign_cols(), 18);
    EXPECT_EQ(window().outputs().Saved_ign_rows(), 11);

    const auto &mainFuel = mainwin::MainWindowParts{}.maps3d().Fuel_3D_Grid;
    for (ui::Grid *g : {&w.Fuel_3D_Grid_Transform, &w.Fuel_3D_Grid2_Transform}) {
        EXPECT_EQ(g->cols(), 20);
        EXPECT_EQ(g->rows(), 19);
        EXPECT_EQ(g->colWidth(0), 500);
        EXPECT_EQ(g->colWidth(19), 510);
        EXPECT_EQ(g->rowHeight(0), 210);
        EXPECT_EQ(g->rowHeight(18), 200);
        EXPECT_EQ(g->width(), 7000);
        EXPECT_EQ(g->height(), 3000);
        EXPECT_EQ(g->textMatrix(0, 19), mainFuel.textMatrix(0, 19)) << "the rpm as the map grid shows it";
        EXPECT_EQ(mainFuel.textMatrix(1, 0), "0.10") << "the sensor's two decimals";
        EXPECT_EQ(g->textMatrix(1, 0), "0.10") << "the same load with two decimals";
        EXPECT_EQ(g->textMatrix(18, 19), mainFuel.textMatrix(18, 19));
    }
    EXPECT_EQ(w.Ignition_3D_Grid_Transform.cols(), 19);
    EXPECT_EQ(w.Ignition_3D_Grid_Transform.rows(), 12);
    EXPECT_EQ(w.Ignition_3D_Grid2_Transform.textMatrix(11, 18),
              image::kIgnitionCodec.text(cell(image::ignitionMapBlock(), 11, 18)));

    const int savedTop = w.Fuel_3D_Grid_Transform.top();
    EXPECT_EQ(w.Fuel_3D_Grid2_Transform.top(), savedTop + 3000 + 300);
    EXPECT_EQ(w.Label1[1].top(), w.Fuel_3D_Grid2_Transform.top() - 200);
    EXPECT_EQ(w.Ignition_3D_Grid_Transform.left(), 7000 + 250);
    EXPECT_EQ(w.Ignition_3D_Grid2_Transform.left(), 7000 + 250);
    EXPECT_EQ(w.Ignition_3D_Grid2_Transform.top(), w.Ignition_3D_Grid_Transform.top() + 3300);
    EXPECT_EQ(w.Label1[2].left(), 7250);
    EXPECT_EQ(w.Label1[3].top(), w.Ignition_3D_Grid2_Transform.top() - 200);
    EXPECT_EQ(w.width(), 7000 + 7000 + 200);
    EXPECT_EQ(w.height(), w.Ignition_3D_Grid2_Transform.top() + 3000 + 600);
    EXPECT_TRUE(changed().empty()) << "a save changes nothing in the image";

    core().Debug_mode = true;
    save();
    EXPECT_TRUE(w.visible());
}

TEST_F(MapTransform, ConvertingBeforeAnySaveOnlyRedraws) {
    convert();
    EXPECT_TRUE(changed().empty());
    EXPECT_EQ(probe.refreshes, 2) << "each map's last pass ends with the full refresh";
}

TEST_F(MapTransform, ConvertingWithNothingChangedKeepsEveryByteUnmarked) {
    save();
    window().outputs().Convert_Ign_Transform.click();
    EXPECT_TRUE(changed().empty());
    EXPECT_FALSE(anyMarked());
    EXPECT_EQ(callsOf("Write_Fast_while_logging"), 0);
    EXPECT_EQ(probe.refreshes, 2);
}

TEST_F(MapTransform, NewSizesGetTheSavedValuesAndNoByteOutsideTheCellsMoves) {
    save();
    const image::MapBlock oldIgn = image::ignitionMapBlock();
    const image::Bytes saved = image::imageState().CardBytes;
    // Ignition 18 x 11 to 11 x 18 and fuel 19 x 18 to 13 x 25, both axes set anew.
    window().Ign_3D_MAP_Size_Combo.setListIndex(2);
    window().FUEL_3D_MAP_Size_Combo.setListIndex(5);
    const image::MapBlock ign = image::ignitionMapBlock(), fuel = image::fuelMapBlock();
    ASSERT_EQ(ign.cols, 11);
    ASSERT_EQ(ign.rows, 18);
    ASSERT_EQ(fuel.cols, 13);
    ASSERT_EQ(fuel.rows, 25);
    fillMap(ign);
    fillMap(fuel);
    refresh();
    settle();

    convert();
    for (int i : changed())
        EXPECT_TRUE(isCell(ign, i) || isCell(fuel, i)) << "byte " << i;
    EXPECT_FALSE(anyMarked());
    // Same steps: each of the first 11 rpm points and 11 load points is a saved one.
    for (int r = 1; r <= 11; ++r)
        for (int c = 1; c <= 11; ++c)
            EXPECT_EQ(cell(ign, r, c), saved[size_t(oldIgn.cellByte(r, c))]) << r << "," << c;
    // Loads above the last saved one hold its row.
    EXPECT_EQ(cell(ign, 18, 5), saved[size_t(oldIgn.cellByte(11, 5))]);
    EXPECT_EQ(conversion().Ignition_3D_Grid2_Transform.cols(), 12) << "step 1: new rpm columns";
    EXPECT_EQ(conversion().Ignition_3D_Grid2_Transform.rows(), 12) << "over the saved loads";

    // And back onto the first sizes: the saved map again, byte for byte.
    window().Ign_3D_MAP_Size_Combo.setListIndex(0);
    fillMap(image::ignitionMapBlock());
    refresh();
    convert();
    for (int r = 1; r <= 11; ++r)
        for (int c = 1; c <= 18; ++c)
            EXPECT_EQ(cell(oldIgn, r, c), saved[size_t(oldIgn.cellByte(r, c))]) << r << "," << c;
}

TEST_F(MapTransform, AChangedLoadSensorReinterpolatesOnTheNewLoads) {
    save();
    const image::MapBlock ign = image::ignitionMapBlock();
    const image::Bytes saved = image::imageState().CardBytes;
    auto degrees = [&](int r, int c) {
        return image::kIgnitionCodec.text(saved[size_t(ign.cellByte(r, c))]).toDouble();
    };
    // Twice the bar a unit: the load of point p is now the saved load of point 2p. Row r
    // (point 10 + 8(r - 1)) lies a quarter of the way from saved row 2r to row 2r + 1.
    testing_support::setLinearSensor(kMapSensor, "LIN", "0.02", "0", "2");
    refresh();
    settle();
    convert();
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(cell(ign, r, 3),
                  image::kIgnitionCodec.encode(0.75 * degrees(2 * r, 3) + 0.25 * degrees(2 * r + 1, 3)))
            << r;
    for (int r = 6; r <= 11; ++r)
        EXPECT_EQ(cell(ign, r, 3), saved[size_t(ign.cellByte(11, 3))])
            << "above the saved loads: the last row";
    EXPECT_FALSE(anyMarked());
}

TEST_F(MapTransform, BreakPointsBelowTheFirstSavedOneHoldItsColumn) {
    save();
    const image::MapBlock ign = image::ignitionMapBlock();
    const image::Bytes saved = image::imageState().CardBytes;
    image::imageState().CardBytes[size_t(ign.rpmStep(1))] = 0; // 0 rpm, then 500, 1000 ...
    refresh();
    settle();
    convert();
    for (int r = 1; r <= ign.rows; ++r) {
        EXPECT_EQ(cell(ign, r, 1), saved[size_t(ign.cellByte(r, 1))]) << "0 rpm: the first saved column";
        EXPECT_EQ(cell(ign, r, 2), saved[size_t(ign.cellByte(r, 1))]) << "500 rpm is the first saved one";
        EXPECT_EQ(cell(ign, r, 3), saved[size_t(ign.cellByte(r, 2))]);
    }
}

} // namespace

// The preference file the program ships: a new install reads its model presets (the
// RX30 preset with a two-kilobyte image) and engine configurations, and the selection
// guide reaches every configuration it ships.
#include <QFile>

#include "app/UserPresetLoad.h"
#include "boxsim/Box.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "core/IniStore.h"
#include "image/CardImage.h"
#include "image/ImageState.h"
#include "settings/EngineConfigFixture.h"
#include "settings/GuideLevels.h"
#include "settings/MapOptionLists.h"

namespace {

class ShippedIni : public testing_support::EngineConfigFixture {
protected:
    void SetUp() override {
        QFile shipped(QStringLiteral(ORVEX_TEST_DIR "/../../dist/RX30.ini"));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        writeProgramFile("RX30.ini", shipped.readAll());
        core::Init_ini_file();
        core::ErrorScope es("test");
        settings::fillOptionLists(window(), es);
        es.finish();
    }
    ui::ComboBox &level(int l) {
        ui::ComboBox *lists[] = {&window().tabs().Cylinder_info, &window().tabs().Ignition_type,
                                 &window().tabs().Fuel_system,   &window().tabs().Crank_sensor,
                                 &window().tabs().Cam_sensor,    &window().tabs().Cam2_sensor,
                                 &window().tabs().TDC_sensor,    &window().tabs().Firing_order};
        return *lists[l - 1];
    }
};

TEST_F(ShippedIni, PresetsLoadWithATwoKilobyteRx30) {
    ASSERT_GE(core().User_Preset_count, 2);
    int rx30 = 0;
    for (int i = 1; i <= core().User_Preset_count && !rx30; ++i)
        if (core().User_Preset_list[size_t(i)][0].startsWith("RX30")) rx30 = i;
    ASSERT_GT(rx30, 0);
    bool rx20 = false;
    for (int i = 1; i <= core().User_Preset_count; ++i)
        rx20 = rx20 || core().User_Preset_list[size_t(i)][0].startsWith("RX20");
    EXPECT_TRUE(rx20);
    core().User_Preset_index = int16_t(rx30 - 1);
    app::Load_User_Preset();
    EXPECT_GT(core().Dataset_ID, 210) << "both kilobytes are read";
    EXPECT_TRUE(window().tabs().PWM_PID_Frame.visible());
}

TEST_F(ShippedIni, TheGuideReachesEveryShippedConfiguration) {
    auto &w = window();
    const int count = w.engine().Engine_setup_combo.listCount();
    ASSERT_GE(count, 8);
    QSet<QString> cranks, cams, ignitions;
    for (int r = 0; r < count; ++r) {
        const image::EngineConfigRow &e = core().Engine_Config_Tab[size_t(r)];
        SCOPED_TRACE(e[12].toStdString());
        cranks << e[1];
        cams << e[2];
        ignitions << e[6];
        const auto number = image::configNumber(e);
        ASSERT_TRUE(number);
        EXPECT_GT(image::toothAngle(e), 0);
        EXPECT_TRUE(e[23].startsWith('1')) << "offered by the firmware";
        // The guide's crank-sensor list starts at entry 3: the entries before it, each listed
        // once, are chosen from the list itself.
        if (r < settings::guideLevel(4).firstRow) continue;
        // EDIT, then the entry's text at every level.
        // A number no entry carries, so the guide starts from no configuration.
        image::imageState().CardBytes[6] = 255;
        w.engine().Init_Selection_guide.click();
        for (int l = 1; l <= settings::kGuideLevels; ++l) {
            const QString text = e[size_t(settings::guideLevel(l).field)];
            const int i = int(level(l).items().indexOf(text));
            ASSERT_GE(i, 0) << "level " << l << ": " << text.toStdString();
            level(l).setListIndex(i);
        }
        ASSERT_EQ(w.engine().Car_Example.listCount(), 1);
        w.engine().Engine_Config_OK.click();
        EXPECT_EQ(image::imageState().CardBytes[6], *number);
        EXPECT_TRUE(image::carriesNumber(
            core().Engine_Config_Tab[size_t(w.engine().Engine_setup_combo.listIndex())], *number));
    }
    EXPECT_GE(cranks.size(), 2);
    EXPECT_GE(cams.size(), 2);
    EXPECT_EQ(ignitions.size(), 3) << "direct fire, waste fire and distributor";
}

// The program's own start image and the simulator's stock box carry a configuration the
// file lists, so a fresh installation is not told its configuration is unknown.
TEST_F(ShippedIni, EveryConfigurationIsListedOnceAndTheStartImagesAreAmongThem) {
    const int count = window().engine().Engine_setup_combo.listCount();
    QSet<QString> lines, numbers;
    for (int r = 0; r < count; ++r) {
        const image::EngineConfigRow &e = core().Engine_Config_Tab[size_t(r)];
        SCOPED_TRACE(e[8].toStdString());
        const QString line = QStringList(e.begin(), e.end()).join('\t');
        EXPECT_FALSE(lines.contains(line)) << "listed twice";
        EXPECT_FALSE(numbers.contains(e[12])) << "number " << e[12].toStdString() << " taken twice";
        lines << line;
        numbers << e[12];
    }
    core().User_Preset_index = 0;
    app::Load_User_Preset();
    image::Init_Cardbyte();
    const int images[] = {image::imageState().CardBytes[6], boxsim::Box().image[6]};
    for (int byte6 : images)
        EXPECT_TRUE(numbers.contains(QString::number(byte6))) << "configuration " << byte6;
}

} // namespace

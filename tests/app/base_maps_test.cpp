// The base maps the guide points a new user to, opened from the fresh installation as a user
// opens them: real axes, a fuel map that rises and an ignition map that falls with load, and
// the guide's generators writing over them as over any map with axes.
#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>

#include "guide/KV_AutoSetup_frm.h"
#include "image/Image.h"
#include "image/MapBlock.h"
#include "image/MapGenerators.h"
#include "image/SettingsState.h"
#include "logging/LogState.h"
#include "logging/MapAxisPoints.h"
#include "logwin/KV_Log.h"
#include "logwin/LogFilePanel.h"
#include "mainwin/MainMenus.h"
#include "settings/KV_settings.h"
#include "support/FreshInstall.h"

namespace {

namespace as = image::autosetup;

class BaseMaps : public testing_support::FreshInstallFixture {
protected:
    QStringList baseMaps() const {
        return QDir(programFile("Basemaps")).entryList({"*.vpj"}, QDir::Files, QDir::Name);
    }
    // File > Open Velmora project, taking the file's tuning settings as the program asks.
    void open(const mainwin::MainWindowParts &main, const QString &name) {
        fakes->fileDialogs->openAnswers.push_back(programFile("Basemaps/" + name));
        fakes->messages->answers.push_back(platform::Answer::Yes);
        main.menus().mnu_OpenProject.click();
    }
    static as::ShownAxes axesOf(const image::MapBlock &block, int slot) {
        return {logging::rpmBreakPoints(image::pcImage(), block),
                logging::loadBreakPoints(logging::state(), image::pcImage(), block, slot)};
    }
    std::vector<int> marked() const {
        std::vector<int> out;
        for (int i = 0; i < 1024; ++i)
            if (app::App::get().imageState.CardByte_marks[size_t(i)]) out.push_back(i);
        return out;
    }
};

void expectRising(const std::vector<std::optional<double>> &points, const char *axis) {
    ASSERT_GE(points.size(), 2u) << axis;
    for (size_t i = 0; i < points.size(); ++i) {
        ASSERT_TRUE(points[i].has_value()) << axis << " point " << i + 1;
        if (i > 0) {
            EXPECT_GT(*points[i], *points[i - 1]) << axis << " point " << i + 1;
        }
    }
}

// Each column never moves against load (`sign` +1: rising, -1: falling) and ends apart from
// where it starts.
void expectFollowsLoad(const image::MapBlock &block, int sign, const char *map) {
    const as::Cells cells = as::readCells(image::pcImage(), block);
    const auto cell = [&](int r, int c) { return sign * int(cells[size_t((r - 1) * block.cols + c - 1)]); };
    for (int c = 1; c <= block.cols; ++c) {
        for (int r = 2; r <= block.rows; ++r)
            EXPECT_GE(cell(r, c), cell(r - 1, c)) << map << " column " << c << " row " << r;
        EXPECT_GT(cell(block.rows, c), cell(1, c)) << map << " column " << c;
    }
}

TEST_F(BaseMaps, EveryBaseMapOpensWithRealAxesAndMapsThatFollowLoad) {
    const mainwin::MainWindowParts main = startProgram();
    newMessages();
    const QStringList files = baseMaps();
    EXPECT_GE(files.size(), 4) << "4 cylinders NA and turbo, 6 and 8 cylinders";
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        open(main, name);
        EXPECT_EQ(newMessages(), QStringList{"Do you want to use tuning settings from this project file?"});
        // A template: the project gets a new name of its own.
        EXPECT_TRUE(logging::state().Current_file_name.startsWith("KVLog-_"))
            << logging::state().Current_file_name.toStdString();
        EXPECT_EQ(marked(), std::vector<int>{}) << "nothing changed on opening";
        const auto &s = image::settingsState();
        for (const auto &[block, slot, map] :
             {std::tuple{image::fuelMapBlock(), s.Slot_Fuel_load, "fuel"},
              std::tuple{image::ignitionMapBlock(), s.Slot_Ign_load, "ignition"}}) {
            const as::ShownAxes axes = axesOf(block, slot);
            expectRising(axes.rpm, map);
            expectRising(axes.load, map);
        }
        expectFollowsLoad(image::fuelMapBlock(), +1, "fuel");
        expectFollowsLoad(image::ignitionMapBlock(), -1, "ignition");
    }
    EXPECT_EQ(errorLines(), QStringList{});
}

// Over a base map the generators write every cell from the calculator, the pure generators'
// very cells, after one question each that names the map they replace.
TEST_F(BaseMaps, TheGuideGeneratesOverABaseMapAfterNamingIt) {
    const mainwin::MainWindowParts main = startProgram();
    const QStringList files = baseMaps();
    ASSERT_FALSE(files.isEmpty());
    open(main, files.first());
    newMessages();
    auto &guide = ui::form<guide::KV_AutoSetup_frm>();
    guide.Volume_Efficiency_txt[2].setText("70");
    guide.Ign_atm_maxrpm_txt.setText("28");
    const auto &s = image::settingsState();

    const image::MapBlock fuel = image::fuelMapBlock();
    as::Cells expected = as::readCells(image::pcImage(), fuel);
    fakes->messages->answers = {platform::Answer::Yes, platform::Answer::Yes};
    guide.Generate_Autofuel_cmd.click();
    as::FuelMapInputs in{guide.figures().pulseAtMaxMap, 1.0, 0.2, 1.2};
    for (size_t i = 0; i < 5; ++i) {
        in.rpm[i] = guide.MaxRPM_txt[int(i)].text().toDouble();
        in.ve[i] = guide.Volume_Efficiency_txt[int(i)].text().toDouble();
    }
    in.maxMap = guide.max_MAP_txt.text().toDouble();
    in.idleMap = guide.idle_MAP_txt.text().toDouble();
    in.offset = guide.InjectorOffset_txt.text().toDouble();
    as::generateFuelMap(in, axesOf(fuel, s.Slot_Fuel_load), expected);
    EXPECT_EQ(as::readCells(image::pcImage(), fuel), expected);

    const image::MapBlock ignition = image::ignitionMapBlock();
    const as::Cells before = as::readCells(image::pcImage(), ignition);
    guide.Generate_Autoignition_cmd.click();
    EXPECT_NE(as::readCells(image::pcImage(), ignition), before);
    const QStringList asked = newMessages();
    ASSERT_EQ(asked.size(), 2);
    EXPECT_TRUE(asked[0].contains("Replace the fuel map?")) << asked[0].toStdString();
    EXPECT_TRUE(asked[1].contains("Replace the ignition map?")) << asked[1].toStdString();
    EXPECT_EQ(errorLines(), QStringList{});
}

// What a base map's description says its fuel maps were computed with is what its setting
// "Injector offset time" holds, the offset Scale % pivots on.
TEST_F(BaseMaps, EachDescriptionStatesTheInjectorOffsetItsSettingHolds) {
    const mainwin::MainWindowParts main = startProgram();
    static const QRegularExpression stated(QStringLiteral(R"(offset ([0-9.]+) ms)"));
    constexpr int kInjectorOffset = 79;
    for (const QString &name : baseMaps()) {
        SCOPED_TRACE(name.toStdString());
        open(main, name);
        const QString description = ui::form<logwin::KV_Log>().files().txt_Log_Free_Text.text();
        const QRegularExpressionMatch m = stated.match(description);
        ASSERT_TRUE(m.hasMatch()) << description.toStdString();
        const QString shown =
            ui::form<settings::KV_settings>().tabs().scroll_text.byIndex(kInjectorOffset).text();
        EXPECT_DOUBLE_EQ(m.captured(1).toDouble(), shown.toDouble())
            << "the setting shows " << shown.toStdString();
    }
    EXPECT_EQ(errorLines(), QStringList{});
}

// The guide's fuel step says that its generator replaces an opened engine's fuel map; over the
// fresh project's map, which has no axes to replace, it keeps to its own text.
TEST_F(BaseMaps, TheGuidesFuelStepSaysItReplacesAnOpenedEnginesMap) {
    const mainwin::MainWindowParts main = startProgram();
    auto &guide = ui::form<guide::KV_AutoSetup_frm>();
    const QString note = QStringLiteral("'Generate fuel map' replaces the fuel map");
    const auto fuelStep = [&] {
        guide.AutoSetup_step = 6;
        guide.AutoSetup();
        return guide.Autosetup_guidetext.text();
    };
    EXPECT_FALSE(fuelStep().contains(note));
    open(main, baseMaps().value(0));
    const QString text = fuelStep();
    EXPECT_TRUE(text.startsWith(guide::stepText(false, 6))) << "the step's own text stays whole";
    EXPECT_TRUE(text.contains(note)) << text.toStdString();
    guide.AutoSetup_step = 7;
    guide.AutoSetup();
    EXPECT_FALSE(guide.Autosetup_guidetext.text().contains(note)) << "only where the fuel map is offered";
    newMessages();
    EXPECT_EQ(errorLines(), QStringList{});
}

} // namespace

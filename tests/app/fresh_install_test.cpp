// A new user's first run: exactly what dist/ ships, the real start-up and the box
// simulator on the user's port. Nothing here brings data of its own.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/Numbers.h"
#include "guide/KV_AutoSetup_frm.h"
#include "image/Image.h"
#include "image/MapBlock.h"
#include "image/MapGenerators.h"
#include "logging/LogState.h"
#include "logging/MapAxisPoints.h"
#include "logging/SensorConversion.h"
#include "logging/SignalSelector.h"
#include "logwin/Display.h"
#include "logwin/KV_Log.h"
#include "logwin/KV_Log_Setup.h"
#include "logwin/KV_Sensor_Editor.h"
#include "logwin/Online_dialog.h"
#include "mainwin/CommPanel.h"
#include "mainwin/Map3DViews.h"
#include "mainwin/OperatingPointMarks.h"
#include "settings/KV_settings.h"
#include "support/FreshInstall.h"

using namespace testing_support;

namespace {

constexpr int kStreamed = 47;
// Lists compared as text read well in a failure.
std::string joined(const QStringList &texts) {
    return texts.join(" | ").toStdString();
}

const QString kDefaultProject = QStringLiteral("RX30_Default_Project_Settings.vpj");

// The image bytes the shipped default project stores.
std::vector<int> shippedDataset(const QString &dist) {
    QFile f(QDir(dist).filePath(kDefaultProject));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QString text = QString::fromLatin1(f.readAll());
    const qsizetype from = text.indexOf("[log_dataset]"), to = text.indexOf("[end log_dataset]");
    std::vector<int> bytes;
    for (const QString &line : text.mid(from, to - from).split("\r\n").mid(1))
        if (!line.isEmpty()) bytes.push_back(line.toInt());
    return bytes;
}

class FreshInstall : public FreshInstallFixture {
protected:
    logging::LogState &log() { return app().log; }
    // Texts a user sees that name nothing: an empty unit, a dangling " from " or " - ".
    static QStringList blankCaptions(const ui::Form &form) {
        QStringList blank;
        auto isBlank = [](const QString &t) {
            return t.contains("[]") || t.endsWith(" from ") || t.endsWith(" - ") || t.endsWith(" from");
        };
        if (isBlank(form.caption())) blank << form.name() + ": " + form.caption();
        for (const ui::Control *c : form.controls())
            if (c->visible() && isBlank(c->caption())) blank << c->name() + ": " + c->caption();
        return blank;
    }
    const QString &channelName(int c) { return log().Log_Row_Def[size_t(c)][1]; }
    const QString &customName(int c) { return log().Log_Row_Def[size_t(c)][2]; }
};

TEST_F(FreshInstall, StartsWithNoMessageButTheGoOnlineQuestion) {
    startProgram();
    EXPECT_EQ(joined(newMessages()), "Do you want to go ONLINE?");
    EXPECT_EQ(joined(errorLines()), "");
}

TEST_F(FreshInstall, TheLogWindowAndTheLogSettingsListTheStreamedChannels) {
    startProgram();
    auto &window = ui::form<logwin::KV_Log>();
    auto &setup = ui::form<logwin::KV_Log_Setup>();
    for (int c = 0; c < kStreamed; ++c) {
        SCOPED_TRACE(c);
        ASSERT_FALSE(channelName(c).isEmpty());
        ASSERT_FALSE(customName(c).isEmpty());
        // Rows past the selector's area wait hidden for its scrolling: offered is enabled.
        const ui::CheckBox &box = window.Check_SignalsToView[size_t(c)];
        EXPECT_TRUE(box.enabled());
        EXPECT_TRUE(box.caption().startsWith(customName(c).left(15) + " ["));
        EXPECT_FALSE(box.caption().endsWith("[]")) << "a unit for every channel";
        EXPECT_TRUE(setup.label_SignalName[size_t(c)].visible());
        EXPECT_EQ(setup.label_SignalName[size_t(c)].caption(), channelName(c));
        EXPECT_EQ(setup.txt_CustomSignalName[size_t(c)].text(), customName(c));
    }
    // The inputs the box scales its settings with come from the shipped definitions.
    for (int slot = 1; slot <= 6; ++slot) {
        const auto &def = log().Log_Sens_Def_Tab[size_t(log().an_sel[size_t(slot)])];
        EXPECT_NE(def[1], "Raw value") << "slot " << slot;
        EXPECT_EQ(QString::number(log().an_sel[size_t(slot)]), log().Log_Row_Def[size_t(slot)][3]);
    }
    EXPECT_EQ(joined(errorLines()), "");
}

TEST_F(FreshInstall, TheSensorEditorSavesANewSensorInEveryGroupAndTheLogSettingsOfferIt) {
    startProgram();
    newMessages();
    auto &editor = ui::form<logwin::KV_Sensor_Editor>();
    auto &setup = ui::form<logwin::KV_Log_Setup>();
    const int slots[] = {0, 20, 40, 50, 70, 90, 110};
    for (int group = 0; group < 7; ++group) {
        SCOPED_TRACE(group);
        const QString name = "New sensor " + QString::number(group);
        editor.User_Sensor_Type_option[size_t(group)].setValue(true);
        editor.txt_SensorName.setText(name);
        editor.cmd_SaveSensor.click();
        EXPECT_EQ(joined(newMessages()), "");
        EXPECT_EQ(log().Log_Sens_Def_Tab[size_t(slots[group])][1], name);
        EXPECT_EQ(setup.Log_Sensor_combo[1].list(slots[group]), name);
    }
    EXPECT_EQ(joined(errorLines()), "");
}

TEST_F(FreshInstall, ReadFromTheBoxShowsOnlyTheWarningItsImageAsksFor) {
    mainwin::BoostProgMain &w = startProgram();
    newMessages();
    w.comm().Read_bin_command_cmd.click();
    // Only a warning the box's own settings ask for (a dwell above 5 ms) may come.
    for (const QString &text : newMessages())
        EXPECT_TRUE(text.startsWith("Warning, Dwell time")) << text.toStdString();
    EXPECT_EQ(w.comm().rs232_text.text().left(14), "Read finished ");
    EXPECT_EQ(joined(errorLines()), "");
}

TEST_F(FreshInstall, NoCaptionIsLeftBlankAndTheMapLoadsShowTheirSensor) {
    mainwin::BoostProgMain &w = startProgram();
    const auto check = [&](const char *when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(joined(blankCaptions(w)), "");
        EXPECT_EQ(joined(blankCaptions(ui::form<settings::KV_settings>())), "");
        for (ui::Grid *g : {&w.maps3d().Fuel_3D_Grid, &w.maps3d().Ignition_3D_Grid})
            for (int r = 1; r < g->rows(); ++r) {
                bool number = false;
                g->textMatrix(r, 0).toDouble(&number);
                EXPECT_TRUE(number) << g->name().toStdString() << " row " << r << ": "
                                    << g->textMatrix(r, 0).toStdString();
            }
    };
    check("after the start");
    w.comm().Read_bin_command_cmd.click();
    check("after a READ");
}

// The default image's maps have no load steps yet: every row stands at the sensor's
// lowest load, so the Part's generators give the idle values. Without a definition for
// the MAP input they say so and leave the maps.
TEST_F(FreshInstall, TheGuideGeneratorsSayWhenTheLoadSensorHasNoDefinition) {
    startProgram();
    newMessages();
    auto &guide = ui::form<guide::KV_AutoSetup_frm>();
    const auto cellsOf = [](const image::MapBlock &block) {
        return image::autosetup::readCells(image::pcImage(), block);
    };
    guide.Generate_Autofuel_cmd.click();
    guide.Generate_Autoignition_cmd.click();
    EXPECT_EQ(joined(newMessages()), "");
    EXPECT_EQ(joined(errorLines()), "");
    const auto fuel = cellsOf(image::fuelMapBlock()), ignition = cellsOf(image::ignitionMapBlock());

    ui::form<logwin::KV_Log_Setup>().applySensorChoice(3, -1);
    guide.Generate_Autofuel_cmd.click();
    guide.Generate_Autoignition_cmd.click();
    EXPECT_EQ(newMessages().size(), 2u);
    EXPECT_EQ(cellsOf(image::fuelMapBlock()), fuel);
    EXPECT_EQ(cellsOf(image::ignitionMapBlock()), ignition);
}

// Online with the box streaming: the start's question answered Yes, the online dialog
// closed without a transfer (the stock box's log memory is empty).
class FreshInstallOnline : public FreshInstall {
protected:
    logwin::KV_Log &logWindow() { return ui::form<logwin::KV_Log>(); }
    mainwin::BoostProgMain &startOnline() {
        fakes->messages->answers.push_back(platform::Answer::Yes);
        fakes->clock->onProcessEvents = [this] {
            if (!ui::forms().loaded<logwin::Online_dialog>()) return;
            if (ui::form<logwin::Online_dialog>().shown() && !app().link.Online_dialog_answered)
                app().forms.close<logwin::Online_dialog>();
        };
        mainwin::BoostProgMain &w = startProgram();
        fakes->clock->onProcessEvents = nullptr;
        return w;
    }
    // The timers of the stream as the event loop runs them.
    void stream(double seconds) {
        for (double t = 0; t < seconds; t += 0.2) {
            fakes->clock->advance(0.2);
            fakes->clock->processEvents();
            logWindow().Timer1.fire();
            logWindow().ShowCurser_Timer.fire();
        }
    }
    // A row of the stock box: channel c is 257 x c above channel 0.
    bool isBoxRow(int row) {
        const auto &raw = log().session.LogRawArray;
        for (int c = 1; c < kStreamed; ++c)
            if (raw.at(row, c) - raw.at(row, 0) != 257.0 * c) return false;
        return true;
    }
    // The channel's value in `row` as its shipped definition gives it.
    std::optional<double> expected(int row, int c) {
        const QString sensor = log().Log_Row_Def[size_t(c)][3];
        bool number = false;
        const int def = sensor.toInt(&number);
        if (!number) return std::nullopt;
        return core::Forward_Log_Sensor_Calc(def, log().session.LogRawArray.at(row, c));
    }
};

TEST_F(FreshInstallOnline, EveryLiveValueIsTheBoxValueThroughTheShippedDefinition) {
    mainwin::BoostProgMain &w = startOnline();
    ASSERT_TRUE(app().link.Box_Online);
    stream(2.0);
    const int row = int(app().link.Online_row_counter);
    ASSERT_GT(row, 10);
    ASSERT_TRUE(isBoxRow(row));
    for (int c = 0; c < kStreamed; ++c) {
        const std::optional<double> value = expected(row, c);
        if (!value) continue;
        EXPECT_DOUBLE_EQ(log().session.LogArray.at(row, c + 1), *value) << "channel " << c;
    }
    const auto unitOf = [&](int c) {
        return log().Log_Sens_Def_Tab[size_t(log().Log_Row_Def[size_t(c)][3].toInt())][4];
    };
    EXPECT_EQ(w.Log_bar_label[0].caption(), QString::number(qRound(*expected(row, 0))) + " rpm");
    EXPECT_EQ(w.Log_bar_label[1].caption(), QString::number(*expected(row, 3), 'f', 2) + " " + unitOf(3));
    EXPECT_EQ(w.Log_bar_label[3].caption(), QString::number(*expected(row, 1), 'f', 2) + " " + unitOf(1));
    EXPECT_EQ(joined(errorLines()), "");
}

// Three seconds online: the gauge of engine speed and the fuel map's operating point
// follow the box's newest row (through the shipped definition and the image's
// break-points), and no tick records a failure.
TEST_F(FreshInstallOnline, TheGaugeAndTheFuelMapCursorFollowTheBox) {
    mainwin::BoostProgMain &w = startOnline();
    ASSERT_TRUE(app().link.Box_Online);
    auto &gauges = ui::form<logwin::Display>();
    stream(3.0);
    const int row = int(app().link.Online_row_counter);
    ASSERT_TRUE(isBoxRow(row));
    const double rpm = *expected(row, 0);
    ASSERT_EQ(logging::gaugeChannels(log().Log_Row_Def, logwin::kGauges).front(), 0) << "engine speed first";
    EXPECT_NEAR(core::numberValue(gauges.Label1[0].caption()), rpm, 0.5);
    EXPECT_TRUE(w.operatingPoint().Curser_3dfuel.visible());
    const std::vector<std::optional<double>> points =
        logging::rpmBreakPoints(image::pcImage(), image::fuelMapBlock());
    // The break-point at or below the engine speed lies in the live block.
    int bracket = 0;
    while (bracket < int(points.size()) && points[size_t(bracket)] && *points[size_t(bracket)] <= rpm)
        ++bracket;
    ASSERT_GE(bracket, 1) << "the stock ramp runs inside the map";
    const int col = app().log.liveRows.cells.Live_cell_fuel_col,
              colEnd = app().log.liveRows.cells.Live_cell_fuel_col_end;
    EXPECT_LE(col, bracket);
    EXPECT_GE(std::max(col, colEnd), bracket);
    EXPECT_TRUE(errorLines().isEmpty()) << errorLines().join("|").toStdString();
}

TEST_F(FreshInstallOnline, ARecordingSavedAndOpenedAgainChartsEngineSpeed) {
    startOnline();
    logWindow().cmd_Start_Recording.click();
    stream(10.0);
    logWindow().cmd_Stop_Recording.click();
    logWindow().Stop_ONLINE();
    ASSERT_FALSE(app().link.Box_Online);

    QStringList saved = QDir(programFile("")).entryList({"*.vpj"}, QDir::Files, QDir::Time);
    saved.removeAll(kDefaultProject);
    ASSERT_FALSE(saved.isEmpty());
    logWindow().Open_File(programFile(saved.first()));
    const int rows = int(log().session.Log_rows);
    EXPECT_GE(rows, 190);
    const auto &raw = log().session.LogRawArray;
    for (int r = 1; r <= rows; ++r) {
        ASSERT_TRUE(isBoxRow(r)) << "row " << r;
        // Frame after frame of the box, nothing lost.
        if (r > 1) ASSERT_EQ(raw.at(r, 0) - raw.at(r - 1, 0), 16.0) << "row " << r;
        // The chart's engine speed is the smoothed speed of the shipped definition.
        ASSERT_NEAR(log().session.LogArray.at(r, 1), *expected(r, 0), 100.0) << "row " << r;
    }
    EXPECT_TRUE(logWindow().Check_SignalsToView[0].value()) << "engine speed is charted";
    EXPECT_EQ(joined(errorLines()), "");
}

// The start takes the shipped project's settings into the image without asking: they
// must be the very image a start without the file has, or the file would change it.
TEST_F(FreshInstall, TheShippedProjectHoldsTheImageTheProgramStartsWith) {
    QFile::remove(programFile(kDefaultProject));
    startProgram();
    std::vector<int> start(app().core.CardBytes.begin(), app().core.CardBytes.begin() + 1024);
    QStringList numbers;
    for (int b : start)
        numbers << QString::number(b);
    EXPECT_EQ(shippedDataset(distFolder()), start)
        << "regenerate with scripts/default_project.py --dataset FILE holding:\n"
        << numbers.join(' ').toStdString();
}

} // namespace

// What the program tells on a fresh installation is so and is read whole: one firmware
// alert per open of a base map the box cannot run, VERIFY naming a
// map edit by its map, cell and values, the online write's line in the transfer log, and
// the transfer log beside the live values online.
#include <gtest/gtest.h>

#include <QRect>
#include <QTest>

#include "app/FreshInstallApp.h"
#include "app/FuelCellEdit.h"
#include "boxsim/Box.h"
#include "core/Context.h"
#include "core/ErrorScope.h"
#include "image/MapBlock.h"
#include "image/MapCellRules.h"
#include "image/SettingsState.h"
#include "link/OnlineSession.h"
#include "link/TimeText.h"
#include "link/TransferView.h"
#include "logging/LiveRows.h"
#include "logging/MapAxisPoints.h"
#include "mainwin/CommPanel.h"
#include "mainwin/LiveDataPanel.h"
#include "mainwin/MainMenus.h"
#include "project/ReadableReport.h"
#include "settings/KV_settings.h"
#include "support/FakePlatform.h"
#include "support/QtViews.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/QtViewHost.h"

using namespace testing_support;

namespace {

class TrueWords : public FreshInstallOnline {
protected:
    static QString status(const mainwin::MainWindowParts &w) { return w.comm().rs232_text.text(); }
    int firmwareAlerts() const {
        int n = 0;
        for (const ShownMessage &m : fakes->messages->shown)
            n += m.title == QLatin1String("Firmware (FW) alert");
        return n;
    }
    static QRect placeOf(const ui::Control &c) { return {c.left(), c.top(), c.width(), c.height()}; }
};

// Before, the alert came again with each readable report: the report asks the box
// quietly each time a window (the log setup, the summary, a save) builds it.
TEST_F(TrueWords, ABaseMapTheBoxCannotRunAlertsOncePerOpen) {
    const auto w = startProgram();
    ASSERT_TRUE(app().box.Box_connected);
    ui::form<settings::KV_settings>(); // its engine configuration is the requirement
    // The V8 map's engine configuration needs firmware 2.10; the simulated box has 2.05.
    const QString v8 = programFile("Basemaps/8cyl_NA_1bar_MAP.vpj");
    for (int open = 1; open <= 2; ++open) {
        fakes->fileDialogs->openAnswers.push_back(v8);
        fakes->messages->answers.push_back(platform::Answer::Yes);
        w.menus().File_open_Click();
        for (int report = 0; report < 3; ++report)
            project::updateReadableReport();
        EXPECT_EQ(firmwareAlerts(), open) << "open " << open;
    }
    // Asked on purpose, the box's information tells it again.
    w.comm().Connect_Info.click();
    EXPECT_EQ(firmwareAlerts(), 3);
}

// Before, VERIFY named a tuner's fuel-map edit "Setting byte 416 67 -> 99".
TEST_F(TrueWords, VerifyNamesAFuelMapEditByItsCellAndItsValuesInMs) {
    const auto w = startProgram();
    // The box holds the shipped settings; the tuner then edits one fuel cell.
    sim->with([](boxsim::Box &b) {
        std::copy(image::imageState().CardBytes.begin(), image::imageState().CardBytes.end(),
                  b.image.begin());
    });
    const int before = fuelCell();
    const int after = editFuelMap(w);
    w.comm().Verify_bR_Settings.click();

    const image::MapBlock block = image::fuelMapBlock();
    const image::Image image = image::pcImage();
    const int slot = image::settingsState().Slot_Fuel_load;
    const QString cell = "Fuel map " + logging::loadAxisTexts(logging::state(), image, block, slot)[1] + " " +
                         logging::loadUnit(logging::state(), slot).value_or(QString()) + ", " +
                         logging::rpmAxisTexts(image, block)[1] + " rpm " +
                         image::fuelCellText(uint8_t(before)) + QStringLiteral(" ms \u2192 ") +
                         image::fuelCellText(uint8_t(after)) + " ms";
    const QString verify = status(w);
    EXPECT_TRUE(verify.startsWith("Verify failed")) << verify.toStdString();
    EXPECT_TRUE(verify.contains(cell)) << verify.toStdString() << "\n" << cell.toStdString();
    EXPECT_FALSE(verify.contains("Setting byte")) << verify.toStdString();
    EXPECT_EQ(w.comm().rs232_text.toolTip(), verify) << "the whole line one hover away";
    EXPECT_TRUE(w.transferLog().text().contains(verify)) << w.transferLog().text().toStdString();
}

// Before, the online write's line went to the status box only, cut at its edge.
TEST_F(TrueWords, TheOnlineWritesLongStatusLineIsInTheTransferLog) {
    const auto w = startOnline(Answer::Read);
    ASSERT_TRUE(app().stream.Box_Online);
    editFuelMap(w);
    stream(0.4);
    fakes->clock->fixedNow = QDateTime(QDate(2026, 5, 4), QTime(13, 14, 15));
    boxlink::onlineSession().Delayed_Write_Timer.fire();
    // The write also carries what READ's refresh changed, named in a line far longer than
    // the status box.
    const QString sent = status(w);
    ASSERT_TRUE(sent.startsWith("< Settings updated, with the changes by Orvex: ")) << sent.toStdString();
    ASSERT_TRUE(sent.endsWith(" >"));
    const QString line = sent.mid(2).chopped(2) + " " + boxlink::timeOfDay();
    EXPECT_TRUE(w.transferLog().text().endsWith(line + "\r\n")) << w.transferLog().text().toStdString();
    EXPECT_EQ(w.comm().rs232_text.toolTip(), sent);
    // The same line again is not told twice in a row.
    const QString log = w.transferLog().text();
    boxlink::view().setStatus(sent);
    EXPECT_EQ(w.transferLog().text(), log);
}

// Before, only a status line longer than the status box reached the transfer log.
TEST_F(TrueWords, EveryStatusLineIsInTheTransferLogWithItsTime) {
    ui::qt::QtViewHost *views = installQtViews();
    const auto w = startProgram();
    ASSERT_TRUE(app().box.Box_connected);
    fakes->clock->fixedNow = QDateTime(QDate(2026, 5, 4), QTime(13, 14, 15));
    const QString time = boxlink::timeOfDay();
    w.transferLog().setText({});

    // "Get system info" pressed on its button: the query's line and the box found.
    ui::qt::FormWindow *window = views->windowOf(w.form());
    ASSERT_NE(window, nullptr);
    QWidget *info = window->widgetOf(w.comm().Connect_Info);
    ASSERT_NE(info, nullptr);
    fakes->messages->answers.push_back(platform::Answer::Ok);
    QTest::mouseClick(info, Qt::LeftButton);
    EXPECT_EQ(status(w), "< Info received OK >") << "the status box keeps its own form";
    EXPECT_EQ(w.transferLog().text(), "Info received OK " + time + "\r\n")
        << "not the \"< .... >\" while asking";

    // A line that carries its time keeps it; the same line again in a row comes once.
    boxlink::view().setStatus("< Read finished " + time + " >");
    boxlink::view().setStatus("DEAD!");
    boxlink::view().setStatus("DEAD!");
    EXPECT_EQ(w.transferLog().text().toStdString(),
              ("Info received OK " + time + "\r\nRead finished " + time + "\r\nDEAD! " + time + "\r\n")
                  .toStdString());
    EXPECT_EQ(status(w), "DEAD!");
}

// Before, a box whose firmware is older than the shipped settings need alerted twice at
// the start: the start's readable report and its connection poll each told it.
TEST_F(TrueWords, ABoxWithOtherFirmwareAlertsOnceAtTheStartAndNotAgainOnReadOrWrite) {
    ui::qt::QtViewHost *views = installQtViews();
    sim->with([](boxsim::Box &b) { b.info.firmware = "2.00"; }); // the default project needs 2.05
    const auto w = startProgram();
    ASSERT_TRUE(app().box.Box_connected);
    EXPECT_EQ(firmwareAlerts(), 1) << "at the start";

    ui::qt::FormWindow *window = views->windowOf(w.form());
    ASSERT_NE(window, nullptr);
    const auto press = [&](ui::Control &button) {
        QWidget *widget = window->widgetOf(button);
        ASSERT_NE(widget, nullptr) << button.name().toStdString();
        QTest::mouseClick(widget, Qt::LeftButton);
    };
    // READ, WRITE and VERIFY find the box known; one that must be found again tells
    // nothing new either.
    for (ui::Control *button : {static_cast<ui::Control *>(&w.comm().Read_bin_command_cmd),
                                static_cast<ui::Control *>(&w.comm().Write_bin_command_cmd),
                                static_cast<ui::Control *>(&w.comm().Verify_bR_Settings)}) {
        app().box.Box_connected = false;
        press(*button);
        project::updateReadableReport();
        EXPECT_EQ(firmwareAlerts(), 1) << button->name().toStdString();
    }
    // Asked on purpose, the box's information tells it again.
    fakes->messages->answers.push_back(platform::Answer::Ok);
    press(w.comm().Connect_Info);
    EXPECT_EQ(firmwareAlerts(), 2);
}

// Before, "Current log data" was drawn over the transfer log.
TEST_F(TrueWords, OnlineTheTransferLogLiesBesideTheLiveValues) {
    const auto w = startOnline();
    stream(0.6);
    const ui::Control &panel = w.liveData().Frame_Log_Data;
    ui::TextBox &log = w.transferLog();
    ASSERT_TRUE(panel.visible());
    const int bottom = log.top() + log.height();
    w.menus().View_write_debug.click();
    ASSERT_TRUE(log.visible());
    EXPECT_FALSE(placeOf(panel).intersects(placeOf(log)));
    EXPECT_EQ(log.top() + log.height(), bottom) << "the log keeps its bottom above HELP";
    EXPECT_GT(log.height(), 3 * 255) << "a few lines to read";

    // Offline without live values the log has its whole column again.
    core::ErrorScope es(QString{});
    logging::liveRows().clearShown(es);
    ASSERT_FALSE(panel.visible());
    EXPECT_EQ(log.top(), panel.top());
    EXPECT_EQ(log.top() + log.height(), bottom);
}

} // namespace

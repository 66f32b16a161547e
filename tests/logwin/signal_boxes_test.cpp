// The log window's signal boxes drawn from the channel definitions whenever the document
// tells of a channel change, and a user's click on them, through the real widgets.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "ChannelTables.h"
#include "LogWindowFixture.h"
#include "logwin/KV_Log_Setup.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogSignalSelector.h"
#include "project/ProjectDocument.h"
#include "project/ProjectNotice.h"
#include "support/QtViews.h"
#include "ui/qt/QtViewHost.h"

using namespace testing_support;
using Event = project::ProjectNotice::Event;

namespace {

class SignalBoxes : public LogWindowFixture {
protected:
    SignalBoxes() {
        for (int c : {0, 5, 9})
            defineSignal(c, "Signal " + QString::number(c), "u");
        auto &s = app().log.session;
        for (int r = 1; r <= 20; ++r)
            for (int c = 1; c <= 10; ++c)
                s.LogArray.at(r, c) = r + c / 100.0;
        app().logView.rows.StartRow = 1;
        app().logView.rows.StopRow = 20;
        app().logView.Log_controls_ready = true;
        heard = app().projectNotice.subscribe(Event::ChannelsChanged, [this] { ++channelEvents; });
    }
    logwin::LogSignalSelector &selector() { return log().selector(); }
    // The chart's series names, first to last.
    QStringList charted() {
        QStringList names;
        const ui::Chart &chart = log().chart().MSChart1;
        for (int s = 1; s <= chart.columnCount(); ++s)
            names << chart.columnLabel(s);
        return names;
    }
    int channelEvents = 0;
    project::ProjectNotice::Subscription heard;
};

// A channel changed by no window of the log family (LOG READ, the default layout) shows on
// the boxes: caption, flags and visibility. A ticked channel no longer logged
// shows unticked and keeps that, with no user's edit made.
TEST_F(SignalBoxes, FollowTheChannelsTheDocumentChanges) {
    auto &doc = project::document();
    auto &rows = app().log.Log_Row_Def;
    rows[5][4] = rows[9][4] = "1";
    selector();
    const struct {
        const char *name;
        std::function<void()> change;
        int channel;
        bool visible;
        const char *caption;
        int ticked;
    } cases[] = {
        {"custom name", [&] { doc.setChannelCell(5, 2, "Boost"); }, 5, true, "Boost [u]", 1},
        {"not logged", [&] { doc.setChannelShown(9, 0); }, 9, false, "Signal 9 [u]", 0},
        {"logged again", [&] { doc.setChannelShown(9, 1); }, 9, true, "Signal 9 [u]", 0},
        {"out of the layout", [&] { doc.setChannelCell(0, 7, "0"); }, 0, false, "Signal 0 [u]", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        const ui::CheckBox &box = selector().Check_SignalsToView[size_t(c.channel)];
        EXPECT_EQ(box.visible(), c.visible);
        EXPECT_EQ(selector().Secondary_Check[size_t(c.channel)].visible(), c.visible);
        EXPECT_EQ(box.caption(), c.caption);
        EXPECT_EQ(box.value(), c.ticked);
        EXPECT_EQ(rows[size_t(c.channel)][4].toInt(), c.ticked);
    }
    EXPECT_FALSE(app().log.Unsaved_Log_File) << "a drawing is no user's edit";
}

// A click on a box by the mouse writes its cell, which tells the channel change that redraws
// the boxes inside the click: the boxes, the cells and the chart keep what the user clicked.
TEST_F(SignalBoxes, AMouseClickLeavesExactlyWhatTheUserClicked) {
    ui::qt::QtViewHost *views = installQtViews();
    log().show();
    project::document().setChannelShown(5, 1); // drawn from the tables
    ui::qt::flushRedraws();
    const auto widget = [&](const ui::CheckBox &box) {
        auto *w = qobject_cast<QCheckBox *>(views->windowOf(log())->widgetOf(box));
        EXPECT_NE(w, nullptr);
        return w;
    };
    const struct {
        const char *name;
        ui::CheckBox &box;
        int attribute;
        bool checked;
        QStringList charted;
        bool secondAxis;
    } clicks[] = {
        {"view 5", selector().Check_SignalsToView[5], 4, true, {"Signal 5 [u]"}, false},
        {"view 0", selector().Check_SignalsToView[0], 4, true, {"Signal 0 [u]", "Signal 5 [u]"}, false},
        {"second axis 5", selector().Secondary_Check[5], 5, true, {"Signal 0 [u]", "Signal 5 [u]"}, true},
        {"view 0 off", selector().Check_SignalsToView[0], 4, false, {"Signal 5 [u]"}, true},
    };
    for (const auto &c : clicks) {
        SCOPED_TRACE(c.name);
        channelEvents = 0;
        app().log.Unsaved_Log_File = false;
        QCheckBox *w = widget(c.box);
        ASSERT_NE(w, nullptr);
        // On the box itself: the caption's rect is only as wide as its text.
        QStyleOptionButton option;
        option.initFrom(w);
        const QRect mark = w->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, w);
        QTest::mouseClick(w, Qt::LeftButton, {}, mark.center());
        ui::qt::flushRedraws();
        const int channel = c.box.index();
        EXPECT_EQ(w->isChecked(), c.checked);
        EXPECT_EQ(c.box.value(), c.checked ? 1 : 0);
        EXPECT_EQ(app().log.Log_Row_Def[size_t(channel)][size_t(c.attribute)], c.checked ? "1" : "0");
        EXPECT_EQ(channelEvents, 1) << "one change per click";
        EXPECT_TRUE(app().log.Unsaved_Log_File);
        EXPECT_EQ(charted(), c.charted);
        EXPECT_EQ(log().chart().MSChart1.onSecondAxis(int(c.charted.indexOf("Signal 5 [u]")) + 1),
                  c.secondAxis);
    }
}

// The log setup's fill of its 129 rows chooses each row's sensor again: the boxes hear of it
// once, as they do of a user's sensor choice and of a row ticked as logged, and the rows are
// laid out after the boxes are drawn.
TEST_F(SignalBoxes, TheSetupsEditsOfManyChannelsAreOneChange) {
    log();
    auto &t = app().log;
    testing_support::fillEveryChannel(t);
    auto &setup = ui::form<logwin::KV_Log_Setup>();
    setup.Update_KV_Log_Setup_controls();
    app().logView.Log_controls_ready = true;
    const struct {
        const char *name;
        std::function<void()> edit;
    } edits[] = {
        {"the rows filled", [&] { setup.Show_Log_Row_Def(); }},
        {"a sensor chosen", [&] { setup.Log_Sensor_combo[3].setListIndex(5); }},
        {"a row not logged", [&] { setup.LogSignal_Check[20].setValue(0); }},
    };
    for (const auto &e : edits) {
        SCOPED_TRACE(e.name);
        channelEvents = 0;
        e.edit();
        EXPECT_EQ(channelEvents, 1);
    }
    EXPECT_EQ(selector().Check_SignalsToView[3].caption(), "Custom3 [u5]");
    EXPECT_FALSE(selector().Check_SignalsToView[20].visible());
    EXPECT_EQ(selector().Check_SignalsToView[21].top(), selector().Check_SignalsToView[19].top() + 240)
        << "the row not logged is closed up";
}

} // namespace

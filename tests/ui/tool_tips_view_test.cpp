// A control's tool tip reaches its widget at the refresh tick and follows every change,
// whatever the kind of control, with the model's CR LF lines shown as lines.
#include "core/CoreState.h"
#include "settings/SettingsFixture.h"
#include "support/AllWindows.h"
#include "support/AppFixture.h"
#include "support/QtViews.h"
#include "ui/Chart.h"
#include "ui/Grid.h"
#include "ui/qt/Binders.h"
#include "ui/qt/QtViewHost.h"

namespace {

using ToolTips = testing_support::QtViewsFixture;

TEST_F(ToolTips, EveryWidgetOfEveryWindowShowsItsControlsTip) {
    for (const auto &window : testing_support::allWindows()) {
        ui::Form &form = window();
        form.show();
        ui::qt::flushRedraws();
        ui::qt::FormWindow *w = views->windowOf(form);
        ASSERT_NE(w, nullptr) << form.name().toStdString();
        // The empty second tip checks that a tip taken away leaves the widget too. The control's
        // name goes in front of the other one, so a tip that landed on a differently named control
        // would show.
        for (const QString &tip : {QStringLiteral("first\r\nsecond"), QString()}) {
            for (ui::Control *c : form.controls())
                c->setToolTip(tip.isEmpty() ? tip : c->name() + tip);
            ui::qt::flushRedraws();
            for (const ui::Control *c : form.controls()) {
                // Controls drawn without a widget have none to ask; passing them over first keeps
                // the null check below from ending the test on them.
                if (ui::qt::drawnWithoutWidget(*c)) continue;
                const std::string who =
                    (form.name() + "." + c->name() + "(" + QString::number(c->index()) + ")").toStdString();
                QWidget *widget = w->widgetOf(*c);
                ASSERT_NE(widget, nullptr) << who;
                // For a control named grid the model holds "gridfirst\r\nsecond" and the widget
                // must hold "gridfirst\nsecond".
                EXPECT_EQ(widget->toolTip(), tip.isEmpty() ? tip : c->name() + "first\nsecond") << who;
            }
        }
        form.hide();
    }
}

class HeldBack : public ui::Form {
public:
    // The controls are members declared below, but their initialisers run before this body, so
    // they can be moved and added here.
    HeldBack() : ui::Form("HeldBack") {
        move(0, 0, 6000, 4000);
        grid.move(150, 150, 2000, 1500);
        chart.move(2400, 150, 3000, 3000);
        add({&grid, &chart});
    }
    ui::Grid grid{"grid", 3, 3};
    ui::Chart chart{"chart"};
};

TEST_F(ToolTips, ATableOrChartHoldingBackItsDrawingStillTakesItsTip) {
    HeldBack &f = ui::form<HeldBack>();
    f.show();
    // Both hold back before their tips are set, so the flush has to bring the tips across while
    // drawing is off.
    f.grid.setRedraw(false);
    f.chart.setRepaint(false);
    f.grid.setToolTip("cells");
    f.chart.setToolTip("curves");
    ui::qt::flushRedraws();
    EXPECT_EQ(views->windowOf(f)->widgetOf(f.grid)->toolTip(), "cells");
    EXPECT_EQ(views->windowOf(f)->widgetOf(f.chart)->toolTip(), "curves");
}

class TuningToolTips : public testing_support::SettingsFixture {
protected:
    // SettingsFixture is the base here, not QtViewsFixture, so the views are installed by hand,
    // before a test shows the window.
    TuningToolTips() { views = testing_support::installQtViews(); }
    QString shownTip(const ui::Control &c) { return views->windowOf(window())->widgetOf(c)->toolTip(); }
    // Runs the form's activate handler directly, which sets the tips for the language code; the
    // flush then takes them to the widgets, so shownTip can be read at once.
    void activateIn(const char *language) {
        core().Language_code = language;
        window().Form_Activate();
        ui::qt::flushRedraws();
    }
    ui::qt::QtViewHost *views = nullptr;
};

TEST_F(TuningToolTips, TheEngineConfigurationTipsFollowTheLanguage) {
    auto &w = window();
    w.show();
    activateIn("ENG");
    EXPECT_TRUE(shownTip(w.tabs().FW_info_txt).startsWith("Specifies which RX-box firmware"));
    EXPECT_TRUE(shownTip(w.tabs().FW_info_txt).contains("3.033, \n=2.702")) << "its lines as lines";
    EXPECT_EQ(shownTip(w.tabs().Label19.byIndex(3)), shownTip(w.tabs().FW_info_txt)) << "the label beside it";
    EXPECT_EQ(shownTip(w.tabs().Cylinder_info), "Select your number of cylinders");

    // Has to follow the English activation: the cylinder tip checked below is the one that pass
    // left behind.
    activateIn("SWE");
    EXPECT_TRUE(shownTip(w.tabs().FW_info_txt).startsWith(QString::fromUtf8("Specifcerar vilken")));
    EXPECT_EQ(shownTip(w.tabs().Label19.byIndex(3)), shownTip(w.tabs().FW_info_txt));
    EXPECT_EQ(shownTip(w.tabs().Ign_Channel_order_info_txt.byIndex(1)),
              QString::fromUtf8("Tändföljden på Velmoras Stand Alone tändkanaler (A-D)"));
    EXPECT_EQ(shownTip(w.tabs().Cylinder_info), "Select your number of cylinders") << "no Swedish tip: kept";

    // The code is matched by case: lower-case "swe" does not count as Swedish and brings the
    // English text back.
    activateIn("swe");
    EXPECT_TRUE(shownTip(w.tabs().FW_info_txt).startsWith("Specifies which RX-box firmware"));
}

} // namespace

// Every window of a fresh installation, on every page, at the size it opens with, in
// English and in Swedish: every text a control shows is read whole (it fits its control,
// or the whole text is one hover away) and no text is drawn over another's.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QWidget>

#include "core/Context.h"
#include "core/CoreState.h"
#include "guide/KV_AutoSetup_frm.h"
#include "logging/SignalSelector.h"
#include "logwin/Display.h"
#include "logwin/KV_Log.h"
#include "logwin/KV_Log_Setup.h"
#include "logwin/KV_RPM.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogSignalSelector.h"
#include "project/ProjectDocument.h"
#include "settings/KV_settings.h"
#include "support/AllWindows.h"
#include "support/FreshInstall.h"
#include "support/QtViews.h"
#include "support/TextFit.h"
#include "ui/Simple.h"
#include "ui/TabControl.h"
#include "ui/qt/CustomPlot.h"
#include "ui/qt/FittedText.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/QtViewHost.h"

namespace {

// Texts that stay cut or crowded, each with why; "Window.Control" as the faults name them.
struct Allowed {
    const char *control;
    const char *reason;
};
const Allowed kAllowed[] = {
    // The crank picture moves the cam sensor and its caption with the sensor's angle: at
    // the design's 0 degrees the sensor stands at TDC, its caption beside the TDC mark.
    {"KV_CrankView.Cam_Sens_lable", "placed by the drawing at the sensor's angle"},
};

bool allowed(const QString &who) {
    for (const Allowed &a : kAllowed)
        if (*a.control && who == QLatin1String(a.control)) return true;
    return false;
}

struct Shown {
    QString who;
    QWidget *widget;
    QRect area; // in the window's coordinates
};

class WordsReadable : public testing_support::FreshInstallFixture {
protected:
    WordsReadable() : views(testing_support::installQtViews()) {}

    // The faults of `form` on each page of each tab set in turn.
    QStringList faults(ui::Form &form) {
        form.show();
        QStringList out;
        const auto add = [&out](const QStringList &found) {
            for (const QString &f : found)
                if (!out.contains(f)) out << f;
        };
        add(faultsShown(form));
        for (ui::Control *c : form.controls()) {
            auto *tabs = dynamic_cast<ui::TabControl *>(c);
            if (!tabs || !tabs->visible()) continue;
            const int before = tabs->tab();
            for (int t = 0; t < tabs->tabs(); ++t) {
                if (!tabs->tabVisible(t)) continue;
                showPage(*tabs, t);
                add(faultsShown(form));
            }
            showPage(*tabs, before);
        }
        return out;
    }
    static void showPage(ui::TabControl &tabs, int tab) {
        if (auto *holder = dynamic_cast<ui::TabControl *>(tabs.container()); holder && holder != &tabs)
            showPage(*holder, tabs.containerTab());
        tabs.setTab(tab);
    }

    // The cut texts and the texts drawn over another, as the window shows now.
    QStringList faultsShown(ui::Form &form) {
        ui::qt::flushRedraws();
        ui::qt::FormWindow *w = views->windowOf(form);
        if (!w) return {form.name() + ": no window"};
        std::vector<Shown> shown;
        QStringList out;
        for (const ui::Control *c : form.controls()) {
            QWidget *widget = c->visible() ? w->widgetOf(*c) : nullptr;
            if (!widget || !widget->isVisible()) continue;
            QString who = form.name() + "." + c->name();
            if (c->index() >= 0) who += QStringLiteral("(%1)").arg(c->index());
            if (allowed(form.name() + "." + c->name())) continue;
            if (const QString m = testing_support::textMisfit(*widget); !m.isEmpty())
                out << QStringLiteral("%1 \"%2\" is cut: %3").arg(who, c->caption(), m);
            const QRect area = testing_support::textArea(*widget);
            if (area.isEmpty()) continue;
            shown.push_back({who, widget, QRect(widget->mapTo(w, area.topLeft()), area.size())});
            // A borderless frame draws no line to run over.
            const auto *holder = dynamic_cast<const ui::Frame *>(c->container());
            if (auto *frame = qobject_cast<QGroupBox *>(widget->parentWidget());
                frame && holder && !holder->borderless)
                if (const QString f = onFrameLine(*frame, *widget, area); !f.isEmpty()) out << who + f;
        }
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j) {
                const Shown &a = shown[i], &b = shown[j];
                if (a.widget->isAncestorOf(b.widget) || b.widget->isAncestorOf(a.widget)) continue;
                if (a.area.intersects(b.area)) out << a.who + " and " + b.who + " are drawn over each other";
            }
        return out;
    }

    // A text inside a frame that runs over the frame's line or title.
    static QString onFrameLine(QGroupBox &frame, QWidget &widget, const QRect &area) {
        const QRect inFrame(widget.mapTo(&frame, area.topLeft()), area.size());
        // The top line runs through the middle of the title.
        const int topLine = frame.title().isEmpty() ? 0 : frame.fontMetrics().height() / 2;
        const QRect inside = frame.rect().adjusted(1, topLine + 1, -1, -1);
        const QRect title = testing_support::textArea(frame);
        if (inside.contains(inFrame) && !title.intersects(inFrame)) return {};
        return QStringLiteral(" (%1,%2 %3x%4) lies on the line of its frame \"%5\" (%6x%7)")
            .arg(inFrame.x())
            .arg(inFrame.y())
            .arg(inFrame.width())
            .arg(inFrame.height())
            .arg(frame.title())
            .arg(frame.width())
            .arg(frame.height());
    }

    // Every window of the program, the guide at each of its steps.
    QStringList everyWindow() {
        QStringList out;
        for (const auto &open : testing_support::allWindows()) {
            ui::Form &form = open();
            out << faults(form);
            if (auto *guide = dynamic_cast<guide::KV_AutoSetup_frm *>(&form)) out << guideSteps(*guide);
            if (&form != &main.form()) form.hide();
        }
        return out;
    }

    // Each step of the guide shows its text from the first line.
    QStringList guideSteps(guide::KV_AutoSetup_frm &guide) {
        QStringList out;
        guide.Command1.click();
        for (int step = 1; step < 40; ++step) {
            ui::qt::flushRedraws();
            auto *box =
                qobject_cast<QPlainTextEdit *>(views->windowOf(guide)->widgetOf(guide.Autosetup_guidetext));
            if (box && box->verticalScrollBar()->value() != 0)
                out << QStringLiteral("Guide step %1 does not show its first line").arg(guide.AutoSetup_step);
            out << faultsShown(guide);
            const int before = guide.AutoSetup_step;
            guide.Autosetup_next[0].click();
            if (guide.AutoSetup_step == before || !guide.shown()) break;
        }
        return out;
    }

    // Development mode (Ctrl+D on the tab set) shows rows, frames and a page a user does
    // not see otherwise: the faults of the tuning window in it, and whether the first
    // coolant row is shown to be checked.
    QStringList developmentModeFaults() {
        auto &tuning = ui::form<settings::KV_settings>();
        tuning.show();
        ui::qt::flushRedraws();
        ui::qt::FormWindow *w = views->windowOf(tuning);
        auto *tabs = w ? qobject_cast<QTabWidget *>(w->widgetOf(tuning.tabs().KV_Settings_SSTab)) : nullptr;
        if (!tabs) return {"no tab set"};
        QApplication::setActiveWindow(w);
        tabs->tabBar()->setFocus();
        QTest::keyClick(tabs->tabBar(), Qt::Key_D, Qt::ControlModifier);
        if (!tuning.tabs().Development_mode) return {"Ctrl+D left development mode off"};
        QStringList out = faults(tuning);
        tuning.tabs().KV_Settings_SSTab.setTab(6);
        ui::qt::flushRedraws();
        QWidget *fan = w->widgetOf(tuning.tabs().scroll_label.byIndex(30));
        if (!fan || !fan->isVisible()) out << "\"Coolant temperature to start fan\" is not shown";
        return out;
    }

    ui::qt::QtViewHost *views;
    mainwin::MainWindowParts main = startProgram();
};

TEST_F(WordsReadable, EveryTextOfEveryWindowIsReadInEnglish) {
    core::state().Language_code = QStringLiteral("ENG");
    EXPECT_EQ(everyWindow().join('\n').toStdString(), "");
}

TEST_F(WordsReadable, EveryTextOfEveryWindowIsReadInSwedish) {
    core::state().Language_code = QStringLiteral("SWE");
    EXPECT_EQ(everyWindow().join('\n').toStdString(), "");
}

TEST_F(WordsReadable, TheDevelopmentModesTextsAreReadInEnglish) {
    core::state().Language_code = QStringLiteral("ENG");
    EXPECT_EQ(developmentModeFaults().join('\n').toStdString(), "");
}

TEST_F(WordsReadable, TheDevelopmentModesTextsAreReadInSwedish) {
    core::state().Language_code = QStringLiteral("SWE");
    EXPECT_EQ(developmentModeFaults().join('\n').toStdString(), "");
}

// Before, a base map's description showed as one cut line.
TEST_F(WordsReadable, ABaseMapsDescriptionIsReadWholeWhenItsFileIsPicked) {
    logwin::KV_Log &log = ui::form<logwin::KV_Log>();
    log.show();
    log.Views_chk[5].setValue(1);
    log.files().Dir1.setPath(programFile("Basemaps"));
    log.files().File1.setListIndex(0);
    ASSERT_TRUE(log.files().File_Info_Frame_tmp.visible());
    ASSERT_GT(log.files().txt_Log_Free_Text_tmp.text().size(), 100);
    EXPECT_EQ(faultsShown(log).join('\n').toStdString(), "");
}

// Before, the gauge view printed its captions across its coloured bars.
TEST_F(WordsReadable, TheGaugesPrintNoCaptionAcrossABar) {
    logwin::Display &gauges = ui::form<logwin::Display>();
    gauges.show();
    gauges.Form_Resize();
    ui::qt::flushRedraws();
    ui::qt::FormWindow *w = views->windowOf(gauges);
    ASSERT_NE(w, nullptr);
    int shown = 0;
    for (size_t g = 0; g < size_t(logwin::kGauges); ++g) {
        QWidget *bar = w->widgetOf(gauges.Log_bar[g]);
        if (!bar || !bar->isVisible()) continue;
        ++shown;
        const QRect barArea(bar->mapTo(w, QPoint(0, 0)), bar->size());
        for (size_t k = 0; k < size_t(logwin::kGauges); ++k)
            for (ui::Label *text : {&gauges.Label1[k], &gauges.Label2[k]}) {
                QWidget *label = w->widgetOf(*text);
                if (!label || !label->isVisible()) continue;
                const QRect area = testing_support::textArea(*label);
                const QRect drawn(label->mapTo(w, area.topLeft()), area.size());
                EXPECT_FALSE(drawn.intersects(barArea))
                    << text->name().toStdString() << "(" << k << ") \"" << text->caption().toStdString()
                    << "\" over bar " << g;
            }
    }
    EXPECT_GT(shown, 3) << "the shipped project shows some gauges";
}

// Names a tuner may type in a channel's name box, which takes any length (the chart's
// captions keep the first fifteen characters): the widest letters, a single long word,
// words with spaces, a long name; "RPM" fits everywhere.
const char *const kTypedNames[] = {
    "Wideband",
    "WWWWWWWWWWWWWWW",
    "Turbochargerboostpressure",
    "Exhaust gas temp 4",
    "Oil pressure after the filter, bank two, rear sensor (B)",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
};
const QString kFits = QStringLiteral("RPM");

QString withoutSpaces(QString s) {
    return s.remove(QLatin1Char(' ')).remove(QLatin1Char('\n')).remove(QChar(0x2026));
}

// A name shown in a label or a box's caption: drawn whole, or its start with the whole
// one hover away; never in a type smaller than `floor` pixels.
QString unread(QWidget &w, const QString &whole, int floor) {
    if (const QString m = testing_support::textMisfit(w); !m.isEmpty()) return "is cut: " + m;
    QString shown;
    if (auto *l = qobject_cast<QLabel *>(&w)) shown = l->text();
    if (auto *b = qobject_cast<QAbstractButton *>(&w)) shown = b->text();
    if (QFontInfo(w.font()).pixelSize() < floor)
        return QStringLiteral("is drawn %1 px high").arg(QFontInfo(w.font()).pixelSize());
    if (shown == whole) return {};
    if (w.toolTip() != whole) return QStringLiteral("shows \"%1\" and tips \"%2\"").arg(shown, w.toolTip());
    if (!withoutSpaces(whole).startsWith(withoutSpaces(shown)))
        return QStringLiteral("shows \"%1\", not the name's start").arg(shown);
    return {};
}

class TypedNames : public WordsReadable {
protected:
    TypedNames() {
        log.show();
        setup.show();
        rpm.show();
        gauges.show();
        gauges.Form_Resize();
        const std::vector<int> shown =
            logging::gaugeChannels(project::document().log().Log_Row_Def, logwin::kGauges);
        // Not the engine speed, which the RPM graph draws against.
        if (shown.size() > 1) gauge = 1, channel = shown[1];
    }
    QWidget *widget(ui::Form &form, const ui::Control &c) {
        ui::qt::flushRedraws();
        ui::qt::FormWindow *w = views->windowOf(form);
        return w ? w->widgetOf(c) : nullptr;
    }
    // Typed over the box's text, as a user does.
    void type(const QString &name) {
        auto *box = qobject_cast<QLineEdit *>(widget(setup, setup.txt_CustomSignalName[size_t(channel)]));
        ASSERT_NE(box, nullptr);
        box->selectAll();
        QTest::keyClicks(box, name);
        ASSERT_EQ(project::document().log().Log_Row_Def[size_t(channel)][2], name);
        ui::qt::flushRedraws();
    }
    // Where `name`, typed in its box, is not read whole: the box, the channel's gauge,
    // its signal box, a clicked point's values and the legends of the chart and the RPM
    // graph.
    QStringList unreadPlaces(const QString &name, int floor) {
        QStringList out;
        const auto add = [&out, &name](const char *place, const QString &fault) {
            if (!fault.isEmpty()) out << QStringLiteral("\"%1\" in %2 %3").arg(name, place, fault);
        };
        QWidget *box = widget(setup, setup.txt_CustomSignalName[size_t(channel)]);
        add("its box", testing_support::textMisfit(*box));
        QWidget *shownOn = widget(gauges, gauges.Label2[size_t(gauge)]);
        add("its gauge", shownOn && shownOn->isVisible() ? unread(*shownOn, name, floor) : "is not shown");
        const ui::CheckBox &signal = log.selector().Check_SignalsToView[size_t(channel)];
        QWidget *selector = widget(log, signal);
        add("its signal box", selector && selector->isVisible()
                                  ? unread(*selector, signal.caption(), ui::qt::kReadablePixels)
                                  : "is not shown");
        // The values of a clicked point, the channel's among them.
        log.chart().MSChart1.onPointSelected(1, 1, ui::Chart::kLeftButton);
        auto *values = qobject_cast<QPlainTextEdit *>(widget(log, log.chart().txt_LineData));
        if (!values || !values->isVisible()) add("the point's values", "are not shown");
        const int room =
            values ? values->viewport()->width() - 2 * int(values->document()->documentMargin()) : 0;
        for (QTextBlock b = values ? values->document()->begin() : QTextBlock(); b.isValid(); b = b.next())
            if (b.layout()->lineCount() > 1 || b.layout()->lineAt(0).naturalTextWidth() > room)
                add("the point's values", QStringLiteral("cut \"%1\" at %2 px").arg(b.text()).arg(room));
        rpm.Show_RPM();
        for (QWidget *chart : {widget(log, log.chart().MSChart1), widget(rpm, rpm.MSChart2)}) {
            auto *plot = qobject_cast<QCustomPlot *>(chart);
            if (!plot || plot->legend->itemCount() == 0) add("a chart", "has no legend");
            // As the chart's queued replot lays its legend out.
            if (plot) plot->replot();
            for (int i = 0; plot && i < plot->legend->itemCount(); ++i)
                if (QCPAbstractLegendItem *item = plot->legend->item(i);
                    item && (!plot->rect().contains(item->outerRect()) ||
                             item->outerRect().width() < item->minimumOuterSizeHint().width()))
                    add("a legend", QStringLiteral("cuts entry %1").arg(i));
        }
        return out;
    }
    // The windows showing the name as the user drags them to `size` pixels; the log
    // window's smallest size leaves its legend no room whatever the names, so the log
    // windows go no smaller than 640x480.
    void dragTo(QSize size) {
        const QSize logSize = size.expandedTo({640, 480});
        for (ui::Form *form : {static_cast<ui::Form *>(&log), static_cast<ui::Form *>(&setup),
                               static_cast<ui::Form *>(&gauges)}) {
            ui::qt::FormWindow *w = views->windowOf(*form);
            w->showNormal();
            QCoreApplication::processEvents();
            w->resize(form == &gauges ? size : logSize);
            QCoreApplication::processEvents();
        }
        ui::qt::flushRedraws();
    }
    logwin::KV_Log &log = ui::form<logwin::KV_Log>();
    logwin::KV_Log_Setup &setup = ui::form<logwin::KV_Log_Setup>();
    logwin::Display &gauges = ui::form<logwin::Display>();
    logwin::KV_RPM &rpm = ui::form<logwin::KV_RPM>();
    int gauge = -1, channel = -1;
};

// Before, a gauge showed "Wideband" as "Wideban".
TEST_F(TypedNames, ATypedNameIsReadWholeWhereverItIsShown) {
    ASSERT_GE(channel, 0) << "the shipped project shows gauges";
    for (const QSize size : {QSize(), QSize(640, 480), QSize(360, 300)}) {
        if (size.isValid()) dragTo(size);
        const std::string at =
            size.isValid() ? QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString()
                           : std::string("as opened");
        type(kFits);
        QLabel *shownOn = qobject_cast<QLabel *>(widget(gauges, gauges.Label2[size_t(gauge)]));
        ASSERT_NE(shownOn, nullptr);
        const QFont own = shownOn->font();
        EXPECT_EQ(unreadPlaces(kFits, 0).join('\n').toStdString(), "") << at;
        const int floor = std::min(QFontInfo(own).pixelSize(), ui::qt::kReadablePixels);
        for (const char *name : kTypedNames) {
            type(QString::fromLatin1(name));
            EXPECT_EQ(unreadPlaces(QString::fromLatin1(name), floor).join('\n').toStdString(), "") << at;
        }
        // A name that fits again is drawn as before.
        type(kFits);
        EXPECT_EQ(shownOn->text(), kFits) << at;
        EXPECT_EQ(shownOn->font(), own) << at;
        EXPECT_EQ(shownOn->toolTip(), "") << at;
    }
}

} // namespace

// Every caption, button text and shown-only text of the main and tuning windows fits its
// control at the windows' font: nothing is cut at an end or at the top, on any page, after the program
// started and after a base map gave the captions that follow the image their texts.
#include <gtest/gtest.h>

#include <QDir>

#include "link/StreamStatus.h"
#include "mainwin/CommPanel.h"
#include "mainwin/MainMenus.h"
#include "settings/KV_settings.h"
#include "support/FreshInstall.h"
#include "support/QtViews.h"
#include "support/TextFit.h"
#include "ui/TabControl.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/QtViewHost.h"

namespace {

class CaptionsFit : public testing_support::FreshInstallFixture {
protected:
    CaptionsFit() : views(testing_support::installQtViews()) {}

    // The misfits of every control of `form`, with each page of each tab set shown in turn:
    // some captions are written only while their page shows.
    QStringList misfits(ui::Form &form) {
        form.show();
        QStringList out;
        for (ui::Control *c : form.controls()) {
            auto *tabs = dynamic_cast<ui::TabControl *>(c);
            if (!tabs || !tabs->visible()) continue;
            const int before = tabs->tab();
            for (int t = 0; t < tabs->tabs(); ++t) {
                if (!tabs->tabVisible(t)) continue;
                showPage(*tabs, t);
                for (const QString &m : misfitsShown(form))
                    if (!out.contains(m)) out << m;
            }
            showPage(*tabs, before);
        }
        return out;
    }
    // Page `tab` of `tabs`, the pages holding the tab set first.
    static void showPage(ui::TabControl &tabs, int tab) {
        if (auto *holder = dynamic_cast<ui::TabControl *>(tabs.container()); holder && holder != &tabs)
            showPage(*holder, tabs.containerTab());
        tabs.setTab(tab);
    }
    // The misfits of every control of `form`, on every page, as the window is now.
    QStringList misfitsShown(ui::Form &form) {
        ui::qt::flushRedraws();
        ui::qt::FormWindow *w = views->windowOf(form);
        if (!w) return {form.name() + ": no window"};
        QStringList out;
        for (const ui::Control *c : form.controls()) {
            // What the program keeps hidden (the developer's buttons, unused rows) is no
            // user's; the controls of a hidden frame are, as the frame shows in use.
            if (!c->visible()) continue;
            QWidget *widget = w->widgetOf(*c);
            if (!widget) continue;
            if (const QString m = testing_support::textMisfit(*widget); !m.isEmpty())
                out << QStringLiteral("%1.%2(%3) \"%4\": %5")
                           .arg(form.name(), c->name())
                           .arg(c->index())
                           .arg(QString(c->caption()).replace(QLatin1Char('\n'), QLatin1Char('|')), m);
        }
        return out;
    }
    ui::qt::QtViewHost *views;
};

TEST_F(CaptionsFit, NoCaptionOfTheMainAndTuningWindowsIsCut) {
    const mainwin::MainWindowParts main = startProgram();
    ui::Form &tuning = ui::form<settings::KV_settings>();
    // The transfer log as a failed verify leaves it, shown.
    main.transferLog().setText(
        QStringLiteral("Verify started 03:24:51\r\nVerify finished and failed 03:24:55\r\n"));
    main.transferLog().setVisible(true);
    EXPECT_EQ(misfits(main.form()).join('\n').toStdString(), "") << "after the start";
    EXPECT_EQ(misfits(tuning).join('\n').toStdString(), "") << "after the start";

    const QStringList maps = QDir(programFile("Basemaps")).entryList({"*.vpj"}, QDir::Files, QDir::Name);
    ASSERT_FALSE(maps.isEmpty());
    fakes->fileDialogs->openAnswers.push_back(programFile("Basemaps/" + maps.last()));
    fakes->messages->answers.push_back(platform::Answer::Yes);
    main.menus().mnu_OpenProject.click();
    ui::qt::flushRedraws();
    EXPECT_EQ(misfits(main.form()).join('\n').toStdString(), "") << "over a base map";
    EXPECT_EQ(misfits(tuning).join('\n').toStdString(), "") << "over a base map";
}

// The stream's word while online, at its longest, is read whole in the status box.
TEST_F(CaptionsFit, TheStreamsStatusTextsFitTheStatusBox) {
    const mainwin::MainWindowParts main = startProgram();
    main.form().show();
    ui::TextBox &status = main.comm().rs232_text;
    QWidget *box = views->windowOf(main.form())->widgetOf(status);
    ASSERT_NE(box, nullptr);
    for (const QString &text : {boxlink::streamSilentText(QTime(23, 59, 59)), boxlink::streamBackText(99.9),
                                boxlink::streamBackText(99999)}) {
        status.setText(text);
        ui::qt::flushRedraws();
        EXPECT_EQ(testing_support::textMisfit(*box).toStdString(), "") << text.toStdString();
    }
}

} // namespace

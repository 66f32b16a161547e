// Every caption, button text and shown-only text of the main and tuning windows fits its
// control at the windows' font: nothing is cut at an end or at the top, on any page, after the program
// started and after a base map gave the captions that follow the image their texts.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "mainwin/MainMenus.h"
#include "settings/KV_settings.h"
#include "support/FreshInstall.h"
#include "support/QtViews.h"
#include "ui/TabControl.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/QtViewHost.h"

namespace {

// The widest line of `text` and the height of its lines.
QSize linesSize(const QString &text, const QFont &font) {
    const QFontMetrics fm(font);
    int widest = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines)
        widest = std::max(widest, fm.horizontalAdvance(line));
    return {widest, int(lines.size()) * fm.height()};
}

// What a control's caption needs beyond its room, in words; empty when it fits. The rooms
// are those the views give a caption before they wrap it.
QString misfit(QWidget &w) {
    const auto tooBig = [](QSize need, QSize room) {
        if (need.width() <= room.width() && need.height() <= room.height()) return QString();
        return QStringLiteral("needs %1x%2 px, has %3x%4")
            .arg(need.width())
            .arg(need.height())
            .arg(room.width())
            .arg(room.height());
    };
    QStyle &style = *w.style();
    if (auto *b = qobject_cast<QPushButton *>(&w)) {
        if (b->text().isEmpty()) return {};
        QSize need = linesSize(b->text(), b->font());
        if (!b->icon().isNull()) need.rheight() += b->iconSize().height() + 2;
        return tooBig(need, {b->width() - 8, b->height()});
    }
    if (auto *c = qobject_cast<QCheckBox *>(&w)) {
        if (c->text().isEmpty()) return {};
        const int box = style.pixelMetric(QStyle::PM_IndicatorWidth, nullptr, c) +
                        style.pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, c);
        return tooBig(linesSize(c->text(), c->font()), {c->width() - box - 4, c->height()});
    }
    if (auto *o = qobject_cast<QRadioButton *>(&w)) {
        if (o->text().isEmpty()) return {};
        const int dot = style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, o) +
                        style.pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, o);
        return tooBig(linesSize(o->text(), o->font()), {o->width() - dot - 4, o->height()});
    }
    if (auto *l = qobject_cast<QLabel *>(&w)) {
        if (l->text().isEmpty() || l->hasScaledContents()) return {};
        const QRect room = l->contentsRect();
        const QRect need = QFontMetrics(l->font()).boundingRect(QRect(0, 0, room.width(), 100000),
                                                                Qt::TextWordWrap, l->text());
        return tooBig(need.size(), room.size());
    }
    if (auto *e = qobject_cast<QLineEdit *>(&w); e && e->isReadOnly()) {
        // A box that only shows a text: what it shows must be read whole.
        if (e->text().isEmpty()) return {};
        const QRect room = e->contentsRect().marginsRemoved(e->textMargins()).adjusted(2, 0, -2, 0);
        return tooBig(linesSize(e->text(), e->font()), room.size());
    }
    if (auto *t = qobject_cast<QPlainTextEdit *>(&w); t && t->isReadOnly()) {
        // A log whose lines do not wrap cuts them at its edge.
        if (t->lineWrapMode() != QPlainTextEdit::NoWrap) return {};
        return tooBig({linesSize(t->toPlainText(), t->font()).width(), 0}, {t->viewport()->width() - 8, 0});
    }
    if (auto *g = qobject_cast<QGroupBox *>(&w)) {
        if (g->title().isEmpty()) return {};
        const QFontMetrics fm(g->font());
        return tooBig({fm.horizontalAdvance(g->title()), 0}, {g->width() - 2 * fm.averageCharWidth(), 0});
    }
    return {};
}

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
            if (const QString m = misfit(*widget); !m.isEmpty())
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

} // namespace

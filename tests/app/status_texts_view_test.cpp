// Every status text whole where it is shown, through the real widgets: it fits the main
// window's status box, or the box shows its start and a "…", the whole text in its hint and
// in the transfer log; the card reader's box the same. The RPM graph's hint fits its box on
// the screen and on paper.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextLayout>
#include <QTime>

#include "link/StreamStatus.h"
#include "link/TimeText.h"
#include "link/TransferView.h"
#include "logwin/KV_RPM.h"
#include "mainwin/CommPanel.h"
#include "support/FreshInstall.h"
#include "support/QtViews.h"
#include "ui/Env.h"
#include "ui/TextBox.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/Pictures.h"
#include "ui/qt/QtViewHost.h"

namespace {

class StatusTexts : public testing_support::FreshInstallFixture {
protected:
    StatusTexts() : views(testing_support::installQtViews()), main(startProgram()) { ui::qt::flushRedraws(); }

    QLineEdit *lineOf(ui::Form &form, const ui::Control &c) {
        ui::qt::FormWindow *w = views->windowOf(form);
        return w ? qobject_cast<QLineEdit *>(w->widgetOf(c)) : nullptr;
    }
    // The room a one-line box has for its text, in pixels: inside its frame and margins.
    static int room(const QLineEdit &box) {
        return box.contentsRect().width() - 2 * box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) -
               2 * 2;
    }
    // What the box shows is the text, or its start and "…" with the whole text as its hint.
    static void expectWhole(const QLineEdit &box, const QString &text, const QString &shownAs) {
        const std::string who = shownAs.toStdString();
        const QString shown = box.text();
        if (shown == text) {
            EXPECT_LE(box.fontMetrics().horizontalAdvance(text), room(box)) << who << ": cut at the edge";
            return;
        }
        EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << who << ": shows \"" << shown.toStdString() << "\"";
        EXPECT_TRUE(text.startsWith(shown.chopped(1))) << who << ": shows \"" << shown.toStdString() << "\"";
        EXPECT_LE(box.fontMetrics().horizontalAdvance(shown), room(box)) << who;
        EXPECT_EQ(box.toolTip(), text) << who << ": the whole text on hover";
    }

    ui::qt::QtViewHost *views;
    mainwin::MainWindowParts main;
};

TEST_F(StatusTexts, EachFitsTheStatusBoxOrShowsItsStartWithAnEllipsisTheWholeInTheHintAndTheLog) {
    const QString at = boxlink::timeOfDay(QTime(22, 58, 58));
    const QString changes =
        QStringLiteral("Changed by Orvex: Injection mode Sequential to Semiseq, "
                       "Ignition mode Direct fire to Waste fire. WRITE stores them in the box.");
    const QString statuses[] = {
        // The connection poll, the port and the box's information.
        "< No system connected >", "< No system RX0 >", "< RX30 RX1234567 >", "< Failed to open COM3004 >",
        "Open/Close port error", "Port not open", "< No responce >", "DEAD!", "< Info received OK >",
        // READ, WRITE, VERIFY, the log memory, the error counters and the fast write.
        "< Read started " + at + " >", "Read finished " + at, "Read aborted " + at,
        "Read finished " + at + ". " + changes, "Writing... ", "Write finished, M&S ", "Write finished, M",
        "Write aborted " + at, "Verify finished, M&S ", "Verify finished, M", "< Error in updating >",
        "Verify failed " + at +
            ". The box holds otherwise: Injection mode Semiseq to Sequential. WRITE stores them in the box.",
        "< Reading log mem >", "Read logmem aborted " + at, "<Err in logmem read>",
        "< Read log mem finished >", "Write logmem finished, M&S ", "Write logmem finished, M",
        "EE Writing... ", "EE Write finished, M&S ", "EE Write finished, M", "EERead aborted " + at,
        "EERead finished " + at, "< Updating ... >", "< Nothing to write >", "< Settings updated >",
        "< Settings updated R2>", changes,
        // The live stream.
        boxlink::streamSilentText(QTime(22, 58, 58)), boxlink::streamBackText(99.9),
        boxlink::streamBackText(86399),
        // The guide's map generators, at their longest count.
        "< Ignition map generated: no cell changed >",
        "< Ignition map generated, 999 bytes changed: writing them to the box >",
        "< Ignition map generated, 999 bytes changed: not in the box yet, use WRITE >"};
    QLineEdit *box = lineOf(main.form(), main.comm().rs232_text);
    ASSERT_NE(box, nullptr);
    int cut = 0;
    for (const QString &text : statuses) {
        const std::string who = text.toStdString();
        boxlink::view().setStatus(text);
        ui::qt::flushRedraws();
        expectWhole(*box, text, text);
        cut += box->text() != text;
        QString plain = text.trimmed();
        if (plain.startsWith('<')) plain = plain.mid(1).trimmed();
        if (plain.endsWith('>')) plain = plain.chopped(1).trimmed();
        if (box->text() != text && !plain.isEmpty()) {
            EXPECT_TRUE(main.transferLog().text().contains(plain)) << who << ": not in the transfer log";
        }
    }
    EXPECT_GT(cut, 2) << "the long ones are cut";
    // With the keys on it the box shows the whole text to select and copy.
    boxlink::view().setStatus(changes);
    ui::qt::flushRedraws();
    QApplication::setActiveWindow(box->window());
    box->setFocus();
    EXPECT_EQ(box->text(), changes);
    box->clearFocus();
    EXPECT_NE(box->text(), changes);
}

TEST_F(StatusTexts, TheCardReadersTextsFitItsBoxOrShowTheirStartWithTheWholeInTheHint) {
    main.commTabs().setTab(1);
    ui::qt::flushRedraws();
    QLineEdit *box = lineOf(main.form(), main.comm().txt_KalderStatus);
    ASSERT_NE(box, nullptr);
    for (const char *text :
         {"< Kalder status >", "< Searching... >", "<------>", "< Card Write OK >", "< Card Read OK >",
          "< Read cancelled >", "< Card Read cancel >", "Remove Tune Card", "< Cannot establish connection >",
          "Could not Load Resource Manager!", "Could not Initialize the specified reader!",
          "< Please connect to the card first! >", "< Card Connected >", "< Card Disconnected >",
          "< Disconnect Error >", "< Reading... >", "< Read success! >", "< Writing... >",
          "< Write Data Success! >"}) {
        main.comm().txt_KalderStatus.setText(text);
        ui::qt::flushRedraws();
        expectWhole(*box, text, text);
    }
}

// The hint fits in one line of its box: the window shows it whole, and so does its picture,
// which the printout is.
TEST_F(StatusTexts, TheRpmGraphsHintFitsItsBoxOnTheScreenAndOnPaper) {
    auto &rpm = ui::form<logwin::KV_RPM>();
    rpm.show();
    ui::qt::flushRedraws();
    ui::qt::FormWindow *w = views->windowOf(rpm);
    ASSERT_NE(w, nullptr);
    auto *hint = qobject_cast<QPlainTextEdit *>(w->widgetOf(rpm.txt_LineData));
    ASSERT_NE(hint, nullptr);
    ASSERT_EQ(rpm.txt_LineData.text(), "Show value by clicking at a line.");
    const QString text = hint->toPlainText();
    EXPECT_EQ(hint->document()->firstBlock().layout()->lineCount(), 1) << "wraps";
    const int margin = int(hint->document()->documentMargin());
    EXPECT_LE(hint->fontMetrics().horizontalAdvance(text), hint->viewport()->width() - 2 * margin)
        << "wider than its box";
    EXPECT_GE(hint->viewport()->height(), 2 * margin + hint->fontMetrics().height()) << "lower than its line";
    EXPECT_EQ(hint->verticalScrollBar()->maximum(), 0) << "scrolls";
    // On paper: the window's picture holds the whole box, as on the screen.
    const QImage picture = ui::qt::formPicture(rpm);
    const QRect place(hint->mapTo(w, QPoint(0, 0)), hint->size());
    EXPECT_TRUE(picture.rect().contains(place));
}

} // namespace

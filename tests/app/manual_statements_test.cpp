// The manual's statements that the program can answer, checked against the program itself on
// the fresh installation: every menu path and key it names exists with that caption and key,
// every text it quotes is one the program shows, and its table of the guide's steps has the
// program's numbers.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QKeySequence>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <map>

#include "app/ProgramWindows.h"
#include "guide/GuideSteps.h"
#include "guide/KV_AutoSetup_frm.h"
#include "support/FreshInstall.h"
#include "ui/Form.h"
#include "ui/ListBox.h"
#include "ui/MenuItem.h"
#include "ui/Simple.h"
#include "ui/TabControl.h"
#include "ui/TextBox.h"

namespace {

QString manualSourceText() {
    QFile f(QStringLiteral(ORVEX_MANUAL_SOURCE));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A caption as the user reads it: without its access-key mark, blanks as one.
QString asShown(QString caption) {
    caption.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    return caption.simplified();
}

// The manual's quoted texts; a quote may wrap onto the next line.
QStringList quotesIn(const QString &text) {
    static const QRegularExpression quote(QStringLiteral(R"re("([^"]+)")re"));
    QStringList found;
    for (auto it = quote.globalMatch(text); it.hasNext();)
        found << it.next().captured(1).simplified();
    return found;
}

// The text literals of the program's sources but the captions windows are declared with,
// escapes of line breaks as blanks.
QStringList sourceLiterals() {
    static const QRegularExpression literal(QStringLiteral(R"re(u?"((?:[^"\\\n]|\\.)*)")re"));
    QStringList found;
    QDirIterator it(QStringLiteral(ORVEX_SOURCE_DIR), {"*.cpp", "*.h"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly)) continue;
        // Literals that continue on the next line are one text.
        static const QRegularExpression continued(QStringLiteral(R"re((?<!\\)"\s*\n\s*u?")re"));
        // The captions a window is declared with are left to the windows themselves: the
        // program may give a control another caption at start-up.
        static const QRegularExpression declared(
            QStringLiteral(R"re(\.(?:caption|captions|tabs)\((?:[^()]|\([^()]*\))*\))re"));
        const QString source =
            QString::fromUtf8(f.readAll()).replace(continued, QString()).replace(declared, QString());
        for (auto m = literal.globalMatch(source); m.hasNext();) {
            QString text = m.next().captured(1);
            text.replace(QStringLiteral("\\r"), QStringLiteral(" "))
                .replace(QStringLiteral("\\n"), QStringLiteral(" "));
            text.replace(QStringLiteral("\\\""), QStringLiteral("\""));
            found << text.simplified();
        }
    }
    return found;
}

// A key as the manual writes it ("Ctrl+F8", "Shift+F4", "F1").
bool isKey(const QString &text) {
    static const QRegularExpression key(
        QStringLiteral(R"re(^(?:(?:Ctrl|Shift|Alt)\+)*(?:F\d{1,2}|[A-Z])$)re"));
    return key.match(text).hasMatch();
}

class ManualStatements : public testing_support::FreshInstallFixture {
protected:
    void SetUp() override {
        main_ = startProgram();
        for (const app::ProgramWindow &w : app::programWindows())
            forms_.push_back(&w.open());
        newMessages();
    }

    std::vector<ui::MenuItem *> menuItems() const {
        std::vector<ui::MenuItem *> items;
        for (ui::Form *f : forms_)
            for (ui::Control *c : f->controls())
                if (auto *m = dynamic_cast<ui::MenuItem *>(c)) items.push_back(m);
        return items;
    }

    // Every caption, text, tab and list entry of every window, as shown now.
    QSet<QString> programTexts() const {
        QSet<QString> texts;
        for (ui::Form *f : forms_) {
            texts << asShown(f->caption());
            for (ui::Control *c : f->controls()) {
                texts << asShown(c->caption());
                if (auto *box = dynamic_cast<ui::TextBox *>(c)) texts << box->text().simplified();
                if (auto *tabs = dynamic_cast<ui::TabControl *>(c))
                    for (int t = 0; t < tabs->tabs(); ++t)
                        texts << asShown(tabs->tabCaption(t));
                if (auto *list = dynamic_cast<ui::ListBox *>(c))
                    for (const QString &item : list->items())
                        texts << item.simplified();
            }
        }
        return texts;
    }

    // The menu entry at the end of `path` from a menu of the bar, in any window.
    const ui::MenuItem *menuEntry(const QStringList &path) const {
        const auto items = menuItems();
        for (ui::MenuItem *top : items) {
            if (top->parentMenu || asShown(top->caption()) != path.first()) continue;
            const ui::MenuItem *at = top;
            for (int i = 1; at && i < path.size(); ++i) {
                const ui::MenuItem *next = nullptr;
                for (ui::MenuItem *m : items)
                    if (m->parentMenu == at && asShown(m->caption()) == path[i]) next = m;
                at = next;
            }
            if (at) return at;
        }
        return nullptr;
    }

    bool isMenuOfTheBar(const QString &caption) const {
        for (ui::MenuItem *m : menuItems())
            if (!m->parentMenu && asShown(m->caption()) == caption) return true;
        return false;
    }

    mainwin::MainWindowParts main_;
    std::vector<ui::Form *> forms_;
};

// "Menu" > "Entry" (Key): the entry is in that menu of one of the windows and carries the key;
// "Caption" (Key) names an entry with that key; a key named alone is the key of an entry.
TEST_F(ManualStatements, EveryMenuPathAndKeyItNamesExists) {
    const QString text = manualSourceText();
    ASSERT_FALSE(text.isEmpty());
    static const QRegularExpression path(
        QStringLiteral(R"re("([^"]+)"((?:\s*>\s*"[^"]+")+)(?:\s*\(([^)]+)\))?)re"));
    static const QRegularExpression step(QStringLiteral(R"re("([^"]+)")re"));
    int paths = 0;
    for (auto it = path.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QStringList entries{m.captured(1).simplified()};
        for (auto s = step.globalMatch(m.captured(2)); s.hasNext();)
            entries << s.next().captured(1).simplified();
        // Tabs and pages are named the same way; only a menu of the bar starts a menu path.
        if (!isMenuOfTheBar(entries.first())) continue;
        ++paths;
        SCOPED_TRACE(entries.join(QStringLiteral(" > ")).toStdString());
        const ui::MenuItem *entry = menuEntry(entries);
        ASSERT_NE(entry, nullptr) << "no such menu entry";
        if (isKey(m.captured(3))) {
            EXPECT_EQ(entry->shortcut, QKeySequence(m.captured(3)))
                << "its key is " << entry->shortcut.toString().toStdString();
        }
    }
    EXPECT_GE(paths, 10);

    QSet<QString> keys;
    for (const ui::MenuItem *m : menuItems())
        if (!m->shortcut.isEmpty()) keys << m->shortcut.toString();
    static const QRegularExpression captionKey(QStringLiteral(R"re("([^"]+)"\s*\(([^)]+)\))re"));
    for (auto it = captionKey.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!isKey(m.captured(2))) continue;
        bool found = false;
        for (const ui::MenuItem *item : menuItems())
            found = found || (asShown(item->caption()) == m.captured(1).simplified() &&
                              item->shortcut == QKeySequence(m.captured(2)));
        EXPECT_TRUE(found) << "no entry \"" << m.captured(1).toStdString() << "\" with "
                           << m.captured(2).toStdString();
    }
    // Keys outside the quotes (a button's caption may spell its key its own way).
    QString outside = text;
    outside.replace(QRegularExpression(QStringLiteral(R"re("[^"]+")re")), QStringLiteral("\"\""));
    static const QRegularExpression key(
        QStringLiteral(R"re((?<![\w+])((?:(?:Ctrl|Shift|Alt)\+)+(?:F\d{1,2}|[A-Z])|F\d{1,2})(?![\w+]))re"));
    int named = 0;
    for (auto it = key.globalMatch(outside); it.hasNext(); ++named) {
        const QString k = it.next().captured(1);
        EXPECT_TRUE(keys.contains(QKeySequence(k).toString()))
            << k.toStdString() << " is no key of the program";
    }
    EXPECT_GE(named, 10);
}

// A quoted text is a caption, text or list entry of a window as the started program shows it,
// or a text the program says (its sources' literals). Examples of texts made at run time stand
// for their fixed parts.
TEST_F(ManualStatements, EveryTextItQuotesIsOneTheProgramShows) {
    const std::map<QString, QStringList> madeAtRunTime = {
        {"No system connected COM5", {"No system", " connected COM"}},
        {"RX30 connected COM5", {" connected COM"}},
        {"< No system RX0 >", {"No system", "< ", " RX", " >"}},
        {"< RX30 RX1234 >", {"< ", " RX", " >"}},
        {"< Failed to open COM5 >", {"< Failed to open COM"}},
        {"USB Serial Port (COM5)", {"USB Serial Port"}},
    };
    const QSet<QString> texts = programTexts();
    const QStringList literals = sourceLiterals();
    const auto inLiterals = [&](const QString &q) {
        return std::any_of(literals.begin(), literals.end(), [&](const QString &l) { return l.contains(q); });
    };
    const QStringList quotes = quotesIn(manualSourceText());
    EXPECT_GE(quotes.size(), 100);
    for (const QString &q : quotes) {
        if (texts.contains(q) || inLiterals(q)) continue;
        const auto made = madeAtRunTime.find(q);
        if (made != madeAtRunTime.end()) {
            for (const QString &part : made->second)
                EXPECT_TRUE(inLiterals(part.simplified()) || literals.contains(part)) << part.toStdString();
            continue;
        }
        ADD_FAILURE() << "\"" << q.toStdString() << "\" is nothing the program shows";
    }
}

// The manual's table of the guide's steps: one row per step of the program's English guide, in
// order, and each row's quoted captions are what that step shows: the tab or page brought up,
// the calculator's frame, or the final message.
TEST_F(ManualStatements, TheGuidesStepNumbersAreTheProgramsOwn) {
    const QString text = manualSourceText();
    const qsizetype from = text.indexOf(QStringLiteral("| Step | Shows |"));
    ASSERT_GE(from, 0) << "the manual has no table of the guide's steps";
    static const QRegularExpression row(QStringLiteral(R"re(^\| (\d+) \| ([^|]*) \|)re"),
                                        QRegularExpression::MultilineOption);
    std::vector<std::pair<int, QStringList>> rows;
    const QString table = text.mid(from, text.indexOf(QStringLiteral("\n\n"), from) - from);
    for (auto it = row.globalMatch(table); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        rows.emplace_back(m.captured(1).toInt(), quotesIn(m.captured(2)));
    }
    ASSERT_EQ(int(rows.size()), guide::stepCount(false));
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].first, int(i) + 1);

    auto &g = ui::form<guide::KV_AutoSetup_frm>();
    g.show();
    g.Command1.click();
    for (const auto &[number, captions] : rows) {
        SCOPED_TRACE("step " + std::to_string(number));
        if (number > 1) g.Autosetup_next[0].click();
        ASSERT_EQ(g.AutoSetup_step, number);
        // What the step leaves on the screen: the current tab of every tab set of a shown
        // window, the guide's calculator frame, and what it said.
        QSet<QString> onScreen;
        for (ui::Form *f : forms_) {
            if (!f->shown()) continue;
            onScreen << asShown(f->caption());
            for (ui::Control *c : f->controls())
                if (auto *tabs = dynamic_cast<ui::TabControl *>(c))
                    onScreen << asShown(tabs->tabCaption(tabs->tab()));
        }
        for (const ui::Frame *frame : {&g.AutoFuel_frame, &g.AutoIgnition_frame})
            if (frame->visible() && g.width() == guide::KV_AutoSetup_frm::kWide)
                onScreen << asShown(frame->caption());
        for (const QString &said : newMessages())
            onScreen << said.simplified();
        for (const QString &caption : captions)
            EXPECT_TRUE(onScreen.contains(caption))
                << "\"" << caption.toStdString() << "\" is not what the step shows";
    }
    EXPECT_EQ(errorLines(), QStringList{});
}

} // namespace

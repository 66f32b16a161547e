// A recording's part that ends while a settings-only command waits for the user (its save
// dialog, the question before its open) is saved whole, on the simulated box and clock, and
// the next part goes on after its last frame under the recording's own name.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <functional>
#include <string>

#include "logwin/LogFilePanel.h"
#include "logwin/LogOnlinePanel.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/MainLinkFixture.h"
#include "project/ProjectCutter.h"
#include "ui/Shortcuts.h"

using namespace testing_support;

namespace {

const QString kSaveQuestion = QStringLiteral("Do you want to save current project file: ");

class RecordingPartWhileAsking : public MainLinkFixture {
protected:
    RecordingPartWhileAsking() {
        app().log.Log_Settings_Tab[logging::kUnitNameRow][logging::kUnitNameCell] = "RX:30";
        app().core.Settings_valid = true;
        log.online().stream().calculateRow = [](int) {};
        log.files().File1.setPath(tmp.path());
        // Channel 0 of a frame is its number.
        sim->with([this](boxsim::Box &b) {
            b.frameValues = [this](long) {
                std::vector<uint16_t> v(47, 7);
                v[0] = uint16_t(made++);
                return v;
            };
        });
    }
    // The event loop in steps of `step`, the parse tick every 0.2 s (the program's default).
    void runFor(double seconds, double step) { run(seconds, {step, 0.2, true}); }
    QStringList files() const { return QDir(tmp.path()).entryList({"*.vpj"}, QDir::Files, QDir::Name); }
    QByteArray read(const QString &name) const {
        QFile f(tmp.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The frame numbers of a file's rows, in order.
    std::vector<long> frames(const QString &name) const {
        std::vector<long> out;
        const QByteArray text = read(name);
        const project::ProjectCut cut = project::cutProjectText(QByteArrayView(text));
        for (const QString &line :
             QString::fromLatin1(cut.logData).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            out.push_back(line.section(' ', 0, 0).mid(1).toLong());
        return out;
    }

    long made = 0;
};

TEST_F(RecordingPartWhileAsking, APartEndingWhileASettingsOnlyCommandWaitsIsSavedWhole) {
    struct Line {
        std::string name;
        double period;
        std::vector<int> pieces; // empty: whole frames
    };
    const Line lines[] = {
        {"10 ms frames in pieces of 1-64 bytes", 0.01, {1, 64, 7, 33, 2, 64, 50, 13, 64, 3, 40, 64}},
        {"50 ms frames", 0.05, {}},
    };
    struct Case {
        std::string name;
        const char *keys;
        // Arms the fake that waits for the user, running the event loop meanwhile.
        std::function<void(const std::function<void()> &)> wait;
        // The settings file the command wrote, if any.
        const char *settingsFile;
    };
    const Case cases[] = {
        {"Ctrl+S, its Save As dialog open, then saved", "Ctrl+S",
         [this](const std::function<void()> &meanwhile) {
             fakes->fileDialogs->whileShown = meanwhile;
             fakes->fileDialogs->saveAnswers = {tmp.filePath("tune.vpj")};
         },
         "tune.vpj"},
        {"Ctrl+S, its Save As dialog open, then cancelled", "Ctrl+S",
         [this](const std::function<void()> &meanwhile) { fakes->fileDialogs->whileShown = meanwhile; },
         nullptr},
        {"Ctrl+O, the question before it open, answered No", "Ctrl+O",
         [this](const std::function<void()> &meanwhile) {
             fakes->messages->whileShown = [this, meanwhile] {
                 if (fakes->messages->shown.back().text.startsWith(kSaveQuestion)) meanwhile();
             };
             fakes->messages->answers = {platform::Answer::No};
         },
         nullptr},
    };
    for (const Line &l : lines) {
        for (const Case &c : cases) {
            SCOPED_TRACE(l.name + ", " + c.name);
            QDir(tmp.path()).removeRecursively();
            QDir().mkpath(tmp.path());
            fakes->messages->shown.clear();
            sim->setFramePeriod(l.period);
            sim->setPieceSizes({});
            goOnline();
            log.online().cmd_Start_Recording.click();
            // The part's first 6,000 frames in whole deliveries, its end in the line's pieces.
            runFor(6000 * l.period, 0.1);
            sim->setPieceSizes(l.pieces);
            const double step = l.period / 4;
            bool ran = false;
            c.wait([&] {
                ran = true;
                runFor(600 * l.period, step);
            });
            ASSERT_TRUE(ui::fireShortcut(shell(), QKeySequence(QString::fromLatin1(c.keys))));
            fakes->fileDialogs->whileShown = nullptr;
            fakes->messages->whileShown = nullptr;
            ASSERT_TRUE(ran) << "the command waited for the user";
            runFor(1, step);
            log.online().cmd_Stop_Recording.click();

            QStringList parts = files();
            if (c.settingsFile) {
                ASSERT_TRUE(parts.removeOne(c.settingsFile)) << parts.join("|").toStdString();
                const QByteArray settings = read(c.settingsFile);
                EXPECT_TRUE(settings.contains("[log_dataset]"));
                EXPECT_FALSE(settings.contains("[log_data]"));
            }
            ASSERT_EQ(parts.size(), 2) << parts.join("|").toStdString();
            EXPECT_TRUE(parts[0].endsWith("_001.vpj")) << parts[0].toStdString();
            EXPECT_TRUE(parts[1].endsWith("_002.vpj")) << parts[1].toStdString();
            const std::vector<long> first = frames(parts[0]), next = frames(parts[1]);
            ASSERT_EQ(first.size(), 6401u) << "the part ended while the user was asked holds its rows";
            EXPECT_EQ(first.back() - first.front(), 6400) << "each frame once, in order";
            ASSERT_FALSE(next.empty());
            EXPECT_EQ(next.front(), first.back() + 1) << "the next part starts after them";
            EXPECT_EQ(next.back() - next.front() + 1, long(next.size())) << "and loses none";
            EXPECT_GT(next.size(), size_t(0.9 / l.period)) << "the second after the command is recorded";
            log.online().Stop_ONLINE();
        }
    }
}

} // namespace

#pragma once
// Recording fakes of every platform seam. Message boxes answer from a script and
// never block; dialogs return scripted paths; the clock is real but countable.
#include <QDir>
#include <QImage>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Platform.h"

namespace testing_support {

struct ShownMessage {
    QString text;
    platform::Buttons buttons;
    platform::Icon icon;
    QString title;
    bool modal = true;
};

class FakeMessages final : public platform::MessageBoxes {
public:
    platform::Answer show(const QString &text, platform::Buttons buttons, platform::Icon icon,
                          const QString &title) override;
    void notify(const QString &text, const QString &title) override;

    // Answers handed out in order; when none is left: Ok for Ok boxes, else No/Cancel.
    std::deque<platform::Answer> answers;
    std::vector<ShownMessage> shown;
    // Runs while a modal box is up (the newest of `shown`), as the event loop does under it.
    std::function<void()> whileShown;
    QStringList texts() const;
    bool sawText(const QString &text) const { return texts().contains(text); }
};

class FakeFileDialogs final : public platform::FileDialogs {
public:
    std::optional<QString> openFile(const QString &title, const QString &folder,
                                    const QString &filter) override;
    std::optional<QString> saveFile(const QString &title, const QString &folder, const QString &proposedName,
                                    const QString &filter) override;
    std::deque<std::optional<QString>> openAnswers, saveAnswers; // empty: cancelled
    // Runs while a dialog is up (the newest of `titles`), as the event loop does under it.
    std::function<void()> whileShown;
    QStringList proposedNames;
    QStringList titles;
    QStringList folders, filters;
};

class FakeShell final : public platform::Shell {
public:
    bool open(const QString &target) override {
        opened << target;
        return result;
    }
    QStringList opened;
    bool result = true;
};

class FakeClipboard final : public platform::Clipboard {
public:
    QString text() override { return text_; }
    void setText(const QString &t) override { text_ = t; }
    void setImage(const QImage &i) override { image = i; }
    void clear() override {
        text_.clear();
        image = QImage();
    }
    QImage image;

private:
    QString text_;
};

// Real monotonic time, or simulated time; processEvents runs Qt's events and an optional
// hook, and counts.
class FakeClock final : public platform::Clock {
public:
    FakeClock();
    double monotonicSeconds() override;
    QDateTime now() override { return fixedNow.isValid() ? fixedNow : QDateTime::currentDateTime(); }
    void processEvents() override;
    void sleepMs(int ms) override;
    // Runs the clock `factor` times as fast from now on: for tests in which every wait is
    // meant to run out, never for a wait an answer must beat. No effect on simulated time.
    void setSpeed(double factor);
    // From now on time stands still but for sleepMs and advance, which move it at once.
    void simulate();
    bool simulated() const { return simulated_; }
    void advance(double seconds);
    QDateTime fixedNow;
    std::function<void()> onProcessEvents;
    // Simulated time only: runs after time moved and before events run, so that a
    // simulated device can deliver what is due.
    std::function<void()> onTimeMoved;
    int processEventsCalls = 0;

private:
    qint64 startNs_;
    double base_ = 0;
    double speed_ = 1;
    bool simulated_ = false;
    qint64 simulatedNs_ = 0;
};

class FakeFolders final : public platform::Folders {
public:
    explicit FakeFolders(const QString &root);
    QString programFolder() override { return program; }
    QString documentsFolder() override { return documents; }
    QString userDataFolder() override { return data; }
    QString userProfile() override { return profile; }
    QString program, documents, data, profile;
};

class FakeOs final : public platform::OsInfo {
public:
    platform::OsRecord detect() override { return record; }
    platform::OsRecord record{true, 0, 0, 0, 0, {}, 1, "Linux test"};
};

class FakeAssociation final : public platform::FileAssociation {
public:
    struct Entry {
        QString key, name, value;
    };
    bool setValue(const QString &key, const QString &name, const QString &value) override {
        entries.push_back({key, name, value});
        return result;
    }
    void notifyChanged() override { ++notified; }
    std::vector<Entry> entries;
    int notified = 0;
    bool result = true;
};

// The print dialog: each answer is a PDF file to print to, or cancel (empty). With
// `printerSetUp` false the system has no printer.
class FakePrinting final : public platform::Printing {
public:
    bool hasPrinter() override { return printerSetUp; }
    bool choosePrinter(QPrinter &printer, bool selection) override;
    bool printerSetUp = true;
    std::deque<std::optional<QString>> answers;
    std::vector<bool> selections; // what each call offered
};

// The colour dialog: each answer is the colour chosen, or cancel (empty).
class FakeColors final : public platform::ColorChoice {
public:
    std::optional<QColor> chooseColor(const QColor &) override {
        ++asked;
        if (answers.empty()) return std::nullopt;
        const std::optional<QColor> a = answers.front();
        answers.pop_front();
        return a;
    }
    std::deque<std::optional<QColor>> answers;
    int asked = 0;
};

// Saves reach the disk, unless `result` is set: then every save ends with it and writes nothing.
class FakeSaving final : public platform::FileSaving {
public:
    platform::SaveResult save(const QString &path, const QByteArray &bytes, QString *error) override {
        saved << path;
        if (!result) return platform::saveToDisk(path, bytes, error);
        if (error) *error = QStringLiteral("refused by the test");
        return *result;
    }
    std::optional<platform::SaveResult> result;
    QStringList saved;
};

// The whole set, with typed access to each fake.
struct FakePlatform {
    explicit FakePlatform(const QString &root);
    std::unique_ptr<platform::Platform> release() { return std::move(owned); }

    FakeMessages *messages;
    FakeFileDialogs *fileDialogs;
    FakeShell *shell;
    FakeClipboard *clipboard;
    FakeClock *clock;
    FakeFolders *folders;
    FakeOs *os;
    FakeAssociation *association;
    FakePrinting *printing;
    FakeColors *colors;
    FakeSaving *saving;

private:
    std::unique_ptr<platform::Platform> owned;
};

} // namespace testing_support

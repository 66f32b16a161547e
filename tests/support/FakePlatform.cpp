/*
 * Answers the program's platform calls from queues a test fills, and records what was asked.
 * Dialog and modal box calls record first, then run the test's hook, then take the answer, so a
 * hook can still queue the answer for the box that is up. The clock begins on real time and can
 * switch to simulated time, which moves only through sleepMs and advance. FakePlatform builds the
 * set and keeps plain pointers for the test, while ownership passes on through release().
 */
#include "support/FakePlatform.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPrinter>
#include <QThread>
#include <chrono>

namespace testing_support {

platform::Answer FakeMessages::show(const QString &text, platform::Buttons buttons, platform::Icon icon,
                                    const QString &title) {
    shown.push_back({text, buttons, icon, title, true});
    if (whileShown) whileShown();
    if (!answers.empty()) {
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
    // With no scripted answer left, a question gets the reply that declines or stops, so a test
    // must script its consent.
    switch (buttons) {
    case platform::Buttons::Ok:
        return platform::Answer::Ok;
    case platform::Buttons::YesNo:
    case platform::Buttons::YesNoDefaultNo:
        return platform::Answer::No;
    case platform::Buttons::AbortRetryIgnore:
        return platform::Answer::Abort;
    default:
        return platform::Answer::Cancel;
    }
}

void FakeMessages::notify(const QString &text, const QString &title) {
    // Recorded as not modal: no hook runs and no scripted answer is used up, so the queue stays in
    // step with the modal boxes.
    shown.push_back({text, platform::Buttons::Ok, platform::Icon::Information, title, false});
}

QStringList FakeMessages::texts() const {
    QStringList out;
    for (const auto &m : shown)
        out << m.text;
    return out;
}

namespace {
// An empty queue and a queued empty entry both cancel, but the entry is used up: after {empty,
// "a"} the first call cancels and the second returns "a".
std::optional<QString> take(std::deque<std::optional<QString>> &answers) {
    if (answers.empty() || !answers.front().has_value()) {
        if (!answers.empty()) answers.pop_front();
        return std::nullopt;
    }
    QString path = *answers.front();
    answers.pop_front();
    return path;
}
} // namespace

std::optional<QString> FakeFileDialogs::openFile(const QString &title, const QString &folder,
                                                 const QString &filter) {
    titles << title;
    folders << folder;
    filters << filter;
    if (whileShown) whileShown();
    return take(openAnswers);
}

std::optional<QString> FakeFileDialogs::saveFile(const QString &title, const QString &folder,
                                                 const QString &proposedName, const QString &filter) {
    titles << title;
    folders << folder;
    filters << filter;
    proposedNames << proposedName;
    if (whileShown) whileShown();
    return take(saveAnswers);
}

namespace {
qint64 steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

FakeClock::FakeClock() : startNs_(steadyNs()) {}

double FakeClock::monotonicSeconds() {
    if (simulated_) return simulatedNs_ / 1e9;
    // Real time since the last speed change is scaled and added to the reading at that change:
    // base 10, speed 0.25 and 8 real seconds give 12.
    return base_ + (steadyNs() - startNs_) / 1e9 * speed_;
}

void FakeClock::setSpeed(double factor) {
    // The reading is banked under the old speed before the start and factor change; in another
    // order the time already passed would be rescaled and the clock would jump.
    base_ = monotonicSeconds();
    startNs_ = steadyNs();
    speed_ = factor;
}

void FakeClock::simulate() {
    // Simulated time carries on from the current reading. It must be taken before the flag is set,
    // since monotonicSeconds() would then return the still unset simulated value.
    simulatedNs_ = static_cast<qint64>(monotonicSeconds() * 1e9);
    simulated_ = true;
}

void FakeClock::advance(double seconds) {
    if (!simulated_ || seconds <= 0) return;
    // Time is summed in whole nanoseconds, so many small steps do not drift; the added half rounds
    // to the nearest one instead of cutting off.
    simulatedNs_ += static_cast<qint64>(seconds * 1e9 + 0.5);
    if (onTimeMoved) onTimeMoved();
}

void FakeClock::processEvents() {
    ++processEventsCalls;
    // The hook runs even when time stood still, so that data already due arrives before Qt's
    // events are handled. onProcessEvents comes last and sees their effect.
    if (simulated_ && onTimeMoved) onTimeMoved();
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
    if (onProcessEvents) onProcessEvents();
}

void FakeClock::sleepMs(int ms) {
    if (simulated_)
        advance(ms / 1000.0);
    else
        QThread::msleep(static_cast<unsigned long>(ms));
}

FakeFolders::FakeFolders(const QString &root) {
    QDir r(root);
    // The folders are created up front, because opening a file for writing does not create its
    // parent folder.
    for (const char *sub : {"program", "documents", "data", "home"})
        r.mkpath(sub);
    program = r.filePath("program");
    documents = r.filePath("documents");
    data = r.filePath("data");
    profile = r.filePath("home");
}

FakePlatform::FakePlatform(const QString &root) : owned(std::make_unique<platform::Platform>()) {
    // Each fake's plain pointer is taken before the move, which leaves the local owner null. These
    // pointers hold only as long as the platform keeps that fake.
    auto m = std::make_unique<FakeMessages>();
    messages = m.get();
    owned->messages = std::move(m);
    auto fd = std::make_unique<FakeFileDialogs>();
    fileDialogs = fd.get();
    owned->fileDialogs = std::move(fd);
    auto sh = std::make_unique<FakeShell>();
    shell = sh.get();
    owned->shell = std::move(sh);
    auto cb = std::make_unique<FakeClipboard>();
    clipboard = cb.get();
    owned->clipboard = std::move(cb);
    auto ck = std::make_unique<FakeClock>();
    clock = ck.get();
    owned->clock = std::move(ck);
    auto fo = std::make_unique<FakeFolders>(root);
    folders = fo.get();
    owned->folders = std::move(fo);
    auto os_ = std::make_unique<FakeOs>();
    os = os_.get();
    owned->os = std::move(os_);
    auto as = std::make_unique<FakeAssociation>();
    association = as.get();
    owned->association = std::move(as);
    auto pr = std::make_unique<FakePrinting>();
    printing = pr.get();
    owned->printing = std::move(pr);
    auto co = std::make_unique<FakeColors>();
    colors = co.get();
    owned->colors = std::move(co);
    owned->realTimers = false;
    auto sv = std::make_unique<FakeSaving>();
    saving = sv.get();
    owned->saving = std::move(sv);
}

bool FakePrinting::choosePrinter(QPrinter &printer, bool selection) {
    selections.push_back(selection);
    if (answers.empty() || !answers.front()) {
        if (!answers.empty()) answers.pop_front();
        return false;
    }
    // Output goes to a PDF file at the scripted path, so no real printer is needed.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(*answers.front());
    answers.pop_front();
    return true;
}

} // namespace testing_support

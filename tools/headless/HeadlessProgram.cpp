/*
 * Runs the program's start-up inside the calling process, against platform services that reply at
 * once instead of waiting for a user. The constructor fills the program folder, hands the services
 * to the application context, then loads and shows the main form. HeadlessSeams is the state that
 * caller and services share: the answer calls write to it, message boxes and file dialogs read
 * from it, and shown texts come back through newMessages(). An answer must be set before the click
 * that raises its dialog.
 */
#include "HeadlessProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

#include "app/App.h"
#include "link/PortSource.h"
#include "ui/Form.h"
#include "ui/HandlerScope.h"

namespace headless {

struct HeadlessSeams {
    QStringList shown;
    // Index into `shown` of the first text not yet handed out. Texts are only appended, so it
    // stays valid.
    qsizetype seen = 0;
    std::map<QString, platform::Answer> answers;
    // A path for one dialog each; empty when none was set or a dialog has already taken it.
    std::optional<QString> open, save;
};

namespace {

class ToldMessages final : public platform::MessageBoxes {
public:
    explicit ToldMessages(HeadlessSeams &s) : s_(s) {}
    platform::Answer show(const QString &text, platform::Buttons buttons, platform::Icon,
                          const QString &) override {
        // Recorded before an answer is picked, so boxes with a prepared answer turn up in
        // newMessages() too.
        s_.shown << text;
        // The map is walked in sorted order and the first match wins, so a short prefix beats a
        // longer one that begins with it: with "Save" and "Save as" both set, "Save as new?" gets
        // the answer for "Save". An entry stays in force for later boxes.
        for (const auto &[prefix, answer] : s_.answers)
            if (text.startsWith(prefix)) return answer;
        // With no matching prefix a yes/no question is declined, so a step that needs a yes must
        // be prepared through HeadlessProgram::answer().
        switch (buttons) {
        case platform::Buttons::Ok:
            return platform::Answer::Ok;
        case platform::Buttons::YesNo:
        case platform::Buttons::YesNoDefaultNo:
            return platform::Answer::No;
        default:
            return platform::Answer::Cancel;
        }
    }
    void notify(const QString &text, const QString &) override { s_.shown << text; }

private:
    HeadlessSeams &s_;
};

class ToldDialogs final : public platform::FileDialogs {
public:
    explicit ToldDialogs(HeadlessSeams &s) : s_(s) {}
    std::optional<QString> openFile(const QString &, const QString &, const QString &) override {
        // Takes the path and leaves nothing behind: a second dialog gets no path until
        // answerOpen() is called again.
        return std::exchange(s_.open, std::nullopt);
    }
    std::optional<QString> saveFile(const QString &, const QString &, const QString &,
                                    const QString &) override {
        return std::exchange(s_.save, std::nullopt);
    }

private:
    HeadlessSeams &s_;
};

class NoShell final : public platform::Shell {
public:
    bool open(const QString &) override { return false; }
};

class OwnClipboard final : public platform::Clipboard {
public:
    QString text() override { return text_; }
    void setText(const QString &t) override { text_ = t; }
    void setImage(const QImage &) override {}
    void clear() override { text_.clear(); }

private:
    QString text_;
};

// Time stands still but for the program's own waits, which pass at once; the date is fixed,
// so what the tools write does not depend on when they ran.
class WaitlessClock final : public platform::Clock {
public:
    double monotonicSeconds() override { return seconds_; }
    QDateTime now() override {
        return QDateTime(QDate(2024, 1, 1), QTime(12, 0)).addMSecs(qint64(seconds_ * 1000));
    }
    void processEvents() override { QCoreApplication::processEvents(); }
    // The only place where time advances: after sleepMs(250), monotonicSeconds() has grown by 0.25
    // and, from a fresh start, now() gives 12:00:00.250. A loop that only calls processEvents()
    // sees no time pass.
    void sleepMs(int ms) override { seconds_ += ms / 1000.0; }

private:
    double seconds_ = 0;
};

class FolderOf final : public platform::Folders {
public:
    // `root` is the temporary folder even when the caller names the program folder, so these three
    // never land beside the caller's files.
    FolderOf(const QString &program, const QString &root) : program_(program), root_(root) {
        for (const char *sub : {"documents", "data", "home"})
            QDir(root).mkpath(QString::fromLatin1(sub));
    }
    QString programFolder() override { return program_; }
    QString documentsFolder() override { return root_ + QStringLiteral("/documents"); }
    QString userDataFolder() override { return root_ + QStringLiteral("/data"); }
    QString userProfile() override { return root_ + QStringLiteral("/home"); }

private:
    QString program_, root_;
};

// Keeps relative paths, so from/Basemaps/a.vpj becomes to/Basemaps/a.vpj. Only files are listed,
// so a folder without files is not recreated.
void copyFolder(const QString &from, const QString &to) {
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(source));
        // QFile::copy creates no folders, so the parent must exist first.
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(source, target);
    }
}

class NamedOs final : public platform::OsInfo {
public:
    platform::OsRecord detect() override { return {true, 0, 0, 0, 0, {}, 1, QStringLiteral("Linux")}; }
};

class NoAssociation final : public platform::FileAssociation {
public:
    bool setValue(const QString &, const QString &, const QString &) override { return false; }
    void notifyChanged() override {}
};

class NoPrinter final : public platform::Printing {
public:
    bool hasPrinter() override { return false; }
    bool choosePrinter(QPrinter &, bool) override { return false; }
};

class NoColours final : public platform::ColorChoice {
public:
    std::optional<QColor> chooseColor(const QColor &) override { return std::nullopt; }
};

} // namespace

HeadlessProgram::HeadlessProgram(const QString &distFolder, const QString &programFolder)
    : program_(programFolder.isEmpty() ? folder_.path() + QStringLiteral("/program") : programFolder),
      seams_(std::make_unique<HeadlessSeams>()) {
    // A folder of the caller's is used only when nothing is in it: it goes again at the end.
    if (!programFolder.isEmpty() && QDir(programFolder).exists() && !QDir(programFolder).isEmpty())
        throw std::runtime_error((programFolder + QStringLiteral(" is not empty")).toStdString());
    // Set only after the check above. A throwing constructor runs no destructor either, so a
    // folder with files in it is left as it was.
    ownFolder_ = !programFolder.isEmpty();
    QDir().mkpath(program_);
    copyFolder(distFolder, program_);

    auto p = std::make_unique<platform::Platform>();
    p->messages = std::make_unique<ToldMessages>(*seams_);
    p->fileDialogs = std::make_unique<ToldDialogs>(*seams_);
    p->shell = std::make_unique<NoShell>();
    p->clipboard = std::make_unique<OwnClipboard>();
    p->clock = std::make_unique<WaitlessClock>();
    p->folders = std::make_unique<FolderOf>(program_, folder_.path());
    p->os = std::make_unique<NamedOs>();
    p->association = std::make_unique<NoAssociation>();
    p->printing = std::make_unique<NoPrinter>();
    p->colors = std::make_unique<NoColours>();
    // The context takes ownership of the platform, so the services have to be filled in before
    // this.
    app::App::install(std::make_unique<app::App>(std::move(p)));
    // No port is listed, so no box of this computer is ever reached.
    app::App::get().port.portSource = std::make_unique<boxlink::ListedPortSource>();

    // As the program starts: inside a handler, since the start-up pumps events.
    const ui::HandlerScope starting;
    const mainwin::MainWindowParts parts = mainwin::MainWindowParts::built();
    parts.form().Form_Load();
    parts.form().show();
}

HeadlessProgram::~HeadlessProgram() {
    // The context goes first, while the seams its services refer to and the program folder still
    // exist. The temporary folder is removed later by its own destructor.
    app::App::uninstall();
    if (ownFolder_) QDir(program_).removeRecursively();
}

mainwin::MainWindowParts HeadlessProgram::main() const {
    return mainwin::MainWindowParts::built();
}

QString HeadlessProgram::programFolder() const {
    return program_;
}

void HeadlessProgram::answerOpen(const QString &path) {
    seams_->open = path;
}

void HeadlessProgram::answerSave(const QString &path) {
    seams_->save = path;
}

void HeadlessProgram::answer(const QString &prefix, platform::Answer answer) {
    seams_->answers[prefix] = answer;
}

QStringList HeadlessProgram::newMessages() {
    // The list is kept and only the index moves: after three boxes the first call returns three
    // texts, and after two more the next call returns those two.
    const QStringList fresh = seams_->shown.mid(seams_->seen);
    seams_->seen = seams_->shown.size();
    return fresh;
}

QStringList HeadlessProgram::errorLines() const {
    QFile f(programFolder() + QStringLiteral("/Debug_file.log"));
    // A log that cannot be opened, such as one not yet written, counts as no errors.
    if (!f.open(QIODevice::ReadOnly)) return {};
    // Split first, so that ^ tests the start of each line. The whole log is read on each call, so
    // earlier errors are returned again.
    return QString::fromLatin1(f.readAll())
        .split(QStringLiteral("\r\n"))
        .filter(QRegularExpression(QStringLiteral("^Error in")));
}

} // namespace headless

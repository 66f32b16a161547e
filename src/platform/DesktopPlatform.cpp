/*
 * Implements the platform seams with Qt's dialogs and services, and saves files with direct POSIX
 * calls. makeDesktopPlatform builds one object per seam and hands them over in a Platform; the
 * association also borrows the folders object from it. Most classes are thin adapters that turn
 * Qt's "nothing chosen" values into empty optionals. The two with more to them are the message
 * boxes, where QuestionBox records an escape that show() then reads, and saveToDisk, which writes
 * a temporary file and renames it over the target.
 */
#include "platform/Platform.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <QUrl>

#include "platform/DesktopAssociation.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// Qt takes Escape and the window's close on a Yes/No box for No; a user who closes a
// question has answered neither, and the command stops.
class QuestionBox final : public QMessageBox {
public:
    // escapeCancels is set for the Yes/No sets, which have no Cancel button of their own; other
    // sets keep Qt's handling.
    explicit QuestionBox(bool escapeCancels) : escapeCancels_(escapeCancels) {}
    bool escaped() const { return escaped_; }

protected:
    void keyPressEvent(QKeyEvent *e) override {
        // Returns without calling the base class, which would answer No for this key.
        if (escapeCancels_ && e->matches(QKeySequence::Cancel)) return escape();
        QMessageBox::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent *e) override {
        if (!escapeCancels_) return QMessageBox::closeEvent(e);
        e->accept();
        escape();
    }

private:
    void escape() {
        // The flag carries the outcome, because Rejected is a dialog code and not one of the
        // buttons show() switches on.
        escaped_ = true;
        QDialog::done(QDialog::Rejected);
    }
    bool escapeCancels_;
    bool escaped_ = false;
};

class DesktopMessages final : public MessageBoxes {
public:
    Answer show(const QString &text, Buttons buttons, Icon icon, const QString &title) override {
        QuestionBox box(buttons == Buttons::YesNo || buttons == Buttons::YesNoDefaultNo);
        box.setText(text);
        box.setWindowTitle(title.isEmpty() ? QCoreApplication::applicationName() : title);
        switch (icon) {
        case Icon::Critical:
            box.setIcon(QMessageBox::Critical);
            break;
        case Icon::Question:
            box.setIcon(QMessageBox::Question);
            break;
        case Icon::Exclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case Icon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case Icon::None:
            break;
        }
        QMessageBox::StandardButtons sb;
        switch (buttons) {
        case Buttons::Ok:
            sb = QMessageBox::Ok;
            break;
        case Buttons::OkCancel:
            sb = QMessageBox::Ok | QMessageBox::Cancel;
            break;
        case Buttons::YesNo:
        case Buttons::YesNoDefaultNo:
            sb = QMessageBox::Yes | QMessageBox::No;
            break;
        case Buttons::YesNoCancel:
            sb = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
            break;
        case Buttons::RetryCancel:
            sb = QMessageBox::Retry | QMessageBox::Cancel;
            break;
        case Buttons::AbortRetryIgnore:
            sb = QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
            break;
        }
        box.setStandardButtons(sb);
        if (buttons == Buttons::YesNoDefaultNo) box.setDefaultButton(QMessageBox::No);
        const int clicked = box.exec();
        // Has to be asked before the click code is read: an escaped question has no button to
        // report.
        if (box.escaped()) return Answer::Cancel;
        switch (clicked) {
        case QMessageBox::Ok:
            return Answer::Ok;
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        case QMessageBox::Cancel:
            return Answer::Cancel;
        case QMessageBox::Retry:
            return Answer::Retry;
        case QMessageBox::Abort:
            return Answer::Abort;
        case QMessageBox::Ignore:
            return Answer::Ignore;
        default:
            // Only a box closed without a button lands here.
            return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
        }
    }
    void notify(const QString &text, const QString &title) override {
        // Lives on the heap because show() returns at once and the box outlasts this call;
        // WA_DeleteOnClose frees it when the user closes it.
        auto *box = new QMessageBox(QMessageBox::Information,
                                    title.isEmpty() ? QCoreApplication::applicationName() : title, text);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setModal(false);
        box->show();
    }
};

class DesktopFileDialogs final : public FileDialogs {
public:
    std::optional<QString> openFile(const QString &title, const QString &folder,
                                    const QString &filter) override {
        QString f = QFileDialog::getOpenFileName(nullptr, title, folder, filter);
        // Qt reports a cancelled dialog as an empty name, here and in saveFile.
        if (f.isEmpty()) return std::nullopt;
        return f;
    }
    std::optional<QString> saveFile(const QString &title, const QString &folder, const QString &proposedName,
                                    const QString &filter) override {
        // Joins the two into the starting path: "/home/u" and "a.vpj" open on "/home/u/a.vpj". An
        // absolute proposedName is used as it is and the folder is ignored.
        QString f = QFileDialog::getSaveFileName(nullptr, title, QDir(folder).filePath(proposedName), filter);
        if (f.isEmpty()) return std::nullopt;
        return f;
    }
};

class DesktopColors final : public ColorChoice {
public:
    std::optional<QColor> chooseColor(const QColor &initial) override {
        const QColor c = QColorDialog::getColor(initial);
        // A cancelled dialog returns an invalid colour.
        if (!c.isValid()) return std::nullopt;
        return c;
    }
};

class DesktopShell final : public Shell {
public:
    bool open(const QString &target) override {
        // Only text with "://" is parsed as a URL. Anything else is a file path, and fromLocalFile
        // keeps characters such as "#" part of the name instead of starting a fragment.
        QUrl url = target.contains("://") ? QUrl(target) : QUrl::fromLocalFile(target);
        return QDesktopServices::openUrl(url);
    }
};

class DesktopClipboard final : public Clipboard {
public:
    QString text() override { return QGuiApplication::clipboard()->text(); }
    void setText(const QString &t) override { QGuiApplication::clipboard()->setText(t); }
    void setImage(const QImage &i) override { QGuiApplication::clipboard()->setImage(i); }
    void clear() override { QGuiApplication::clipboard()->clear(); }
};

class DesktopClock final : public Clock {
public:
    // Seconds count from the creation of this object, so only differences between two readings
    // mean anything.
    DesktopClock() { timer_.start(); }
    double monotonicSeconds() override { return timer_.nsecsElapsed() / 1e9; }
    QDateTime now() override { return QDateTime::currentDateTime(); }
    // User input is included, so handlers can run, and call back into the waiting code, before
    // this returns.
    void processEvents() override { QCoreApplication::processEvents(QEventLoop::AllEvents); }
    // ms must not be negative: the unsigned cast would make an enormous wait of it.
    void sleepMs(int ms) override { QThread::msleep(static_cast<unsigned long>(ms)); }

private:
    QElapsedTimer timer_;
};

class DesktopFolders final : public Folders {
public:
    QString programFolder() override { return QCoreApplication::applicationDirPath(); }
    QString programFile() override { return QCoreApplication::applicationFilePath(); }
    QString documentsFolder() override {
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }
    QString userDataFolder() override {
        // The generic location has no application name in it, as the association needs: its mime
        // and applications folders are shared by the whole desktop.
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    }
    QString userProfile() override {
        const QString profile = qEnvironmentVariable("USERPROFILE");
        // An unset and an empty variable are treated alike, and both fall back to the home folder.
        return profile.isEmpty() ? QDir::homePath() : profile;
    }
};

class DesktopOs final : public OsInfo {
public:
    OsRecord detect() override {
        OsRecord r;
        r.ok = true;
        // 0 is the "other" family, so the version fields keep their defaults and systemName
        // carries the description, such as "Linux " followed by the kernel version.
        r.platformId = 0;
        r.systemName = QSysInfo::kernelType() == "linux" ? "Linux " + QSysInfo::kernelVersion()
                                                         : QSysInfo::prettyProductName();
        return r;
    }
};

class DesktopPrinting final : public Printing {
public:
    bool hasPrinter() override { return !QPrinterInfo::availablePrinterNames().isEmpty(); }
    bool choosePrinter(QPrinter &printer, bool selection) override {
        // The dialog works on the caller's printer itself, so accepted settings need no copying
        // back.
        QPrintDialog dialog(&printer);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, selection);
        // Must agree with the option above: the selection can be the starting range only where the
        // dialog offers it.
        dialog.setPrintRange(selection ? QAbstractPrintDialog::Selection : QAbstractPrintDialog::AllPages);
        return dialog.exec() == QDialog::Accepted;
    }
};

class DesktopSaving final : public FileSaving {
public:
    SaveResult save(const QString &path, const QByteArray &bytes, QString *error) override {
        return saveToDisk(path, bytes, error);
    }
};

} // namespace

// Order matters throughout: refuse what cannot be replaced, write the temporary file, flush it,
// close it, then rename. Until the rename the target is untouched, and a failure after the
// temporary file was opened removes that file.
SaveResult saveToDisk(const QString &path, const QByteArray &bytes, QString *error) {
    const QByteArray target = QFile::encodeName(path);
    // Kept in the target's folder because rename() cannot cross file systems. "a.vpj" is written
    // as "a.vpj.saving".
    const QByteArray temp = target + kSavingSuffix;
    // Takes the error number by value, so later library calls that change errno cannot alter the
    // answer. A used-up quota counts as a full disk.
    auto failed = [&](int code) {
        if (error) *error = QString::fromLocal8Bit(std::strerror(code));
        return code == ENOSPC || code == EDQUOT ? SaveResult::DiskFull : SaveResult::Failed;
    };
    struct stat existing {};
    // A failed stat is read as "no file yet"; if the folder is missing, open() below reports it.
    const bool exists = ::stat(target.constData(), &existing) == 0;
    // Without this check a folder would be noticed only at the rename, after all bytes had been
    // written.
    if (exists && S_ISDIR(existing.st_mode)) return failed(EISDIR);
    // A write-protected file stays protected: it is not replaced behind its back.
    if (exists && ::access(target.constData(), W_OK) != 0) return failed(errno);
    // O_TRUNC empties a leftover from a save that was killed. The mode is reduced by the umask,
    // which decides the permissions of a new file.
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return failed(errno);
    int code = 0;
    // The rename puts a new file in the old one's place, so the old permissions are copied first;
    // the mask drops the file-type bits, 0100644 becoming 0644. A failure here does not fail the
    // save.
    if (exists && S_ISREG(existing.st_mode)) (void)::fchmod(fd, existing.st_mode & 07777);
    // write() may take only part: if 4096 of 10000 bytes go, the next round asks for the other
    // 5904. An interrupted call leaves code at 0 and is repeated. Empty input skips the loop and
    // saves an empty file.
    for (qsizetype done = 0; done < bytes.size() && code == 0;) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno != EINTR) code = errno;
        if (n > 0) done += n;
    }
    // Flushed before the rename, or a power loss could leave the target's name on a file whose
    // contents never reached the disk.
    if (code == 0 && ::fsync(fd) != 0) code = errno;
    // Closes after a failed write as well, but keeps the first error.
    if (::close(fd) != 0 && code == 0) code = errno;
    // Replaces the target in one step, so another program opening it finds either the old file or
    // the complete new one.
    if (code == 0 && ::rename(temp.constData(), target.constData()) != 0) code = errno;
    if (code == 0) return SaveResult::Saved;
    ::unlink(temp.constData());
    // Uses the saved code, since unlink() may have set errno itself.
    return failed(code);
}

std::unique_ptr<Platform> makeDesktopPlatform() {
    auto p = std::make_unique<Platform>();
    p->messages = std::make_unique<DesktopMessages>();
    p->fileDialogs = std::make_unique<DesktopFileDialogs>();
    p->shell = std::make_unique<DesktopShell>();
    p->clipboard = std::make_unique<DesktopClipboard>();
    p->clock = std::make_unique<DesktopClock>();
    p->folders = std::make_unique<DesktopFolders>();
    p->os = std::make_unique<DesktopOs>();
    // Needs folders to exist already and keeps a reference to it. Platform declares folders before
    // association, so it is destroyed after it; replacing p->folders later would leave the
    // reference dangling.
    p->association = makeDesktopAssociation(*p->folders);
    p->printing = std::make_unique<DesktopPrinting>();
    p->colors = std::make_unique<DesktopColors>();
    p->saving = std::make_unique<DesktopSaving>();
    p->realTimers = true;
    return p;
}

} // namespace platform

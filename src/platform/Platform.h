#pragma once
// Seams to everything outside the program: dialogs, shell, clipboard, clock, folders,
// operating system and file association. Production implementations talk to Qt and
// the desktop; tests install recording fakes (tests/support) and never block.
#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QPrinter;

namespace platform {

// YesNoDefaultNo: Enter answers No (a question whose Yes loses data).
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore, YesNoDefaultNo };
enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Answer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

// Modal message boxes and questions. The title is empty when the caller gives none.
// Escape or closing the box answers Cancel, also on a Yes/No question: only the buttons
// answer Yes or No.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual Answer show(const QString &text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
                        const QString &title = {}) = 0;
    // A box that does not hold up the caller (notices raised inside a running transfer).
    virtual void notify(const QString &text, const QString &title = {}) = 0;
};

struct FileFilter {
    QString description; // "Project files (*.vpj)"
};

// Common open and save dialogs; an empty optional is a cancelled dialog.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual std::optional<QString> openFile(const QString &title, const QString &folder,
                                            const QString &filter) = 0;
    virtual std::optional<QString> saveFile(const QString &title, const QString &folder,
                                            const QString &proposedName, const QString &filter) = 0;
};

// Opening a document or web page with the desktop's default handler.
class Shell {
public:
    virtual ~Shell() = default;
    virtual bool open(const QString &documentOrUrl) = 0;
};

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual QString text() = 0;
    virtual void setText(const QString &text) = 0;
    virtual void setImage(const QImage &image) = 0;
    virtual void clear() = 0;
};

// Time. Waits are measured on the monotonic clock only: the seconds-since-midnight
// clock jumps at midnight and would end (or never end) a wait.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double monotonicSeconds() = 0;
    virtual QDateTime now() = 0;
    // Runs pending window events (timer ticks, receive events, user input).
    virtual void processEvents() = 0;
    // Gives up the processor for a short while without running events.
    virtual void sleepMs(int ms) = 0;
};

class Folders {
public:
    virtual ~Folders() = default;
    virtual QString programFolder() = 0; // folder of the executable: INI, debug log, defaults
    // The executable itself: what the desktop starts to open a project file.
    virtual QString programFile() { return programFolder() + QStringLiteral("/orvex"); }
    virtual QString documentsFolder() = 0;
    virtual QString userDataFolder() = 0; // freedesktop data home
    virtual QString userProfile() = 0;
};

// What the operating-system detection reports; the caption rule works on this record.
struct OsRecord {
    bool ok = false;
    int platformId = 0; // 1 = 9x family, 2 = NT family, 0 = other
    int major = 0;
    int minor = 0;
    int build = 0;
    QString servicePack;
    int productType = 1; // 1 = workstation, other = server
    QString systemName;  // the system's own name where it is not Windows
};

class OsInfo {
public:
    virtual ~OsInfo() = default;
    virtual OsRecord detect() = 0;
};

// File-type association store: key/name/value triples under the classes root.
class FileAssociation {
public:
    virtual ~FileAssociation() = default;
    virtual bool setValue(const QString &key, const QString &name, const QString &value) = 0;
    virtual void notifyChanged() = 0;
};

// The print dialog: sets up `printer` (device, copies, orientation); false when
// cancelled. Page numbers and printing to a file are not offered; with `selection`
// the range starts on the selection, else on all pages.
class Printing {
public:
    virtual ~Printing() = default;
    // Whether the system has a printer set up (else the dialog lists none).
    virtual bool hasPrinter() = 0;
    virtual bool choosePrinter(QPrinter &printer, bool selection) = 0;
};

// The common colour-choice dialog; an empty optional is a cancelled dialog.
class ColorChoice {
public:
    virtual ~ColorChoice() = default;
    virtual std::optional<QColor> chooseColor(const QColor &initial) = 0;
};

// How a save ended: a disk without room is told apart from every other failure (write
// protection, a missing folder, a path naming a folder).
enum class SaveResult { Saved, DiskFull, Failed };

// Saving whole files. The file is replaced only once its new bytes are complete and on the
// disk, through a temporary file beside it: a failed save leaves an earlier file as it was.
class FileSaving {
public:
    virtual ~FileSaving() = default;
    // `error` (when given) says why a save failed.
    virtual SaveResult save(const QString &path, const QByteArray &bytes, QString *error) = 0;
};

// The disk's own save, which the desktop seam runs. Its new bytes go to the path with this
// ending first; a save killed before it finished leaves them there.
inline constexpr char kSavingSuffix[] = ".saving";
SaveResult saveToDisk(const QString &path, const QByteArray &bytes, QString *error);

// The set of seams one run uses.
struct Platform {
    std::unique_ptr<MessageBoxes> messages;
    std::unique_ptr<FileDialogs> fileDialogs;
    std::unique_ptr<Shell> shell;
    std::unique_ptr<Clipboard> clipboard;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Folders> folders;
    std::unique_ptr<OsInfo> os;
    std::unique_ptr<FileAssociation> association;
    std::unique_ptr<Printing> printing;
    std::unique_ptr<ColorChoice> colors;
    std::unique_ptr<FileSaving> saving;
    // Timers tick from the event loop only in the real program; tests fire them by hand.
    bool realTimers = false;
};

// Production seams (Qt and the desktop).
std::unique_ptr<Platform> makeDesktopPlatform();

// Screen units: the layout is given in twips.
constexpr int kTwipsPerPixel = 15;
inline int twipsToPixels(int twips) {
    return twips / kTwipsPerPixel;
}
inline int pixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

} // namespace platform

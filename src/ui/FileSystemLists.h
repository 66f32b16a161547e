#pragma once
// The three lists of a file browser: drives (on this system the mounted volumes,
// named by their root folders), the folder of a drive, and the files of a folder
// that match a pattern. Changes of drive and folder run their Change handlers like
// any value change; a folder that is not there is refused.
#include <QString>
#include <QStringList>
#include <functional>

#include "ui/Control.h"
#include "ui/MouseEvents.h"
#include "ui/Row.h"

namespace ui {

class DriveListBox : public Control {
public:
    using Control::Control;

    // The root folders of the mounted volumes.
    static QStringList mountedDrives();
    // The root folder of the volume holding `path`.
    static QString driveOf(const QString &path);
    // A drive whose root can be listed.
    static bool reachable(const QString &drive);

    const QString &drive() const { return drive_; }
    // Any text is taken (a user may pick a volume that has gone away); Change runs.
    void setDrive(const QString &d);
    Handler onChange;

protected:
    void attachHandler(const Row &r) override {
        if (r.handler()) onChange = r.handler();
    }

private:
    QString drive_;
};

class DirListBox : public Control {
public:
    using Control::Control;

    const QString &path() const { return path_; }
    // A folder that does not exist fails ("Path not found") and changes nothing.
    void setPath(const QString &p);
    Handler onChange;

protected:
    void attachHandler(const Row &r) override {
        if (r.handler()) onChange = r.handler();
    }

private:
    QString path_;
};

class FileListBox : public Control {
public:
    using Control::Control;

    QString pattern = QStringLiteral("*.*");

    const QString &path() const { return path_; }
    // Lists the folder afresh; a folder that does not exist fails ("Path not found").
    void setPath(const QString &p);
    // Lists the folder's matching files again (by name, case ignored); nothing selected.
    void Refresh();

    const QStringList &items() const { return items_; }
    int listCount() const { return static_cast<int>(items_.size()); }
    int listIndex() const { return listIndex_; }
    // Click runs when the selection changes.
    void setListIndex(int i);
    // The selected file's name (empty when none is selected).
    QString fileName() const { return listIndex_ >= 0 ? items_[listIndex_] : QString(); }

    // The user's double click and key presses on the list.
    void dblClick() {
        if (onDblClick) onDblClick();
    }
    void keyDown(int keyCode) {
        if (onKeyDown) onKeyDown(keyCode);
    }

    Handler onClick;
    Handler onDblClick;
    std::function<void(int keyCode)> onKeyDown;
    // Mouse presses and releases over the list (button, shift, twips).
    MouseEvents mouse;

    // The mouse pointer over the list: the system's, or the icon pointer.
    enum class Pointer { Default, Icon };
    Pointer pointer() const { return pointer_; }
    void setPointer(Pointer p) {
        if (p == pointer_) return;
        pointer_ = p;
        notify();
    }

protected:
    void attachHandler(const Row &r) override {
        if (r.handler()) onClick = r.handler();
    }

private:
    QString path_;
    QStringList items_;
    int listIndex_ = -1;
    Pointer pointer_ = Pointer::Default;
};

} // namespace ui

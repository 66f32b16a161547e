// A file list's mouse pointer reaches the list drawn on screen, and comes back; a user's
// double-click on a file stays one while the pointer its first press set is drawn.
#include <gtest/gtest.h>

#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include "support/QtViews.h"
#include "ui/FileSystemLists.h"
#include "ui/qt/QtViewHost.h"

namespace {

class FileListForm : public ui::Form {
public:
    FileListForm() : ui::Form("FileListForm") {
        move(0, 0, 4000, 3000);
        files.move(150, 150, 2000, 2000);
        add({&files});
    }
    ui::FileListBox files{"files"};
};

class FileListPointer : public testing_support::QtViewsFixture {};

TEST_F(FileListPointer, TheIconPointerShowsOverTheListAndGoesAgain) {
    FileListForm &f = ui::form<FileListForm>();
    f.show();
    ui::qt::flushRedraws();
    auto *list = qobject_cast<QListWidget *>(views->windowOf(f)->widgetOf(f.files));
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->viewport()->testAttribute(Qt::WA_SetCursor));

    f.files.setPointer(ui::FileListBox::Pointer::Icon);
    ui::qt::flushRedraws();
    EXPECT_TRUE(list->viewport()->testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(list->viewport()->cursor().shape(), Qt::DragCopyCursor);

    f.files.setPointer(ui::FileListBox::Pointer::Default);
    ui::qt::flushRedraws();
    EXPECT_FALSE(list->viewport()->testAttribute(Qt::WA_SetCursor));
}

// The window system's entry for a user's mouse press or release at a given time (ms).
void pressOrRelease(QWidget *widget, QPoint at, QEvent::Type type, int timestamp) {
    QWidget *window = widget->window();
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    qt_handleMouseEvent(window->windowHandle(), widget->mapTo(window, at), widget->mapToGlobal(at), held,
                        Qt::LeftButton, type, Qt::NoModifier, timestamp);
}

TEST_F(FileListPointer, ADoubleClickStaysOneWhileThePointerOfItsFirstPressIsDrawn) {
    QTemporaryDir folder;
    for (const char *name : {"run1.vpj", "run2.vpj"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    FileListForm &f = ui::form<FileListForm>();
    // As the log window's list: a press shows the icon pointer.
    f.files.mouse.onMouseDown = [&f](int, int, int, int) {
        f.files.setPointer(ui::FileListBox::Pointer::Icon);
    };
    int doubleClicks = 0;
    f.files.onDblClick = [&doubleClicks] { ++doubleClicks; };
    f.files.setPath(folder.path());
    f.show();
    ui::qt::flushRedraws();
    auto *list = qobject_cast<QListWidget *>(views->windowOf(f)->widgetOf(f.files));
    ASSERT_NE(list, nullptr);
    QWidget *viewport = list->viewport();
    const QPoint at = list->visualItemRect(list->item(1)).center();

    // Two clicks 120 ms apart; the refresh tick draws the pointer in between.
    pressOrRelease(viewport, at, QEvent::MouseButtonPress, 1000);
    pressOrRelease(viewport, at, QEvent::MouseButtonRelease, 1020);
    ui::qt::flushRedraws();
    pressOrRelease(viewport, at, QEvent::MouseButtonPress, 1120);
    pressOrRelease(viewport, at, QEvent::MouseButtonRelease, 1140);

    EXPECT_EQ(doubleClicks, 1);
    EXPECT_EQ(f.files.fileName(), QStringLiteral("run2.vpj"));
    EXPECT_EQ(viewport->cursor().shape(), Qt::DragCopyCursor);
}

} // namespace

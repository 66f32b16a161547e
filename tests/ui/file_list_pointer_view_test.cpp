// A file list's mouse pointer reaches the list drawn on screen, and comes back.
#include <gtest/gtest.h>

#include <QListWidget>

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

} // namespace

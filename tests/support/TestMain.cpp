// Test entry: one QApplication (offscreen) for the whole test program.
#include <QApplication>
#include <gmock/gmock.h>

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication qapp(argc, argv);
    // A text cursor blinks on the real clock: where a test compares the screen with a fresh
    // drawing, a slow machine would catch the two in different phases. It stands still.
    QApplication::setCursorFlashTime(0);
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}

// Orvex: the program starts by loading its main window.
#include <QApplication>

#include "core/Program.h"

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName("Orvex");
    return core::runProgram(qapp);
}

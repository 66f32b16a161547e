// Orvex: the program starts by loading its main window.
#include <QApplication>

#include "app/Program.h"

int main(int argc, char **argv) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName("Orvex");
    return app::runProgram(qapp);
}

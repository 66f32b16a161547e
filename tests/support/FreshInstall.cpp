/*
 * Fills the temporary program folder with the shipped files, starts the main window on them, and
 * reports the errors logged and the messages shown.
 */
#include "support/FreshInstall.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "support/ShippedFolder.h"
#include "ui/Form.h"
#include "ui/HandlerScope.h"

namespace testing_support {

FreshInstallFixture::FreshInstallFixture(BoxLine kind) : LinkFixture(kind) {
    // Runs after the base fixtures have created the folder and before startProgram() can need its
    // files.
    copyShippedFolder(distFolder(), fakes->folders->program);
}

QString FreshInstallFixture::distFolder() {
    return QStringLiteral(ORVEX_DIST_DIR);
}

mainwin::MainWindowParts FreshInstallFixture::startProgram() {
    // As the program starts: inside a handler, since the start-up pumps events.
    const ui::HandlerScope starting;
    const mainwin::MainWindowParts main = mainwin::MainWindowParts::built();
    main.form().Form_Load();
    main.form().show();
    return main;
}

QStringList FreshInstallFixture::errorLines() const {
    return debugLines().filter(QRegularExpression(QStringLiteral("^Error in")));
}

QStringList FreshInstallFixture::newMessages() {
    QStringList texts;
    const auto &shown = fakes->messages->shown;
    // Resumes at the count kept from the last call: after three messages and then two more, the
    // second call returns two. Clearing `shown` in between would make it miss messages.
    for (size_t i = messagesSeen_; i < shown.size(); ++i)
        texts << shown[i].text;
    messagesSeen_ = shown.size();
    return texts;
}

} // namespace testing_support

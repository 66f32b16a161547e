#include "core/HelpLinks.h"

#include <QFileInfo>

#include "core/Context.h"

namespace core {
namespace {

void say(const QString &text) {
    messages().show(text, platform::Buttons::Ok, platform::Icon::Exclamation);
}

} // namespace

QString manualPath() {
    return folders().programFolder() + QStringLiteral("/Manual/RX30_Manual.pdf");
}

void openManual() {
    const QString manual = manualPath();
    if (platform().shell->open(manual)) return;
    // With the manual in its place, what is missing is a PDF viewer; the user can still open
    // the file by hand.
    if (QFileInfo(manual).isFile())
        say(QStringLiteral("No program to show PDF files was found.\r\n\r\nThe manual is ") + manual);
    else
        say(QStringLiteral("Could not open ") + manual);
}

void openWebPage(const QString &host) {
    const QString page = QStringLiteral("http://") + host;
    if (!platform().shell->open(page)) say(QStringLiteral("Could not open ") + page);
}

} // namespace core

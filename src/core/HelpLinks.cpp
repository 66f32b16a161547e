#include "core/HelpLinks.h"

#include "core/Context.h"

namespace core {

QString manualPath() {
    return folders().programFolder() + QStringLiteral("/Manual/RX30_Manual.pdf");
}

void openManual() {
    platform().shell->open(manualPath());
}

void openWebPage(const QString &host) {
    platform().shell->open(QStringLiteral("http://") + host);
}

} // namespace core

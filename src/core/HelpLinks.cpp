#include "core/HelpLinks.h"

#include "core/Context.h"

namespace core {
namespace {

void openOrSay(const QString &target) {
    if (!platform().shell->open(target))
        messages().show(QStringLiteral("Could not open ") + target, platform::Buttons::Ok,
                        platform::Icon::Exclamation);
}

} // namespace

QString manualPath() {
    return folders().programFolder() + QStringLiteral("/Manual/RX30_Manual.pdf");
}

void openManual() {
    openOrSay(manualPath());
}

void openWebPage(const QString &host) {
    openOrSay(QStringLiteral("http://") + host);
}

} // namespace core

#pragma once
// The user manual and the maker's web page, opened by the desktop. Where the desktop
// cannot open them (no viewer or browser, a missing manual) a message says so.
#include <QString>

namespace core {

// The program folder's "/Manual/RX30_Manual.pdf".
QString manualPath();
void openManual();
// "http://" + `host`.
void openWebPage(const QString &host);

} // namespace core

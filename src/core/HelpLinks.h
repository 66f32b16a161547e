#pragma once
// The user manual and the maker's web page, opened by the desktop (the shell's result
// is not looked at: a missing manual shows nothing).
#include <QString>

namespace core {

// The program folder's "/Manual/RX30_Manual.pdf".
QString manualPath();
void openManual();
// "http://" + `host`.
void openWebPage(const QString &host);

} // namespace core

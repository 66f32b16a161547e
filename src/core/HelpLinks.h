#pragma once
// The user manual and the maker's web page, opened by the desktop. Where the desktop
// cannot open them a message says why: no PDF viewer (naming where the manual is), a
// missing manual, no browser.
#include <QString>

namespace core {

// The program folder's "/Manual/RX30_Manual.pdf".
QString manualPath();
void openManual();
// "http://" + `host`.
void openWebPage(const QString &host);

} // namespace core

#pragma once
// Texts from outside (the unit name the box reports, for one) that become part of a
// file name.
#include <QString>

namespace core {

// Every character a file name cannot hold on any of the program's systems (control
// characters and \ / : * ? " < > |) becomes "-"; everything else stays.
QString fileNameSafe(const QString &text);

// A generated name made valid as a file name: each of : / * ? < > | and the double
// quote becomes "-"; "\" and everything else stay (a name may carry its folder).
QString checkFileName(const QString &name);

} // namespace core

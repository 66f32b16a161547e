#pragma once
// The one question before the tuner's unkept settings are lost: at the program's close
// and before a READ, a card read or a file replaces the image.
#include <QString>

namespace image {

// Asked only while the image holds changes neither written to the box nor saved. Yes
// saves them (the settings-only save), No lets them go, Cancel keeps them. True when the
// caller may go on; a cancelled or failed save keeps them too.
bool askToKeepChanges(const QString &question);

// The question before the settings from `source` ("the box", a file's name) replace them.
bool keepChangesBeforeReplacing(const QString &source);

} // namespace image

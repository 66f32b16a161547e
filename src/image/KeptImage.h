#pragma once
// What closing the program would lose: the settings image against the copy the tuner
// keeps outside it (the box, a file). Marks cannot tell: a save keeps them for the next
// WRITE, and the guide's maps are written unmarked.
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "core/ImageSize.h"

namespace image {

// The whole image is kept now: written to the box or saved to a file, or just read or
// opened from one.
void keepImage();
// Bytes first..last reached the box (a write of the changed bytes while online).
void keepBytes(int first, int last);
// The image holds changes neither written to the box nor saved since it was last kept
// (never before it was first kept), unless the user let these very changes go.
bool hasUnkeptChanges();
// The user chose to lose the changes as they stand: not asked about them again.
void giveUpChanges();

// The file the settings were opened from or last saved to, the one file a save of the
// settings alone may write without asking for a name; empty after they came from the
// box, a card or a file that is no save target (a base map, the default settings).
void setSettingsFile(const QString &path);
const QString &settingsFile();
// The settings saved alone to `path`, the file a next save of them writes; the project
// file they were opened from or saved whole into keeps them as its own.
void setSettingsOnlyFile(const QString &path);
// That project file; empty as the settings file is.
const QString &settingsProject();

// What the image is measured against, put back when a replacement is cancelled.
struct KeptMark {
    std::optional<std::array<uint8_t, core::kImageSize>> kept, givenUp;
};
KeptMark keptMark();
void restoreKeptMark(const KeptMark &mark);

} // namespace image

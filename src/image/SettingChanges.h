#pragma once
// The settings the program changes on its own after READ, a card read or an open (the
// full refresh's rules and repairs), named in one line the tuner sees; and those of them
// the box does not hold yet, for the next write to tell.
#include <QString>
#include <cstdint>
#include <span>
#include <vector>

#include "image/ImageState.h"

namespace image {

// The bytes of the program's image that differ from `from` (what the box, the card or the
// file holds), over `from`'s length.
std::vector<SettingChange> changesFrom(std::span<const uint8_t> from);

// "Idle RPM 900 rpm → 1000 rpm; Setting byte 276 12 → 0", the first few and how many more.
QString changesText(const std::vector<SettingChange> &changes);

// The line after READ, a card read or an open that changed settings.
QString programChangesLine(const std::vector<SettingChange> &changes);

// The program's own changes after a replace: the box lacks them until a write.
void setProgramChanges(std::vector<SettingChange> changes);
void forgetProgramChanges();
// Those of bytes first..last, taken out of the list (a write carried them).
std::vector<SettingChange> takeProgramChanges(int first, int last);

} // namespace image

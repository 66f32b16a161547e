#pragma once
// The developer window's write of an image range to the box ("Write ext. data"): the
// block write with its report in the debug window's trace.
#include <QString>
#include <optional>

#include "link/FastWritePlan.h"

namespace boxlink {

// The range two address texts give: whole numbers with 0 <= first <= last <= 2047;
// none otherwise.
std::optional<ByteRange> extDataWriteRange(const QString &firstText, const QString &lastText);

// Writes the program's image (first..last) to the box over the main port, holding Box_write_busy,
// and reports step by step in the developer trace ("Write started ", "Checksum: ",
// "Write finished M " or "Write aborted "). Refused (aborted at once) for a range that
// is no range and while another transfer or logging holds the port. A block the box
// took clears the marks of first..last only. True when the box took the block and is
// known to be connected.
bool Write_ext_data(const QString &firstText, const QString &lastText);

} // namespace boxlink

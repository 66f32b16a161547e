#pragma once
// The block write of a range of the settings image: "b", "W", then address, count,
// checksum and the bytes in one piece, and the box's acknowledgement.
#include <QString>

namespace boxlink {

// How the box answered a written block; only the first character counts.
enum class WriteAck { Written, Rejected, Other, None };
WriteAck judgeWriteAck(const QString &answer);

// Writes the program's image (first..last, as it stands when the write starts) to the
// same addresses of the box. True when the box acknowledged the block ("&"); then every
// mark of 0..1023 is cleared. A range outside the image, or first after last, sends
// nothing and fails. The answers are noted in `trace`; a failed opening replaces what it held.
bool Write_bin(int first, int last, QString &trace);

} // namespace boxlink

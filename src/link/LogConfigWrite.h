#pragma once
// Writing the box's log-configuration memory: per piece "b", "X", the block packet and
// the box's acknowledgement, which may ask for the same piece again.
#include <QString>

namespace boxlink {

enum class LogWriteAck {
    Written,   // "@" anywhere
    WrittenK,  // begins with "&K"
    Rejected,  // "E" anywhere
    SendAgain, // begins with "&" otherwise
    Other,
    None,
};
LogWriteAck judgeLogWriteAck(const QString &answer);

// Sends all 19 pieces; true when every piece was acknowledged. A piece the box rejects
// fails the write but the later pieces still go; no answer to "X", or a sixth request
// for the same piece since the last "@", stops it at once. Each piece's answer is noted
// in `trace`.
bool Write_binX(QString &trace);

} // namespace boxlink

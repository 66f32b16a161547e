#pragma once
// The handshake both block writes share: "b", the opening letter with its six-character
// answer, the packet, and the box's acknowledgement. The image write and the
// log-memory write differ only in the values of their `BlockHandshake`.
#include <QString>
#include <functional>
#include <optional>

#include "core/ErrorScope.h"

namespace boxlink {

struct BlockHandshake {
    // The letter that opens the block.
    QString open{};
    double prefixTimeout = 0;
    // No answer to "b" ends the write; otherwise the answer is not looked at.
    bool prefixRequired = true;
    double openTimeout = 0;
    double ackTimeout = 0;
    int ackLength = 1;
    // The timer text counts from the start of the whole write, not from the packet.
    bool timedFromWriteStart = false;
    // The trace line (before the answer), the timer text and the debug-mode box when
    // "b" or the opening letter is not answered.
    QString noPrefixTrace{}, noPrefixTimer{}, noPrefixBox{};
    QString noOpenTrace{}, noOpenTimer{}, noOpenBox{};
};

// "bW", the block of the settings image.
extern const BlockHandshake kImageBlockHandshake;
// "bX", one piece of the log configuration.
extern const BlockHandshake kLogPieceHandshake;

struct HandshakeBlock {
    // Built once the box has opened the block; a failure there is the error scope's.
    std::function<QString()> packet{};
    // The bytes the timer text names.
    qsizetype count = 0;
    // Leads the failure trace line and box (the piece number of the log memory).
    QString tag{};
    // When the whole write started (clock seconds).
    double writeStart = 0;
};

// Sends one block. The acknowledgement as far as it came in, or none when the box did
// not open the block; then `trace` is only the failure line.
std::optional<QString> sendBlock(const BlockHandshake &handshake, const HandshakeBlock &block, QString &trace,
                                 core::ErrorScope &es);

} // namespace boxlink

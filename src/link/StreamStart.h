#pragma once
// The handshake that switches the box to its binary live stream: a wake-up, "b", "L",
// two "0"s and the channel count as two hexadecimal digits, each waiting for its reply.
#include <QString>

namespace boxlink {

struct StreamStart {
    bool started = false;
    // The step that failed and what the box sent to it.
    QString failure;
};

// Asks the box for a stream of `channels` channels (1..255) over the open port.
StreamStart startStream(int channels);

} // namespace boxlink

/*
 * Walks a fixed table of requests, sending each one only after the one before it succeeded. The
 * first failure ends the handshake and is returned as its label followed by whatever reply was
 * collected.
 */
#include "link/StreamStart.h"

#include "link/Hex.h"
#include "link/Request.h"

namespace boxlink {

StreamStart startStream(int channels) {
    // 47 is 0x2F, so the last two requests carry 2 and then F.
    const QString digits = dec2hex(channels, 2);
    struct Step {
        QString request;
        double timeout;
        int length;
        QString failure;
    };
    const Step steps[] = {
        {QStringLiteral(" "), 0.3, 1, QStringLiteral(" : Received")},
        {QStringLiteral("b"), 0.1, 1, QStringLiteral("b Received: ")},
        {QStringLiteral("L"), 0.1, 2, QStringLiteral("L Received: ")},
        {QStringLiteral("0"), 0.1, 1, QStringLiteral("0 Received: ")},
        {QStringLiteral("0"), 0.1, 4, QStringLiteral("0 Received: ")},
        {digits.left(1), 0.2, 1, "Sent " + digits.left(1) + " Received: "},
        {digits.mid(1, 1), 0.5, 4, "Sent " + digits.mid(1, 1) + " Received: "},
    };
    for (const Step &s : steps) {
        QString reply;
        if (!Send_Wait_Rec(s.request, s.timeout, s.length, reply)) return {false, s.failure + reply};
    }
    return {true, {}};
}

} // namespace boxlink

#pragma once
// The reader of the box's live stream: it owns the received bytes not yet cut, cuts
// whole frames off them, decodes each into the next row of the raw log table and
// reports what it found. A frame still on its way, or the box's text that may still
// be followed by one, waits in the buffer for the next read.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>

#include "link/LogDocument.h"
#include "link/StreamState.h"

namespace core {
class ErrorScope;
}

namespace boxlink {

struct LiveStreamHooks {
    // A note on the stream: a damaged frame, a wrong check value, dropped text.
    std::function<void(const QString &note)> note;
    // The box's own text between two frames (Latin-1, byte for byte).
    std::function<void(const QString &text)> boxText;
    // Text without a frame after it grew too long and its start was dropped.
    std::function<void()> textDropped;
    // Row `row` of the raw table holds a freshly decoded frame.
    std::function<void(int row)> rowDecoded;
    // The recording passed its long-log length; what follows that frame stays pending.
    std::function<void()> longLog;
};

class LiveStreamReader {
public:
    explicit LiveStreamReader(LiveStreamHooks hooks = {});

    void append(QByteArrayView bytes);
    // Cuts what the pending bytes hold and puts each frame into the document's rows. Each
    // report to the hooks runs as a step of `es`; the hooks must not append to or read this
    // reader.
    void read(LogDocument &document, StreamState &stream, core::ErrorScope &es);
    // The bytes the next read starts with.
    QByteArrayView pending() const;
    // Forgets the pending bytes (a new stream).
    void clear();
    // The stream broke (a silence) after the pending bytes: the first frame cut next, which
    // may be one the box was sending when it fell silent, is a row only when its check
    // holds (otherwise it is damage); one the pending bytes begin is the last row before
    // the break, not the first after it.
    void checkFirstFrame();

private:
    void note(const QString &text) const;

    LiveStreamHooks hooks_;
    QByteArray buffer_;
    // Where the pending bytes start in buffer_; the bytes before are read.
    qsizetype offset_ = 0;
    // The pending bytes start with the box's text that followed the last frame.
    bool headIsText_ = false;
    // The next frame cut is the first after a break, and the pending bytes begin it.
    bool checkNext_ = false;
    bool headBeforeBreak_ = false;
};

// Decodes a frame body (channel count, values, check value) into row `row` of `raw`
// (a row outside the table only checks it). What to note about it; null when it fits.
QString decodeStreamRow(QByteArrayView body, logging::LogTable &raw, int row);
// The same check of a frame body, decoded into no row.
QString checkStreamRow(QByteArrayView body);

} // namespace boxlink

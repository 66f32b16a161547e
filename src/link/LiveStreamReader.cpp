#include "link/LiveStreamReader.h"

#include <algorithm>
#include <optional>

#include "core/Context.h"
#include "core/ErrorScope.h"
#include "link/StreamArrivals.h"
#include "link/StreamFrames.h"

namespace boxlink {
namespace {

// Rows counted while not recording; later frames overwrite the last of them.
constexpr int kLiveRows = 100;
constexpr int kLongLogRows = 6400;
// Read bytes are dropped from the buffer's front once they are this many (or half of it).
constexpr qsizetype kCompactAt = 4096;

QString lengthNote(int channels, qsizetype valueBytes) {
    return " Err length (should be 94). RxL:" + QString::number(2 * channels) +
           "  Len(KVInfo):" + QString::number(valueBytes);
}

} // namespace

LiveStreamReader::LiveStreamReader(LiveStreamHooks hooks) : hooks_(std::move(hooks)) {}

void LiveStreamReader::append(QByteArrayView bytes) {
    if (offset_ > 0 && (offset_ >= kCompactAt || 2 * offset_ >= buffer_.size())) {
        buffer_.remove(0, offset_);
        offset_ = 0;
    }
    buffer_.append(bytes);
}

void LiveStreamReader::note(const QString &text) const {
    if (hooks_.note) hooks_.note(text);
}

QByteArrayView LiveStreamReader::pending() const {
    return QByteArrayView(buffer_).sliced(offset_);
}

void LiveStreamReader::clear() {
    buffer_.clear();
    offset_ = 0;
    headIsText_ = false;
    checkNext_ = headBeforeBreak_ = false;
}

void LiveStreamReader::checkFirstFrame() {
    checkNext_ = true;
    const QByteArrayView head = pending();
    headBeforeBreak_ = !headIsText_ && !head.isEmpty() && head[0] == 'P';
}

void LiveStreamReader::read(LogDocument &document, StreamState &stream, core::ErrorScope &es) {
    const auto &session = document.log().session;
    const int channels = session.Log_channel_count > 0 ? session.Log_channel_count : kStreamChannels;
    // The pending bytes in place: the cutter reads them without a copy.
    const QByteArray bytes = QByteArray::fromRawData(buffer_.constData() + offset_, buffer_.size() - offset_);
    FrameCutter cutter(bytes, channels, headIsText_);
    headIsText_ = false;
    bool endsWithFrame = false;
    for (;;) {
        const StreamItem item = cutter.next();
        using Kind = StreamItem::Kind;
        if (item.kind == Kind::End) break;
        endsWithFrame = item.kind == Kind::Frame;
        if (item.kind == Kind::Text) {
            if (hooks_.boxText)
                es.step(
                    [&] { hooks_.boxText(QString::fromLatin1(bytes.constData() + item.at, item.length)); });
            continue;
        }
        // The box's values of a frame it began before a break are older than the break.
        bool beganBeforeBreak = false;
        if (item.kind == Kind::Frame && std::exchange(checkNext_, false)) {
            beganBeforeBreak = std::exchange(headBeforeBreak_, false) && item.at == 0;
            // Joined across a break, a frame whose check fails is not the one the box sent.
            const QString damage = checkStreamRow(QByteArrayView(bytes).sliced(item.at + 2, item.length - 4));
            if (!damage.isNull()) {
                noteLostFrame(stream, item.length);
                es.step([&] { note(damage); });
                continue;
            }
        }
        if (item.kind == Kind::BadFrame) {
            // Skipped without taking a row: a damaged frame must not invent one. The row it
            // cost is noted as a gap of about one frame at the stream's pace.
            noteLostFrame(stream, streamFrameLength(channels));
            const int n = cutter.channelByte(item);
            if (item.length > 0) {
                es.step([&] { note(lengthNote(n, 2 * channels)); });
            } else {
                const qsizetype body = cutter.bodyLengthToDs(item);
                es.step([&] {
                    note(body < 0 ? QStringLiteral(" No DS") : " Wrong DS pos " + QString::number(body));
                });
            }
            continue;
        }

        const bool recorded = stream.Box_Online && stream.Box_Online_Recording;
        bool counted = false;
        if (stream.Box_Online && stream.Recording_paused && !stream.Box_Online_Recording) {
            // Paused after recording: shown live in the row after the log, never saved.
            stream.Online_row_counter = std::min(session.Log_rows + 1, logging::kLogTableRows - 1);
        } else if (recorded || stream.Online_row_counter < kLiveRows) {
            // The table ends at row 6500; the continuation restarts the count long before.
            if (stream.Online_row_counter < logging::kLogTableRows - 1) ++stream.Online_row_counter;
            counted = true;
        }
        // A break before a recorded row is a gap of the log; one before a live row is no one's.
        std::optional<logging::StreamGap> gap;
        if (!beganBeforeBreak) {
            gap =
                closeBreak(stream.Stream_break, stream.Online_row_counter, core::clock().monotonicSeconds());
            if (!recorded) gap.reset();
        }
        es.step([&] {
            const QString text = document.putStreamRow(
                stream.Online_row_counter, QByteArrayView(bytes).sliced(item.at + 2, item.length - 4),
                counted, gap);
            if (!text.isNull()) note(text);
        });
        if (hooks_.rowDecoded) es.step([&] { hooks_.rowDecoded(stream.Online_row_counter); });
        if (stream.Online_row_counter > kLongLogRows) {
            // What follows this frame stays for the continuation to take over.
            offset_ += item.at + item.length;
            headIsText_ = true;
            if (hooks_.longLog) es.step([&] { hooks_.longLog(); });
            return;
        }
    }
    if (cutter.droppedText()) {
        es.step([&] { note(QStringLiteral(" No PS")); });
        if (hooks_.textDropped) es.step([&] { hooks_.textDropped(); });
    }
    // The rest is the end of the bytes: a frame on its way or text.
    const QByteArray rest = cutter.rest();
    Q_ASSERT(bytes.endsWith(rest));
    offset_ += bytes.size() - rest.size();
    // A read that ended right after a frame: what comes next follows that frame.
    headIsText_ = cutter.restIsText() || (endsWithFrame && rest.isEmpty());
}

namespace {

QString decodeStreamCells(QByteArrayView body, double *cells) {
    const FrameCheck check = decodeFrameBody(reinterpret_cast<const uint8_t *>(body.data()), body.size(),
                                             cells, logging::kLogTableColumns);
    if (!check.lengthFits) return lengthNote(check.channels, body.size() - 3);
    if (!check.checkFits())
        return " Err check sum " + QString::number(check.received) + " " + QString::number(check.computed);
    return {};
}

} // namespace

QString decodeStreamRow(QByteArrayView body, logging::LogTable &raw, int row) {
    return decodeStreamCells(body, row >= 0 && row < logging::kLogTableRows ? raw.row(row) : nullptr);
}

QString checkStreamRow(QByteArrayView body) {
    return decodeStreamCells(body, nullptr);
}

} // namespace boxlink

// The log window's side of the live stream: its start handshake, the frame reader and
// the row decoder.
#include "core/Context.h"
#include "link/LinkState.h"
#include "logging/LogState.h"
#include "ui/Env.h"
#include "mainwin/BoostProgMain.h"
#include "core/ErrorScope.h"
#include "link/Hex.h"
#include "link/Request.h"
#include "link/StreamFrames.h"
#include "link/TransferNotes.h"
#include "logwin/KV_Log.h"

namespace logging {
namespace {

using boxlink::kLineBreak;

// Rows counted while not recording; later frames overwrite the last of them.
constexpr int kLiveRows = 100;
constexpr int kLongLogRows = 6400;
const QString kAutotuneText = QStringLiteral("adapt write");

// A note of the stream: the time, the note and a line break, newest on top.
void note(KV_Log &log, const QString &text) {
    log.txt_Debugg.setText(boxlink::timeOfDay() + text + kLineBreak + log.txt_Debugg.text());
    if (core::state().Debug_mode) log.txt_Debugg.setVisible(true);
}

// A debug-mode notice from inside the parse; it must not hold up the stream.
void debugNotice(const QString &text) {
    if (core::state().Debug_mode) core::messages().notify(text);
}

void boxText(KV_Log &log, const QString &text) {
    auto &link = boxlink::state();
    note(log, "DebugData: " + text);
    if (!text.contains(kAutotuneText)) return;
    // Shown without holding up the parse: frames keep arriving meanwhile.
    if (!link.Fuel_verify_mode)
        core::messages().notify(QStringLiteral("RX20/30 has automatically autotuned your tuning."));
    link.Fuel_verify_mode = true;
    ui::form<core::BoostProgMain>().Read_Autotune_cmd.setVisible(true);
}

QString lengthNote(int channels, qsizetype valueBytes) {
    return " Err length (should be 94). RxL:" + QString::number(2 * channels) +
           "  Len(KVInfo):" + QString::number(valueBytes);
}

} // namespace

bool KV_Log::Start_Logging_bin() {
    core::ErrorScope es(QStringLiteral("Start logging bin"));
    logging::state().session.Log_channel_count = boxlink::kStreamChannels;
    const QString digits = boxlink::dec2hex(logging::state().session.Log_channel_count, 2);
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
    QString failure;
    for (const Step &s : steps) {
        QString reply;
        if (!boxlink::Send_Wait_Rec(s.request, s.timeout, s.length, reply)) {
            failure = s.failure + reply;
            break;
        }
    }
    if (failure.isNull()) return true;
    const QString text = "Could not start bin logging, " + failure;
    if (core::state().Debug_mode) core::messages().show(text);
    es.step([&] { boxlink::appendDebugTxt(text + kLineBreak); });
    return false;
}

void KV_Log::KV_Bin_Log_Row_Data_Read() {
    auto &link = boxlink::state();
    auto &session = logging::state().session;
    core::ErrorScope es(QStringLiteral("KV Bin Log Row Data Read"));
    const int channels = session.Log_channel_count > 0 ? session.Log_channel_count : boxlink::kStreamChannels;

    const bool headIsText =
        !Stream_kept_text.isEmpty() && link.Log_receive_buffer.startsWith(Stream_kept_text);
    const QByteArray bytes = link.Log_receive_buffer.toLatin1();
    link.Log_receive_buffer.clear();
    Stream_kept_text.clear();
    Stream_row_text.clear();
    boxlink::FrameCutter cutter(bytes, channels, headIsText);
    for (;;) {
        const boxlink::StreamItem item = cutter.next();
        using Kind = boxlink::StreamItem::Kind;
        if (item.kind == Kind::End) break;
        if (item.kind == Kind::Text) {
            es.step([&] { boxText(*this, QString::fromLatin1(bytes.mid(item.at, item.length))); });
            continue;
        }
        if (item.kind == Kind::BadFrame) {
            // Skipped without taking a row: a damaged frame must not invent one.
            const int n = cutter.channelByte(item);
            if (item.length > 0) {
                es.step([&] { note(*this, lengthNote(n, 2 * channels)); });
            } else {
                const qsizetype body = cutter.bodyLengthToDs(item);
                es.step([&] {
                    note(*this,
                         body < 0 ? QStringLiteral(" No DS") : " Wrong DS pos " + QString::number(body));
                });
            }
            continue;
        }

        Stream_row_text = QString::fromLatin1(bytes.mid(item.at + 2, item.length - 4));
        if ((link.Box_Online && link.Box_Online_Recording) || link.Online_row_counter < kLiveRows) {
            // The table ends at row 6500; the continuation restarts the count long before.
            if (link.Online_row_counter < kLogTableRows - 1) ++link.Online_row_counter;
            session.Log_rows = link.Online_row_counter;
        }
        es.step([&] { Convert_BinLog_to_NormalLog(); });
        es.step([&] {
            if (calculateRow)
                calculateRow(link.Online_row_counter);
            else
                Calculate_Data(link.Online_row_counter);
        });
        if (link.Online_row_counter > kLongLogRows) {
            // What follows this frame stays for the continuation to take over.
            link.Log_receive_buffer = QString::fromLatin1(bytes.mid(item.at + item.length));
            es.step([&] { Fast_Save_Long_Log_File(); });
            return;
        }
    }
    if (cutter.droppedText()) {
        es.step([&] { note(*this, QStringLiteral(" No PS")); });
        debugNotice(QStringLiteral("No start of data in this chunk"));
    }
    // The frame still on its way (or the box's text before it) waits for the next read.
    const QString rest = QString::fromLatin1(cutter.rest());
    if (cutter.restIsText()) Stream_kept_text = rest;
    link.Log_receive_buffer = rest + link.Log_receive_buffer;
}

void KV_Log::Convert_BinLog_to_NormalLog() {
    const QByteArray body = Stream_row_text.toLatin1();
    const int row = boxlink::state().Online_row_counter;
    auto &raw = logging::state().session.LogRawArray;
    double *cells = row >= 0 && row < kLogTableRows ? raw.row(row) : nullptr;
    const boxlink::FrameCheck check = boxlink::decodeFrameBody(
        reinterpret_cast<const uint8_t *>(body.constData()), body.size(), cells, kLogTableColumns);
    if (!check.lengthFits) {
        note(*this, lengthNote(check.channels, body.size() - 3));
        return;
    }
    if (!check.checkFits())
        note(*this,
             " Err check sum " + QString::number(check.received) + " " + QString::number(check.computed));
}

} // namespace logging

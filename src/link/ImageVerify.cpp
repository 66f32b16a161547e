/*
 * Compares the settings image in the box with the program's own. Verify_bR_Settings_Click sets
 * Verify_mode and runs verifyingRead, which opens the port, connects if needed and has
 * readBoxImage fill Receive_image. Only after a complete read does Compare_with_box_image run,
 * since it takes Receive_image as it finds it. It sets the mark of each differing byte to 255 and
 * writes the outcome to the trace. The steps share their data and busy flags through core::app().
 */
#include "link/ImageVerify.h"

#include "core/App.h"
#include "core/BoostProgMain.h"
#include "core/CardImage.h"
#include "core/ErrorScope.h"
#include "link/Checksum.h"
#include "link/ConnectInfo.h"
#include "link/PortControl.h"
#include "link/Request.h"
#include "link/TransferNotes.h"

namespace boxlink {
namespace {

// A lead character, 1024 data bytes, two checksum bytes and "@", which therefore sits at index
// 1027.
constexpr int kBlockReplyLength = 1028;
constexpr int kKilobyte = 1024;
// Datasets above this have a second kilobyte.
constexpr int kOneKilobyteDatasets = 210;
// Compared ranges: 250..255 hold the card and dataset bytes, 1011 on the counters.
constexpr int kFirstGap = 250;
constexpr int kAfterGap = 256;
constexpr int kLastCompared = 1010;

// The fuel-verify window is not built yet: its calls are only reported.
void reportPending(const char *operation) {
    auto &w = core::form<core::BoostProgMain>();
    if (w.entryHook) w.entryHook(QString::fromLatin1(operation));
}

// One image block ("R" or "2") into Receive_image from `first`.
bool readBlock(const QString &command, int first) {
    auto &link = core::app().link;
    QString reply;
    Send_Wait_Rec(QStringLiteral("b"), 0.2, 1, reply);
    if (!Send_Wait_Rec(command, 1.0, kBlockReplyLength, reply)) return false;
    // Also ensures that the indexes used below, up to 1026, lie inside the reply.
    if (reply.lastIndexOf(QLatin1Char('@')) != kBlockReplyLength - 1) return false;
    // The data is stored before its checksum is compared, so a false result can leave
    // Receive_image already overwritten.
    for (int i = 0; i < kKilobyte; ++i)
        link.Receive_image[static_cast<size_t>(first + i)] = static_cast<uint8_t>(reply[1 + i].unicode());
    const long received = reply[kKilobyte + 1].unicode() * 256L + reply[kKilobyte + 2].unicode();
    return received == Calc_Temp_Checksum(first, first + kKilobyte - 1);
}

// The box's image into Receive_image; CardBytes and the marks stay as they are.
bool readBoxImage() {
    if (!readBlock(QStringLiteral("R"), 0)) return false;
    // The second kilobyte fills 1024..2047. The comparison ends at 1010, so this block affects a
    // verify only by failing the read.
    if (core::app().core.Dataset_ID > kOneKilobyteDatasets) return readBlock(QStringLiteral("2"), kKilobyte);
    return true;
}

// READ as VERIFY runs it: the common start and end around the comparison.
void verifyingRead() {
    auto &state = core::app();
    auto &link = state.link;
    if (link.Connection_check_busy) return;
    auto &w = core::form<core::BoostProgMain>();
    core::ErrorScope es(QStringLiteral("Read settings"));

    es.step([&] { w.rs232_text.setText("< Read started " + timeOfDay() + " >"); });
    link.Box_unreachable = false;
    link.Box_read_error = false;
    // Set until the read ends: each of the three ways out below clears it together with
    // Verify_mode, and a new early return must do the same.
    link.Box_read_busy = true;
    es.step([&] { w.Handle_button_enable(false); });
    // Taken before the port is opened, so that the close after the comparison spares a port that
    // was already in use.
    const bool portWasOpen = link.MSComm1.portOpen();
    bool reachable = Control_MSComm(true);
    if (reachable) {
        // Leftover input ahead of a reply would shift its "@" away from the expected index.
        es.step([&] { link.MSComm1.setInBufferCount(0); });
        // The connect attempt reports back through Box_connected, which is why the flag is read
        // again afterwards.
        if (!link.Box_connected) get_connect_info();
        reachable = link.Box_connected;
    }
    if (!reachable) {
        link.Box_read_error = true;
        // Set only when the port or the connection is missing; a block that fails later sets
        // Box_read_error alone.
        link.Box_unreachable = true;
        es.step([&] {
            w.rs232_text.setText("< Failed to open COM" + QString::number(state.core.COM_port) + " >");
        });
        link.Verify_mode = false;
        link.Box_read_busy = false;
        es.step([&] { w.Handle_button_enable(true); });
        es.step([&] { refreshPortList(); });
        return;
    }

    if (!readBoxImage()) {
        link.Box_read_error = true;
        es.step([&] { w.rs232_text.setText(QStringLiteral("< Error in updating >")); });
        link.Verify_mode = false;
        link.Box_read_busy = false;
        es.step([&] { w.Handle_button_enable(true); });
        return;
    }
    // The returned flag is not needed here, as the marks and texts already carry the result.
    es.step([&] { Compare_with_box_image(); });

    if (!portWasOpen) Control_MSComm(false);
    // The views refresh while the marks show what differs from the box.
    es.step([&] { w.Update_All(); });
    es.step([&] { w.Update_Tabs(); });
    es.step([&] { w.Update_All(); });
    core::Clear_Err_Cardbyte();
    link.Verify_mode = false;
    link.Box_read_busy = false;
    es.step([&] { w.Handle_button_enable(true); });
}

} // namespace

// Returns true when a difference was found, not when the images agree.
bool Compare_with_box_image() {
    auto &state = core::app();
    auto &link = state.link;
    auto &image = state.core.CardBytes;
    auto &marks = state.core.CardByte_marks;
    auto &w = core::form<core::BoostProgMain>();
    // During a write the status line and the line per byte are left out, while the summary still
    // goes to the trace.
    const bool quiet = link.Box_write_busy;

    core::Clear_Err_Cardbyte();
    bool mismatch = false;
    QString notes;
    for (int i = 0; i <= kLastCompared; ++i) {
        // Jumps from 250 straight to 256, so 0..249 and 256..1010 are compared, 1005 bytes in all.
        if (i == kFirstGap) i = kAfterGap;
        const auto at = static_cast<size_t>(i);
        if (image[at] == link.Receive_image[at]) continue;
        mismatch = true;
        marks[at] = 255;
        if (!quiet) notes += "Master miss match " + QString::number(i) + kLineBreak;
    }
    notes += (mismatch ? QStringLiteral("Some master miss match") : QStringLiteral("No master miss match")) +
             kLineBreak;
    appendDebugTxt(notes);
    state.clock().processEvents();

    if (mismatch) {
        if (!quiet) {
            w.rs232_text.setText("Verify failed " + timeOfDay());
            appendDebugTxt("Verify finished and failed " + timeOfDay() + kLineBreak);
        }
    } else {
        appendDebugTxt("Verify finished " + timeOfDay() + kLineBreak);
        if (!quiet)
            w.rs232_text.setText(link.Slave_present ? QStringLiteral("Verify finished, M&S ")
                                                    : QStringLiteral("Verify finished, M"));
    }
    return mismatch;
}

void Verify_bR_Settings_Click() {
    auto &link = core::app().link;
    if (link.Connection_check_busy) return;
    auto &w = core::form<core::BoostProgMain>();
    core::ErrorScope es(QStringLiteral("Verify settings click "));

    link.Box_unreachable = false;
    link.Verify_mode = true;
    es.step([&] { w.Handle_button_enable(false); });
    const QString started = "Verify started " + timeOfDay() + kLineBreak;
    // During a write the start line joins the existing trace; otherwise it replaces the trace and
    // the status line is set too.
    if (link.Box_write_busy) {
        es.step([&] { appendDebugTxt(started); });
    } else {
        es.step([&] { w.Debug_txt.setText(started); });
        es.step([&] { w.rs232_text.setText("Verify started " + timeOfDay()); });
        es.step([&] { reportPending(w.Verify_Check.checked() ? "Show_VerifyData" : "KV_Verify_frm.Hide"); });
    }
    es.step([&] { verifyingRead(); });
    // Repeated here because verifyingRead can return at its own poll check without enabling the
    // buttons or resetting Verify_mode.
    es.step([&] { w.Handle_button_enable(true); });
    link.Verify_mode = false;
}

} // namespace boxlink

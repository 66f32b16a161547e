#include "logging/ShownRow.h"

#include "core/ErrorScope.h"
#include "core/Failure.h"
#include "logging/CurrentSignalValue.h"
#include "logging/LiveBars.h"
#include "logging/LiveRows.h"
#include "logging/LogState.h"

namespace logging {
namespace {

// A failed read leaves its member.
void readCurrentValues(LogState &log, int row, core::ErrorScope &es) {
    CurrentSignalValue &now = log.Current_signal_value;
    const LogSession &session = log.session;
    const struct {
        double &member;
        int column;
    } values[] = {{now.RPM, log.Signal_channel_RPM},           {now.AFR, log.Signal_channel_AFR},
                  {now.Throttle, log.Signal_channel_Throttle}, {now.MAP, log.Signal_channel_MAP},
                  {now.Coolant, log.Signal_channel_Coolant},   {now.Aux1, log.Signal_channel_Aux1},
                  {now.Aux2, log.Signal_channel_Aux2},         {now.Ignition, log.Signal_channel_Ign}};
    for (const auto &v : values)
        es.step([&] { v.member = cellNumber(session.LogArray.at(row, v.column)); });
    const struct {
        int16_t &member;
        int column;
    } words[] = {{now.Raw_AFR, log.Signal_channel_AFR},   {now.Raw_Throttle, log.Signal_channel_Throttle},
                 {now.Raw_MAP, log.Signal_channel_MAP},   {now.Raw_Coolant, log.Signal_channel_Coolant},
                 {now.Raw_Aux1, log.Signal_channel_Aux1}, {now.Raw_Aux2, log.Signal_channel_Aux2}};
    for (const auto &w : words)
        es.step([&] { storeRawWord(w.member, session.LogRawArray.at(row, w.column - 1)); });
}

} // namespace

void showLiveRow(int row) {
    if (row == 0) return;
    core::ErrorScope es(QStringLiteral("Show Current Data"));
    // Outside the log tables every read fails: nothing changes.
    if (row < 0 || row >= kLogTableRows) {
        es.record(core::kSubscriptOutOfRange);
        return;
    }
    readCurrentValues(state(), row, es);
    // The main window's panel and cursors, the gauges, the error-code entry and whatever
    // else follows the row.
    liveRows().showRow(row, es);
}

} // namespace logging

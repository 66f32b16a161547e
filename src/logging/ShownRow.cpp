/*
 * Copies one log row into the current values: first the converted numbers from LogArray, then the
 * raw words from LogRawArray. Two local tables pair a reference to each target member with its
 * source column, so the loops write straight into the log state.
 */
#include "logging/ShownRow.h"

#include "core/ErrorScope.h"
#include "logging/CurrentSignalValue.h"
#include "logging/LiveBars.h"
#include "logging/LogState.h"

namespace logging {

void readShownRow(LogState &log, int row, core::ErrorScope &es) {
    CurrentSignalValue &now = log.Current_signal_value;
    const LogSession &session = log.session;
    const struct {
        double &member;
        int column;
    } values[] = {{now.RPM, log.Signal_channel_RPM},           {now.AFR, log.Signal_channel_AFR},
                  {now.Throttle, log.Signal_channel_Throttle}, {now.MAP, log.Signal_channel_MAP},
                  {now.Coolant, log.Signal_channel_Coolant},   {now.Aux1, log.Signal_channel_Aux1},
                  {now.Aux2, log.Signal_channel_Aux2},         {now.Ignition, log.Signal_channel_Ign}};
    // Each value is a step of its own, so one failed read does not take the other values of the
    // row with it.
    for (const auto &v : values)
        es.step([&] { v.member = cellNumber(session.LogArray.at(row, v.column)); });
    const struct {
        int16_t &member;
        int column;
    } words[] = {{now.Raw_AFR, log.Signal_channel_AFR},   {now.Raw_Throttle, log.Signal_channel_Throttle},
                 {now.Raw_MAP, log.Signal_channel_MAP},   {now.Raw_Coolant, log.Signal_channel_Coolant},
                 {now.Raw_Aux1, log.Signal_channel_Aux1}, {now.Raw_Aux2, log.Signal_channel_Aux2}};
    // LogRawArray is indexed by channel, one less than the LogArray column, hence the minus 1.
    for (const auto &w : words)
        es.step([&] { storeRawWord(w.member, session.LogRawArray.at(row, w.column - 1)); });
}

} // namespace logging

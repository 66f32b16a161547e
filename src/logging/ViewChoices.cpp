/*
 * Copies the viewing choices out of a log's tables and writes them back to the same cells, so they
 * can outlast a replacement of the tables' contents between the two calls. Both functions walk the
 * same constants, which keeps each saved value matched to its cell.
 */
#include "logging/ViewChoices.h"

namespace logging {
namespace {

// Scales, recording display, smoothing factors, panels.
constexpr std::array<int, 4> kViewSettingRows{6, 16, 17, 18};
// Only this cell of row 8 is kept; the row's other cells stay as the log has them.
constexpr int kViewGearRow = 8, kViewGearCell = 8;
// Shown, second axis, logged, present.
constexpr int kFirstViewFlag = 4;

} // namespace

ViewChoices keptViewChoices(const LogState &log) {
    ViewChoices kept;
    for (size_t i = 0; i < kViewSettingRows.size(); ++i)
        kept.settingsRows[i] = log.Log_Settings_Tab[size_t(kViewSettingRows[i])];
    kept.gear = log.Log_Settings_Tab[kViewGearRow][kViewGearCell];
    for (size_t c = 0; c < kept.channelFlags.size(); ++c)
        for (size_t f = 0; f < kept.channelFlags[c].size(); ++f)
            kept.channelFlags[c][f] = log.Log_Row_Def[c][kFirstViewFlag + f];
    return kept;
}

void restoreViewChoices(LogState &log, const ViewChoices &kept) {
    for (size_t i = 0; i < kViewSettingRows.size(); ++i)
        log.Log_Settings_Tab[size_t(kViewSettingRows[i])] = kept.settingsRows[i];
    log.Log_Settings_Tab[kViewGearRow][kViewGearCell] = kept.gear;
    for (size_t c = 0; c < kept.channelFlags.size(); ++c)
        for (size_t f = 0; f < kept.channelFlags[c].size(); ++f)
            log.Log_Row_Def[c][kFirstViewFlag + f] = kept.channelFlags[c][f];
}

} // namespace logging

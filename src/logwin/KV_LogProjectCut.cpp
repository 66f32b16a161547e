// Cutting an opened project's text into the section texts and the log rows.
#include "core/Context.h"
#include "logging/LogState.h"
#include "core/ErrorScope.h"
#include "core/Numbers.h"
#include "project/ProjectCutter.h"
#include "logwin/KV_Log.h"
#include "logwin/ProjectHandOff.h"

namespace logging {

namespace {

struct BlockTarget {
    core::CutBlock core::ProjectCut::*block;
    QString LogState::*text;
    bool defaultLayoutWhenMissing;
    const char *missingCloseMessage;
};

// In the order the blocks are cut.
const BlockTarget kTargets[] = {
    {&core::ProjectCut::sensDef, &LogState::Log_sens_def_text, true, "No Log sensor definition in this file"},
    {&core::ProjectCut::rowDef, &LogState::Log_row_def_text, true, "No Log row def in this file"},
    {&core::ProjectCut::readable, &LogState::Readable_settings_read, false,
     "No Readable settings in this file"},
    {&core::ProjectCut::dataset, &LogState::Log_dataset_text, false, "No dataset in this file"},
    {&core::ProjectCut::settings, &LogState::Log_settings_text, true, "No Log settings in this file"},
};

} // namespace

// The log length of n rows at 20 rows a second; no rows is no length.
QString logLengthText(int rows) {
    return core::formatNumber(rows > 0 ? (rows - 1) * 0.05 : 0.0, QStringLiteral("0.00")) +
           QStringLiteral(" s");
}

void KV_Log::KV_Info_Data_File_Test() {
    core::ErrorScope es("KV Info Data File test ");
    auto &log = logging::state();
    auto &session = log.session;
    const core::ProjectCut cut = core::cutProjectText(QByteArrayView(log.Project_file_text));

    for (const BlockTarget &t : kTargets) {
        const core::CutBlock &b = cut.*t.block;
        // Half a block (a truncated copy) is no block. Keeping the previous file's
        // text instead would apply that file's settings again as this file's.
        if (b.state == core::CutBlock::State::Unclosed && core::state().Debug_mode)
            core::messages().show(QString::fromLatin1(t.missingCloseMessage));
        log.*t.text = b.text;
        if (b.state != core::CutBlock::State::Found && t.defaultLayoutWhenMissing)
            es.step([] { handoff::loadDefaultLayout(); });
    }
    sensDefInFile_ = cut.sensDef.state == core::CutBlock::State::Found;
    if (sensDefInFile_ && Default_file_mode) log.Log_sens_def_saved_text = log.Log_sens_def_text;

    session.Log_data_text = cut.logData;
    session.Log_rows = cut.rows;
    if (session.Log_rows > core::kMaxFileRows) {
        session.Log_rows = core::kMaxFileRows;
        session.StopRow = core::kMaxFileRows;
    }
    session.Log_channel_count = cut.channelCount;
    es.step([&] { log.Log_Settings_Tab[3][2] = logLengthText(session.Log_rows); });

    if (!log.Compare_mode) {
        session.StartRow = 1;
        session.StopRow = session.Log_rows;
    } else {
        session.Compare_start_row = 1;
        if (session.Log_rows > session.StopRow) {
            session.StopRow = session.Log_rows;
            session.Compare_stop_row = session.Log_rows;
        } else {
            session.Compare_stop_row = session.StopRow;
            session.Log_rows = session.StopRow;
        }
    }
}

} // namespace logging

/*
 * Turns a project file's bytes into the log state. readText, takeText or repair puts the bytes
 * into Project_file_text, which must be in place before cutSections cuts it into block texts, row
 * data and row counts. A file opened as the log sets the view's row range and the gap notes; one
 * read for comparison is fitted to the range the view already has. What the cut finds amiss goes
 * out through the hooks, and the text functions word it.
 */
#include "project/ProjectReader.h"

#include "core/ErrorScope.h"
#include "core/Numbers.h"
#include "logging/LogTableRules.h"
#include "project/GapNotes.h"
#include "project/ProjectCutter.h"
#include "project/ProjectTextFile.h"

namespace project {

using logging::LogState;
using logging::ProjectTexts;

namespace {

// Ties a block of the cut to the log text it fills, through member pointers, so that one loop in
// cutSections can treat the five blocks alike.
struct BlockTarget {
    project::CutBlock project::ProjectCut::*block;
    QString ProjectTexts::*text;
    bool defaultLayoutWhenMissing;
    const char *missingCloseMessage;
};

// In the order the blocks are cut.
const BlockTarget kTargets[] = {
    {&project::ProjectCut::sensDef, &ProjectTexts::Log_sens_def_text, true,
     "No Log sensor definition in this file"},
    {&project::ProjectCut::rowDef, &ProjectTexts::Log_row_def_text, true, "No Log row def in this file"},
    {&project::ProjectCut::readable, &ProjectTexts::Readable_settings_read, false,
     "No Readable settings in this file"},
    {&project::ProjectCut::dataset, &ProjectTexts::Log_dataset_text, false, "No dataset in this file"},
    {&project::ProjectCut::settings, &ProjectTexts::Log_settings_text, true, "No Log settings in this file"},
};

} // namespace

QString rowsCutShortText(const QString &fileName, int rows) {
    return fileName + " is cut short after log row " + QString::number(rows) + ". Orvex shows the " +
           QString::number(rows) + " rows it holds.";
}

QString pastHeldRowsText(const QString &fileName, int rows) {
    return fileName + " points past its log rows. Orvex shows the " + QString::number(rows) +
           " rows it holds.";
}

QString rowsPastLimitText(const QString &fileName, int rows) {
    return fileName + " holds more than " + QString::number(core::kMaxFileRows) +
           " log rows. Orvex shows the first " + QString::number(rows) + " rows it holds.";
}

QString noRecordingText(const QString &fileName) {
    return fileName + " holds no recording: it has no log rows.";
}

QString leftOutText(const QString &fileName, int rows, const LeftOut &leftOut) {
    const int n = leftOut.damagedNotes;
    const QString notes = n == 1 ? QStringLiteral("1 gap note") : QString::number(n) + " gap notes";
    // A file without a recording has no rows to count, so this message stands alone, even when gap
    // notes were damaged too.
    if (leftOut.noRecording) return noRecordingText(fileName);
    QString lead;
    if (leftOut.cutShort)
        lead = rowsCutShortText(fileName, rows);
    else if (leftOut.pastLimit)
        lead = rowsPastLimitText(fileName, rows);
    else if (leftOut.pastHeldRows)
        lead = pastHeldRowsText(fileName, rows);
    if (n == 0) return lead;
    if (lead.isEmpty())
        return fileName + " holds " + notes + " that cannot be right. Orvex leaves " +
               (n == 1 ? "it" : "them") + " out.";
    // The lead's full stop is chopped so the sentence can run on: with 120 rows and 2 notes it
    // ends "shows the 120 rows it holds and leaves out 2 gap notes that cannot be right."
    return lead.chopped(1) + " and leaves out " + notes + " that cannot be right.";
}

QString logLengthText(int rows) {
    // Rows are 0.05 s apart and the first is at zero, so 201 rows give 10.00 s and a single row
    // gives 0.00 s.
    return core::formatNumber(rows > 0 ? (rows - 1) * 0.05 : 0.0, QStringLiteral("0.00")) +
           QStringLiteral(" s");
}

bool ProjectReader::readText(const QString &path) {
    std::optional<QByteArray> text = project::readTextBytes(path);
    if (!text) return false;
    log_.texts.Project_file_text = std::move(*text);
    return true;
}

void ProjectReader::takeText(QByteArray bytes) {
    log_.texts.Project_file_text = std::move(bytes);
}

qint64 ProjectReader::repair(const QString &path) {
    project::RepairOutcome r = project::repairTextFile(path);
    if (!r.ok) core::fail(r.error);
    log_.texts.Project_file_text = std::move(r.text);
    // Negative when more stop bytes were dropped than line ends added. "A", CR, "B" is 3 bytes and
    // becomes 6, so the result is 3.
    return r.repairedLength - r.foundLength;
}

bool ProjectReader::cutSections(bool defaultFile, const SectionHooks &hooks) {
    core::ErrorScope es("KV Info Data File test ");
    auto &log = log_;
    auto &session = log.session;
    auto &view = view_;
    project::ProjectCut cut = project::cutProjectText(log.texts.Project_file_text);

    for (const BlockTarget &t : kTargets) {
        const project::CutBlock &b = cut.*t.block;
        // Half a block (a truncated copy) is no block. Keeping the previous file's
        // text instead would apply that file's settings again as this file's.
        if (b.state == project::CutBlock::State::Unclosed && hooks.unclosedBlock)
            hooks.unclosedBlock(QString::fromLatin1(t.missingCloseMessage));
        // Assigned whatever the block's state, and before the default layout hook runs, so that
        // the hook's layout is not overwritten by this block's text.
        log.texts.*t.text = b.text;
        if (b.state != project::CutBlock::State::Found && t.defaultLayoutWhenMissing &&
            hooks.loadDefaultLayout)
            es.step([&] { hooks.loadDefaultLayout(); });
    }
    // Taken from the cut and not from the log text, which the default layout may have filled by
    // now.
    const bool sensDefInFile = cut.sensDef.state == project::CutBlock::State::Found;
    if (sensDefInFile && defaultFile) log.texts.Log_sens_def_saved_text = log.texts.Log_sens_def_text;

    if (cut.rowsCutShort && hooks.rowsCutShort) hooks.rowsCutShort(cut.rows);
    session.Log_data_text = std::move(cut.logData);
    session.Log_rows = cut.rows;
    // The limit comes before the length text, the view and the gap notes, because they are worked
    // out from Log_rows.
    if (session.Log_rows > core::kMaxFileRows) {
        session.Log_rows = core::kMaxFileRows;
        view.StopRow = core::kMaxFileRows;
    }
    session.Log_channel_count = cut.channelCount;
    // Must stay ahead of the comparison branch, which can raise Log_rows to the open view's last
    // row; the length shown is that of the file's own rows.
    es.step([&] { log.Log_Settings_Tab[3][2] = logLengthText(session.Log_rows); });

    if (readFor_ == logging::ReadFor::OpenLog) {
        view.StartRow = 1;
        view.StopRow = session.Log_rows;
        GapNotesRead notes = readGapNotes(log.texts.Project_file_text, session.Log_rows);
        session.gaps = std::move(notes.gaps);
        if ((notes.damaged > 0 || notes.pastRows > 0) && hooks.notesLeftOut)
            hooks.notesLeftOut(notes.damaged, notes.pastRows);
        // A settings-only file has its dataset and no rows; a file cut before its rows has neither.
        if (!cut.rowSection && cut.dataset.state != project::CutBlock::State::Found && hooks.noRecording)
            hooks.noRecording();
    } else {
        // The compare log's rows are read as many as it holds, however long the first is.
        session.Compare_data_rows = session.Log_rows;
        // With StopRow at 1000, a compared file of 1500 rows moves both stops to 1500. One of 400
        // rows keeps both at 1000 and raises Log_rows to 1000, while Compare_data_rows still holds
        // the 400 rows really read.
        view.Compare_start_row = logging::compareStartRow(view.StartRow);
        if (session.Log_rows > view.StopRow) {
            view.StopRow = session.Log_rows;
            view.Compare_stop_row = session.Log_rows;
        } else {
            view.Compare_stop_row = view.StopRow;
            session.Log_rows = view.StopRow;
        }
    }
    return sensDefInFile;
}

} // namespace project

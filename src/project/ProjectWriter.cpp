/*
 * Builds the bytes of a project file from the log state and saves them. build collects the block
 * texts and gap notes and hands core::buildProjectFile a callback that supplies the raw rows; save
 * writes the result, and write reduces its outcome to true or false.
 */
#include "project/ProjectWriter.h"

#include <algorithm>
#include <vector>

#include "core/ProjectFileFormat.h"
#include "project/GapNotes.h"

namespace project {
namespace {

// The raw cell as a file field: an empty cell is written as zero.
int32_t fieldValue(double v) {
    // Empty cells and negative values both come out as -1, so they can no longer be told apart.
    if (logging::isEmptyCell(v) || v < 0) return -1;
    // Capped before rounding, so a huge value cannot overflow the integer: 12.5 gives 13 and
    // 250000 gives 99999.
    return static_cast<int32_t>(std::min(v, 99999.0) + 0.5);
}

} // namespace

QByteArray ProjectWriter::build(bool settingsOnly) const {
    const auto &log = log_;
    const int rows = std::clamp(log.session.Log_rows, 0, core::kMaxFileRows);
    const core::ProjectBlocks blocks{log.texts.Log_row_def_text,       log.texts.Log_sens_def_text,
                                     log.texts.Readable_settings_text, log.texts.Log_settings_text,
                                     log.texts.Log_dataset_text,       gapNotesBlock(log.session.gaps, rows)};
    const logging::LogTable &raw = log.session.LogRawArray;
    // One buffer serves all rows; the pointer the callback returns holds a row's values only until
    // the next call.
    std::vector<int32_t> line(core::kFileRowChannels);
    return core::buildProjectFile(blocks, settingsOnly, rows, [&](int r) {
        const double *cells = raw.row(r);
        for (int c = 0; c < core::kFileRowChannels; ++c)
            line[size_t(c)] = fieldValue(cells[c]);
        return line.data();
    });
}

bool ProjectWriter::write(const QString &path, bool settingsOnly) const {
    return save(path, settingsOnly) == platform::SaveResult::Saved;
}

platform::SaveResult ProjectWriter::save(const QString &path, bool settingsOnly) const {
    return core::saveFileReplacing(path, build(settingsOnly));
}

} // namespace project

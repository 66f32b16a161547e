/*
 * Writes a recording's gaps as a text block and reads them back, with both directions sharing the
 * checks on row and seconds. The reader first collects the notes that parse, then marks repeats
 * among them, and only then sorts out rows past the end. A repeated note past the rows therefore
 * counts as damaged, not in pastRows.
 */
#include "project/GapNotes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "project/ProjectCutter.h"

namespace project {
namespace {

const QString kLineKey = QStringLiteral("Log_Gap=");
const QString kTimeFormat = QStringLiteral("hh:mm:ss");

bool inRows(const logging::StreamGap &g, int rows) {
    return g.row >= 1 && g.row <= rows;
}

bool saneSeconds(double s) {
    return std::isfinite(s) && s > 0 && s <= kLongestGapSeconds;
}

// As the block writes them: a gap too short to show in hundredths is the shortest shown.
QString secondsText(double s) {
    // 0.004 would be written as 0.00, which saneSeconds refuses on reading; it becomes 0.01
    // instead.
    return QString::number(std::max(s, 0.01), 'f', 2);
}

// The notes that repeat one before them (same row, time and seconds), marked in `repeated`.
std::vector<bool> repeatedNotes(const std::vector<logging::StreamGap> &notes) {
    // Indexes are sorted instead of the notes, so equal notes become neighbours while the notes
    // keep their file order.
    std::vector<size_t> order(notes.size());
    std::iota(order.begin(), order.end(), size_t(0));
    const auto key = [&](size_t i) {
        const logging::StreamGap &g = notes[i];
        // The index as last key puts the earliest of equal notes first, so that one stays unmarked
        // and the later ones are the repeats.
        return std::tuple(g.row, g.at.msecsSinceStartOfDay(), g.seconds, i);
    };
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return key(a) < key(b); });
    std::vector<bool> repeated(notes.size(), false);
    for (size_t k = 1; k < order.size(); ++k)
        repeated[order[k]] = notes[order[k]] == notes[order[k - 1]];
    return repeated;
}

} // namespace

QString gapNotesBlock(const std::vector<logging::StreamGap> &gaps, int rows) {
    QString lines;
    int n = 0;
    for (const logging::StreamGap &g : gaps) {
        if (!inRows(g, rows) || !g.at.isValid() || !saneSeconds(g.seconds)) continue;
        // n is raised only for gaps that are written, so the numbers run 1, 2, 3 without holes
        // even where a gap was skipped.
        lines += kLineKey + '\t' + QString::number(++n) + '\t' + QString::number(g.row) + '\t' +
                 g.at.toString(kTimeFormat) + '\t' + secondsText(g.seconds) + core::kCrLf;
    }
    if (lines.isEmpty()) return {};
    return kGapNotesSection.open + core::kCrLf + lines + kGapNotesSection.close + core::kCrLf;
}

GapNotesRead readGapNotes(QByteArrayView text, int rows) {
    GapNotesRead read;
    const CutBlock block = cutBlock(text, kGapNotesSection);
    // A missing or unclosed block gives an empty result with no damage counted.
    if (block.state != CutBlock::State::Found) return read;
    std::vector<logging::StreamGap> notes;
    for (const QString &line : block.text.split('\n')) {
        // trimmed removes the CR before the LF. An empty line still splits into one empty field,
        // so f[0] exists.
        const QStringList f = line.trimmed().split('\t');
        if (f[0] != kLineKey) continue;
        bool rowOk = false, secondsOk = false;
        // With fewer than five fields rowOk stays false, and the line counts as damaged below.
        const logging::StreamGap g =
            f.size() < 5 ? logging::StreamGap{}
                         : logging::StreamGap{f[2].toInt(&rowOk), QTime::fromString(f[3], kTimeFormat),
                                              f[4].toDouble(&secondsOk)};
        // Only the lower row limit is tested here; a row past the end is a sound note and is
        // counted apart further down.
        if (rowOk && secondsOk && g.at.isValid() && g.row >= 1 && saneSeconds(g.seconds))
            notes.push_back(g);
        else
            ++read.damaged;
    }
    const std::vector<bool> repeated = repeatedNotes(notes);
    for (size_t i = 0; i < notes.size(); ++i) {
        if (repeated[i])
            ++read.damaged;
        else if (!inRows(notes[i], rows))
            ++read.pastRows;
        else
            read.gaps.push_back(notes[i]);
    }
    // Stable, so several gaps of one row keep their order in the file.
    std::stable_sort(read.gaps.begin(), read.gaps.end(),
                     [](const logging::StreamGap &a, const logging::StreamGap &b) { return a.row < b.row; });
    return read;
}

} // namespace project

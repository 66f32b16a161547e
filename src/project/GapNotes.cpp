#include "project/GapNotes.h"

#include "project/ProjectCutter.h"

namespace project {
namespace {

const QString kLineKey = QStringLiteral("Log_Gap=");
const QString kTimeFormat = QStringLiteral("hh:mm:ss");

bool inRows(const logging::StreamGap &g, int rows) {
    return g.row >= 1 && g.row <= rows;
}

} // namespace

QString gapNotesBlock(const std::vector<logging::StreamGap> &gaps, int rows) {
    QString lines;
    int n = 0;
    for (const logging::StreamGap &g : gaps) {
        if (!inRows(g, rows)) continue;
        lines += kLineKey + '\t' + QString::number(++n) + '\t' + QString::number(g.row) + '\t' +
                 g.at.toString(kTimeFormat) + '\t' + QString::number(g.seconds, 'f', 2) + core::kCrLf;
    }
    if (lines.isEmpty()) return {};
    return kGapNotesSection.open + core::kCrLf + lines + kGapNotesSection.close + core::kCrLf;
}

std::vector<logging::StreamGap> readGapNotes(QByteArrayView text, int rows) {
    std::vector<logging::StreamGap> gaps;
    const CutBlock block = cutBlock(text, kGapNotesSection);
    if (block.state != CutBlock::State::Found) return gaps;
    for (const QString &line : block.text.split('\n')) {
        const QStringList f = line.trimmed().split('\t');
        if (f.size() < 5 || f[0] != kLineKey) continue;
        bool rowOk = false, secondsOk = false;
        const logging::StreamGap g{f[2].toInt(&rowOk), QTime::fromString(f[3], kTimeFormat),
                                   f[4].toDouble(&secondsOk)};
        if (rowOk && secondsOk && g.at.isValid() && g.seconds >= 0 && inRows(g, rows)) gaps.push_back(g);
    }
    return gaps;
}

} // namespace project

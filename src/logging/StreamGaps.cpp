#include "logging/StreamGaps.h"

#include <QStringList>
#include <algorithm>

namespace logging {
namespace {

QString seconds(double s) {
    return QString::number(s, 'f', 2) + " s";
}

QString timeOf(const StreamGap &g) {
    return g.at.toString(QStringLiteral("hh:mm:ss"));
}

} // namespace

QString gapLabelText(const StreamGap &gap) {
    const QString length = seconds(gap.seconds) + " gap";
    return gap.at.isValid() ? length + " at " + timeOf(gap) : length;
}

QString gapsLabelText(const std::vector<StreamGap> &gaps) {
    if (gaps.size() <= 2) {
        QStringList each;
        for (const StreamGap &g : gaps)
            each << gapLabelText(g);
        return each.join(QStringLiteral(", "));
    }
    double sum = 0;
    for (const StreamGap &g : gaps)
        sum += g.seconds;
    QString text = QString::number(gaps.size()) + " gaps";
    if (gaps.front().at.isValid() && gaps.back().at.isValid())
        text += " from " + timeOf(gaps.front()) + " to " + timeOf(gaps.back());
    return text + ", " + seconds(sum) + " in all";
}

std::vector<ui::ChartRowMark> gapMarks(const std::vector<StreamGap> &gaps, int firstRow, int lastRow) {
    std::vector<ui::ChartRowMark> marks;
    for (const StreamGap &g : gaps)
        if (g.row >= firstRow && g.row <= lastRow) marks.push_back({g.row - firstRow + 1, gapLabelText(g)});
    return marks;
}

std::function<QString(const std::vector<ui::ChartRowMark> &)> gapMarksText(std::vector<StreamGap> gaps,
                                                                           int firstRow) {
    return [gaps = std::move(gaps), firstRow](const std::vector<ui::ChartRowMark> &marks) {
        std::vector<StreamGap> named;
        std::vector<bool> taken(gaps.size(), false);
        for (const ui::ChartRowMark &m : marks)
            for (size_t i = 0; i < gaps.size(); ++i)
                if (!taken[i] && gaps[i].row - firstRow + 1 == m.row && m.text == gapLabelText(gaps[i])) {
                    taken[i] = true;
                    named.push_back(gaps[i]);
                    break;
                }
        std::stable_sort(named.begin(), named.end(),
                         [](const StreamGap &a, const StreamGap &b) { return a.row < b.row; });
        return gapsLabelText(named);
    };
}

} // namespace logging

#include "logging/StreamGaps.h"

#include <QStringList>
#include <algorithm>
#include <memory>

namespace logging {
namespace {

QString seconds(double s) {
    return QString::number(s, 'f', 2) + " s";
}

// As QTime's "hh:mm:ss", written by hand: a shared label is named anew at each step of
// a placement over thousands of gaps.
QString timeOf(const StreamGap &g) {
    const int s = g.at.msecsSinceStartOfDay() / 1000;
    const int parts[] = {s / 3600, s / 60 % 60, s % 60};
    QString text(8, u':');
    for (int i = 0; i < 3; ++i) {
        text[3 * i] = QChar(u'0' + parts[i] / 10);
        text[3 * i + 1] = QChar(u'0' + parts[i] % 10);
    }
    return text;
}

bool byRow(const StreamGap &a, const StreamGap &b) {
    return a.row < b.row;
}

// The label of `count` gaps from `first` to `last` that lasted `sum` seconds in all.
QString countedLabelText(size_t count, const StreamGap &first, const StreamGap &last, double sum) {
    QString text = QString::number(count) + " gaps";
    if (first.at.isValid() && last.at.isValid()) text += " from " + timeOf(first) + " to " + timeOf(last);
    return text + ", " + seconds(sum) + " in all";
}

// The gaps after rows firstRow..lastRow, in row order (gaps at one row as they came).
std::vector<StreamGap> gapsInRows(const std::vector<StreamGap> &gaps, int firstRow, int lastRow) {
    std::vector<StreamGap> in;
    std::copy_if(gaps.begin(), gaps.end(), std::back_inserter(in),
                 [&](const StreamGap &g) { return g.row >= firstRow && g.row <= lastRow; });
    if (!std::is_sorted(in.begin(), in.end(), byRow)) std::stable_sort(in.begin(), in.end(), byRow);
    return in;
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
    return countedLabelText(gaps.size(), gaps.front(), gaps.back(), sum);
}

std::vector<ui::ChartRowMark> gapMarks(const std::vector<StreamGap> &gaps, int firstRow, int lastRow) {
    std::vector<ui::ChartRowMark> marks;
    for (const StreamGap &g : gapsInRows(gaps, firstRow, lastRow))
        marks.push_back({g.row - firstRow + 1, gapLabelText(g)});
    return marks;
}

std::function<QString(int first, int last)> gapMarksText(const std::vector<StreamGap> &gaps, int firstRow,
                                                         int lastRow) {
    struct Named {
        std::vector<StreamGap> gaps;
        // The seconds of the gaps before each, summed: any run's sum in one step.
        std::vector<double> before;
    };
    auto named = std::make_shared<Named>();
    named->gaps = gapsInRows(gaps, firstRow, lastRow);
    named->before.reserve(named->gaps.size() + 1);
    double sum = 0;
    named->before.push_back(sum);
    for (const StreamGap &g : named->gaps)
        named->before.push_back(sum += g.seconds);
    return [named](int first, int last) {
        const std::vector<StreamGap> &g = named->gaps;
        first = std::max(first, 0);
        last = std::min(last, int(g.size()) - 1);
        if (first > last) return QString();
        if (last - first < 2) return gapsLabelText({g.begin() + first, g.begin() + last + 1});
        return countedLabelText(size_t(last - first + 1), g[size_t(first)], g[size_t(last)],
                                named->before[size_t(last) + 1] - named->before[size_t(first)]);
    };
}

} // namespace logging

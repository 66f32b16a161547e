#include "ui/qt/FittedText.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

namespace ui::qt {
namespace {

bool fits(const QString &text, const QFont &font, QSize room) {
    const QRect need =
        QFontMetrics(font).boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text);
    return need.width() <= room.width() && need.height() <= room.height();
}

QString withoutTrailingSpaces(QString s) {
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

// As many lines as the room holds, words broken only where one is wider than a line; the
// last line ends in "…" where text is left over.
QString cutToLines(const QString &text, const QFont &font, QSize room) {
    const QFontMetrics fm(font);
    const int lines =
        room.height() < fm.height() ? 1 : 1 + (room.height() - fm.height()) / std::max(1, fm.lineSpacing());
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList shown;
    int rest = 0;
    layout.beginLayout();
    while (int(shown.size()) < lines - 1) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(room.width());
        shown << withoutTrailingSpaces(text.mid(line.textStart(), line.textLength()));
        rest = line.textStart() + line.textLength();
    }
    layout.endLayout();
    if (rest < text.size()) shown << fm.elidedText(text.mid(rest), Qt::ElideRight, room.width());
    return shown.join(QLatin1Char('\n'));
}

} // namespace

FittedText fittedText(const QString &text, const QFont &font, QSize room) {
    if (text.isEmpty() || room.width() <= 0 || room.height() <= 0 || fits(text, font, room))
        return {text, font, false};
    QFont smaller = font;
    for (int pixels = QFontInfo(font).pixelSize() - 1; pixels >= kReadablePixels; --pixels) {
        smaller.setPixelSize(pixels);
        if (fits(text, smaller, room)) return {text, smaller, false};
    }
    // `smaller` is the readable minimum now, or the own type where that was smaller still.
    return {cutToLines(text, smaller, room), smaller, true};
}

} // namespace ui::qt

/*
 * Measures whether a widget's text fits the room the widget gives it, and where that text lies.
 * textMisfit() goes through the widget types, works out the size needed and the room, and lets
 * tooBig() compare them; an empty answer means no misfit. textArea() returns the text's rectangle
 * in the widget's own coordinates. Both give an empty result for types they do not handle.
 */
#include "support/TextFit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <algorithm>

namespace testing_support {
namespace {

// The widest line of `text` and the height of its lines.
QSize linesSize(const QString &text, const QFont &font) {
    // Empty lines count towards the height: "a", a blank line and "b" are three lines high, and a
    // newline at the end adds one more.
    const QFontMetrics fm(font);
    int widest = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines)
        widest = std::max(widest, fm.horizontalAdvance(line));
    return {widest, int(lines.size()) * fm.height()};
}

// An exact fit is enough. A need of 90x16 in a room of 80x20 gives "needs 90x16 px, has 80x20".
// Callers pass 0 for both heights where only the width matters.
QString tooBig(QSize need, QSize room) {
    if (need.width() <= room.width() && need.height() <= room.height()) return {};
    return QStringLiteral("needs %1x%2 px, has %3x%4")
        .arg(need.width())
        .arg(need.height())
        .arg(room.width())
        .arg(room.height());
}

// The indicator and its spacing before a check box's or radio's caption.
int markWidth(QAbstractButton &b) {
    // Whatever is not a radio button is measured as a check box, so callers deal with push buttons
    // before they come here.
    QStyle &style = *b.style();
    if (qobject_cast<QRadioButton *>(&b))
        return style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &b) +
               style.pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &b);
    return style.pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &b) +
           style.pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &b);
}

// Passes the label's own alignment and wrapping, so the rectangle lies where the text is drawn. It
// can reach beyond the label when the text is too big; textArea() cuts it.
QRect labelText(QLabel &l) {
    const QRect room = l.contentsRect();
    const int flags = int(l.alignment()) | (l.wordWrap() ? int(Qt::TextWordWrap) : 0);
    return QFontMetrics(l.font()).boundingRect(room, flags, l.text());
}

} // namespace

QString textMisfit(QWidget &w) {
    if (auto *b = qobject_cast<QPushButton *>(&w)) {
        if (b->text().isEmpty()) return {};
        QSize need = linesSize(b->text(), b->font());
        // The icon is counted as standing above the text: 16 pixels of icon over a line of 14 need
        // 32.
        if (!b->icon().isNull()) need.rheight() += b->iconSize().height() + 2;
        return tooBig(need, {b->width() - 8, b->height()});
    }
    if (auto *c = qobject_cast<QCheckBox *>(&w)) {
        if (c->text().isEmpty()) return {};
        return tooBig(linesSize(c->text(), c->font()), {c->width() - markWidth(*c) - 4, c->height()});
    }
    if (auto *o = qobject_cast<QRadioButton *>(&w)) {
        if (o->text().isEmpty()) return {};
        return tooBig(linesSize(o->text(), o->font()), {o->width() - markWidth(*o) - 4, o->height()});
    }
    if (auto *l = qobject_cast<QLabel *>(&w)) {
        // Font metrics would measure the tags of a rich text as characters, so such a label is
        // passed over.
        if (l->text().isEmpty() || l->hasScaledContents() || l->textFormat() == Qt::RichText) return {};
        const QRect room = l->contentsRect();
        // The great height leaves the text free to wrap downwards, so just the width limits it.
        // The height it then takes is compared with the real room.
        const QRect need = QFontMetrics(l->font()).boundingRect(QRect(0, 0, room.width(), 100000),
                                                                Qt::TextWordWrap, l->text());
        return tooBig(need.size(), room.size());
    }
    if (auto *e = qobject_cast<QLineEdit *>(&w)) {
        // What a box shows must be read whole, a text only shown too (it shows its start and
        // "…" where it is cut); a typed one may be one hover away.
        if (e->text().isEmpty() || (!e->isReadOnly() && e->toolTip() == e->text())) return {};
        const QRect room = e->contentsRect().marginsRemoved(e->textMargins()).adjusted(2, 0, -2, 0);
        return tooBig(linesSize(e->text(), e->font()), room.size());
    }
    // An editable one fails this condition, falls through to the end and counts as fitting.
    if (auto *t = qobject_cast<QPlainTextEdit *>(&w); t && t->isReadOnly()) {
        // A log whose lines do not wrap cuts them at its edge.
        if (t->lineWrapMode() != QPlainTextEdit::NoWrap) return {};
        // Only the width is compared, since the number of lines in a log says nothing about a cut
        // line.
        return tooBig({linesSize(t->toPlainText(), t->font()).width(), 0}, {t->viewport()->width() - 8, 0});
    }
    if (auto *g = qobject_cast<QGroupBox *>(&w)) {
        if (g->title().isEmpty()) return {};
        const QFontMetrics fm(g->font());
        // One average character's width is kept free at each side of the title.
        return tooBig({fm.horizontalAdvance(g->title()), 0}, {g->width() - 2 * fm.averageCharWidth(), 0});
    }
    return {};
}

QRect textArea(QWidget &w) {
    // A face's border may touch its neighbour's: only what lies inside it counts.
    if (qobject_cast<QPushButton *>(&w) || qobject_cast<QLineEdit *>(&w) ||
        qobject_cast<QPlainTextEdit *>(&w))
        return w.rect().adjusted(2, 2, -2, -2);
    // Push buttons have returned above, so this is for check boxes, radio buttons and other
    // buttons measured like them.
    if (auto *b = qobject_cast<QAbstractButton *>(&w)) {
        if (b->text().isEmpty()) return {};
        const QSize text = linesSize(b->text(), b->font());
        // The mark's width, spacing included, also serves as its least height. In a button 30 high
        // with text of 16 and a mark of 20, the area is 20 high and starts at 5.
        const int height = std::min(b->height(), std::max(text.height(), markWidth(*b)));
        const int width = std::min(b->width(), markWidth(*b) + text.width());
        return {0, (b->height() - height) / 2, width, height};
    }
    if (auto *l = qobject_cast<QLabel *>(&w)) {
        if (l->text().isEmpty() || l->textFormat() == Qt::RichText) return {};
        return labelText(*l) & l->rect();
    }
    if (auto *g = qobject_cast<QGroupBox *>(&w)) {
        if (g->title().isEmpty()) return {};
        const QFontMetrics fm(g->font());
        // The title is taken to start one average character in from the left, at the top edge, and
        // is cut to the box.
        return QRect(fm.averageCharWidth(), 0, fm.horizontalAdvance(g->title()), fm.height()) & g->rect();
    }
    return {};
}

} // namespace testing_support

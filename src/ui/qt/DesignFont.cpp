/*
 * Supplies the windows' small font, made from the system's general one, and a delegate for grid
 * cells that leaves everything but the text to the style and then draws the text itself.
 */
#include "ui/qt/DesignFont.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyledItemDelegate>

namespace ui::qt {

QFont designFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kDesignFontPixels);
    const double digit = QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
    // Digits 7 pixels wide give 600 / 7, cut to a stretch of 85 percent; a font with narrower
    // digits is left as it is, never widened.
    if (digit > kDesignDigitPixels) font.setStretch(int(100 * kDesignDigitPixels / digit));
    return font;
}

namespace {

class CellTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        // Taken out before the style draws, or the words would appear twice, once elided within
        // the style's margins.
        opt.text.clear();
        const QWidget *widget = opt.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        // Background, selection and focus as the style draws them; the text here.
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        const QPalette::ColorGroup group =
            opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        const QPalette::ColorRole role =
            opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;
        painter->save();
        // The text is never elided, so the clip keeps a long one out of the next cell; restore()
        // lifts it again.
        painter->setClipRect(opt.rect);
        painter->setFont(opt.font);
        painter->setPen(opt.palette.color(group, role));
        painter->drawText(opt.rect.adjusted(kCellTextMargin, 0, -kCellTextMargin, 0),
                          int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine), text);
        painter->restore();
    }
};

} // namespace

QStyledItemDelegate *newCellTextDelegate(QObject *parent) {
    // Item views do not own their delegates: `parent` is what deletes this one.
    return new CellTextDelegate(parent);
}

} // namespace ui::qt

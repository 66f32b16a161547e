#pragma once
// A legend entry that measures and draws its name only when something it shows changed:
// a hundred entries laid out and drawn as text again at every redraw cost more than the
// curves themselves.
#include <optional>
#include <utility>

#include <QImage>

#include "ui/qt/CustomPlot.h"

namespace ui::qt {

class LegendEntry : public QCPPlottableLegendItem {
public:
    using QCPPlottableLegendItem::QCPPlottableLegendItem;

protected:
    QSize minimumOuterSizeHint() const override;
    // Drawn once into a picture of its cell over the legend's own fill, which is all
    // that lies under it, and then copied: the same pixels as drawing it.
    void draw(QCPPainter *painter) override;

private:
    struct Measure {
        QString name;
        QFont font;
        QSize icon;
        int padding;
        QMargins margins;
        bool operator==(const Measure &) const = default;
    };
    struct Look {
        Measure measure;
        QColor text, fill;
        QPen pen;
        QBrush brush;
        int line;
        QRect outer, inner;
        QPainter::RenderHints hints;
        qreal ratio;
        QPointF shift;
        bool operator==(const Look &) const = default;
    };
    std::optional<Look> look() const;
    Measure measure() const;

    mutable std::optional<std::pair<Measure, QSize>> measured_;
    std::optional<std::pair<Look, QImage>> drawn_;
};

} // namespace ui::qt

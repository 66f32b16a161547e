#include "ui/qt/LegendEntry.h"

namespace ui::qt {

LegendEntry::Measure LegendEntry::measure() const {
    return {mPlottable->name(), getFont(), mParentLegend->iconSize(), mParentLegend->iconTextPadding(),
            mMargins};
}

QSize LegendEntry::minimumOuterSizeHint() const {
    Measure now = measure();
    if (!measured_ || !(measured_->first == now))
        measured_.emplace(std::move(now), QCPPlottableLegendItem::minimumOuterSizeHint());
    return measured_->second;
}

// What the entry's picture depends on; nothing where it cannot stand for the drawing (a
// see-through or selected legend, an icon border reaching past the cell, a graph with
// symbols whose look is not compared here).
std::optional<LegendEntry::Look> LegendEntry::look() const {
    const QBrush fill = mParentLegend->brush();
    const auto *graph = qobject_cast<const QCPGraph *>(mPlottable);
    // Asking the legend what is selected visits every entry: asked only where a click
    // can select it.
    const bool selectable = mParentPlot->interactions().testFlag(QCP::iSelectLegend);
    if (fill.style() != Qt::SolidPattern || fill.color().alpha() != 255 ||
        (selectable && mParentLegend->selectedParts() != QCPLegend::spNone) ||
        getIconBorderPen().style() != Qt::NoPen || !graph || !graph->scatterStyle().isNone())
        return std::nullopt;
    return Look{measure(),
                getTextColor(),
                fill.color(),
                graph->pen(),
                graph->brush(),
                int(graph->lineStyle()),
                {},
                {},
                {},
                1,
                {}};
}

void LegendEntry::draw(QCPPainter *painter) {
    std::optional<Look> now = look();
    QPaintDevice *device = painter->device();
    // The painter's clip is the cell the entry may draw in, set before smoothing shifted
    // the painter half a pixel.
    const QTransform shift = painter->worldTransform();
    const QRect area =
        painter->hasClipping() ? shift.mapRect(painter->clipBoundingRect()).toAlignedRect() : QRect();
    // Inside the legend's border nothing but its fill lies under an entry.
    const int edge = qCeil(mParentLegend->borderPen().widthF()) + 1;
    const QRect filled = mParentLegend->outerRect().adjusted(edge, edge, -edge, -edge);
    if (!now || !device || painter->modes() != QCPPainter::pmDefault || area.isEmpty() ||
        !filled.contains(area) || painter->clipRegion().rectCount() != 1 ||
        painter->worldTransform().type() > QTransform::TxTranslate)
        return QCPPlottableLegendItem::draw(painter);
    now->hints = painter->renderHints();
    now->ratio = device->devicePixelRatioF();
    now->shift = {shift.dx(), shift.dy()};
    // Where it stands is not part of the picture.
    now->outer = QRect({}, area.size());
    now->inner = mRect.translated(-area.topLeft());
    if (!drawn_ || !(drawn_->first == *now)) {
        QImage picture(area.size() * now->ratio, QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(now->ratio);
        picture.setDotsPerMeterX(qRound(device->logicalDpiX() / 0.0254));
        picture.setDotsPerMeterY(qRound(device->logicalDpiY() / 0.0254));
        picture.fill(now->fill);
        {
            QCPPainter own(&picture);
            own.setClipRect(QRect({}, area.size()));
            own.setRenderHints(now->hints);
            own.setAntialiasing(painter->antialiasing());
            own.setWorldTransform(shift * QTransform::fromTranslate(-area.left(), -area.top()));
            QCPPlottableLegendItem::draw(&own);
        }
        drawn_.emplace(std::move(*now), std::move(picture));
    }
    painter->setWorldTransform({});
    painter->drawImage(area.topLeft(), drawn_->second);
    painter->setWorldTransform(shift);
}

} // namespace ui::qt

/*
 * Paints a drawing box's strokes, read from the model at each paint and scaled to the widget's
 * present size. A change of the control reaches the widget through the bind set, which applies the
 * common properties and asks for a repaint. The widget holds the model by reference, so the model
 * must outlive its last paint.
 */
#include "ui/qt/DrawingView.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "ui/DrawingBox.h"

namespace ui::qt {
namespace {

constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;

class DrawingWidget : public QWidget {
public:
    DrawingWidget(DrawingBox &model, QWidget *parent) : QWidget(parent), model_(model) {
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor fore =
            model_.foreColor().isValid() ? model_.foreColor() : palette().color(QPalette::WindowText);
        p.setPen(QPen(fore, 1));
        // A box 1500 units wide on 300 pixels gives 0.2, so x 500 lands at 100. The two factors
        // may differ: a circle then becomes an ellipse.
        const double sx = width() / model_.scaleWidth(), sy = height() / model_.scaleHeight();
        for (const Stroke &s : model_.strokes()) {
            if (s.kind == Stroke::Kind::Line) {
                p.drawLine(QPointF(s.x1 * sx, s.y1 * sy), QPointF(s.x2 * sx, s.y2 * sy));
                continue;
            }
            double span = s.to - s.from;
            // Arcs run counter-clockwise, in radians, and may pass 0: from 5.5 to 0.8 is -4.7,
            // which becomes about 1.58.
            if (span < 0) span += 2 * 3.14159265358979323846;
            const QRectF box((s.x1 - s.r) * sx, (s.y1 - s.r) * sy, 2 * s.r * sx, 2 * s.r * sy);
            QPainterPath path;
            // Without this move arcTo() would join the path's origin to the arc by a straight
            // line.
            path.arcMoveTo(box, s.from * kDegreesPerRadian);
            path.arcTo(box, s.from * kDegreesPerRadian, span * kDegreesPerRadian);
            p.drawPath(path);
        }
    }

private:
    DrawingBox &model_;
};

} // namespace

QWidget *bindDrawingBox(Control &c, QWidget *parent, BindSet &set) {
    auto &m = static_cast<DrawingBox &>(c);
    auto *w = new DrawingWidget(m, parent);
    set.follow(c, w, [&m, w] {
        applyCommon(m, *w);
        w->update();
    });
    return w;
}

} // namespace ui::qt

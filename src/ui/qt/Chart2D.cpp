#include "ui/qt/Chart2D.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Platform.h"

#include "ui/ChartEnvelope.h"
#include "ui/qt/Binders.h"
#include "ui/qt/ChartPointMark.h"
#include "ui/qt/ChartRowMarks.h"
#include "ui/qt/ChartXY.h"
#include "ui/qt/CustomPlot.h"
#include "ui/qt/Hairline.h"
#include "ui/qt/LegendEntry.h"

namespace ui::qt {
namespace {

// The segments of rows appended since the curves were last drawn whole, drawn on a
// layer of their own: a live row draws its own segments over those drawn before on
// that layer's paint buffer, and only the pixels around them are put on the screen.
// A whole redraw clears the buffers, draws those rows with the curves and empties the
// tail.
class LiveTail : public QCPLayerable {
public:
    LiveTail(QCustomPlot &plot, QCPLayer &layer) : QCPLayerable(&plot) { setLayer(&layer); }

    // Adds the point of series `col` (0-based); `from` is the point drawn before it.
    void add(int col, QPointF from, QPointF to) {
        if (size_t(col) >= points_.size()) points_.resize(size_t(col) + 1);
        QVector<QPointF> &p = points_[size_t(col)];
        if (p.isEmpty()) p << from;
        p << to;
    }
    void clear() {
        points_.clear();
        drawn_.clear();
        dirty_ = QRectF();
    }
    // The widget's pixels the segments drawn since the last call may have changed.
    QRect takeDirty() {
        const QRect r =
            dirty_.isNull() ? QRect() : dirty_.toAlignedRect().adjusted(-margin_, -margin_, margin_, margin_);
        dirty_ = QRectF();
        return r;
    }

protected:
    QRect clipRect() const override { return mParentPlot->axisRect()->rect(); }
    void applyDefaultAntialiasingHint(QCPPainter *painter) const override {
        applyAntialiasingHint(painter, mAntialiased, QCP::aePlottables);
    }
    // Each segment not drawn yet, segment by segment as the curves are drawn (fast
    // polylines); an empty cell breaks the line, as it does in the curve.
    void draw(QCPPainter *painter) override {
        QCPAxis &x = *mParentPlot->xAxis;
        drawn_.resize(points_.size(), 0);
        for (size_t col = 0; col < points_.size() && int(col) < mParentPlot->graphCount(); ++col) {
            QCPGraph &graph = *mParentPlot->graph(int(col));
            QCPAxis &y = *graph.valueAxis();
            painter->setPen(graph.pen());
            // A wide or smoothed line reaches past its ends.
            margin_ = std::max(margin_, int(std::ceil(graph.pen().widthF())) + 2);
            const QVector<QPointF> &p = points_[col];
            const auto place = [&](const QPointF &at) {
                return QPointF(x.coordToPixel(at.x()), y.coordToPixel(at.y()));
            };
            for (qsizetype i = std::max<qsizetype>(drawn_[col], 1); i < p.size(); ++i) {
                if (std::isnan(p[i - 1].y()) || std::isnan(p[i].y())) continue;
                const QPointF from = place(p[i - 1]), to = place(p[i]);
                painter->drawLine(from, to);
                dirty_ |= QRectF(from, to).normalized().adjusted(0, 0, 1, 1);
            }
            drawn_[col] = p.size();
        }
    }

private:
    std::vector<QVector<QPointF>> points_;
    // Per series, the points whose segments are on the layer.
    std::vector<qsizetype> drawn_;
    QRectF dirty_;
    int margin_ = 3;
};

// A layer drawn onto its paint buffer as it stands, without the clearing and the whole
// widget's update of QCPLayer::replot.
struct LayerOntoBuffer : QCPLayer {
    static void draw(QCPLayer &layer) { (layer.*&LayerOntoBuffer::drawToPaintBuffer)(); }
};

// A curve's points, given anew in the memory they had: a navigation step hands a hundred
// curves new points, and fresh memory for each costs more than writing them.
class GraphPoints : public QCPGraphDataContainer {
public:
    void assign(const std::vector<EnvelopePoint> &envelope) {
        mPreallocSize = 0;
        mPreallocIteration = 0;
        mData.resize(qsizetype(envelope.size()));
        QCPGraphData *out = mData.data();
        for (const EnvelopePoint &p : envelope)
            *out++ = QCPGraphData(p.row, p.value);
    }
};

// Every curve of the view holds its points in a GraphPoints (newGraph).
void setPoints(QCPGraph &g, const std::vector<EnvelopePoint> &envelope) {
    static_cast<GraphPoints &>(*g.data()).assign(envelope);
}

QCPGraph *newGraph(QCustomPlot &w, QCPAxis *valueAxis, HairlineCanvas *canvas) {
    // The curve's own legend item is never made: taking an item out of the legend lays
    // out every item again, a hundred curves' worth for each curve added.
    const bool listed = w.autoAddPlottableToLegend();
    w.setAutoAddPlottableToLegend(false);
    auto *g = new HairlineGraph(w.xAxis, valueAxis);
    w.setAutoAddPlottableToLegend(listed);
    g->setCanvas(canvas);
    g->setData(QSharedPointer<QCPGraphDataContainer>(new GraphPoints));
    if (listed) w.legend->addItem(new LegendEntry(w.legend, g));
    return g;
}

// A whole redraw on the next pass of the event loop. QCustomPlot's own queued replot
// runs even when a replot in between (a resize draws at once) drew the same: each such
// pass drew every curve twice, the first draw after a window shows among them.
struct QueuedReplot {
    // A whole redraw was asked for and has not run yet.
    bool due = false;
    bool posted = false;

    static void request(QCustomPlot &w, const std::shared_ptr<QueuedReplot> &q) {
        q->due = true;
        if (q->posted) return;
        q->posted = true;
        QMetaObject::invokeMethod(
            &w,
            [&w, q] {
                q->posted = false;
                if (q->due) w.replot();
            },
            Qt::QueuedConnection);
    }
};

// What the view drew last: the model's revision and the rows and curves drawn.
struct Drawn {
    bool any = false;
    unsigned revision = 0;
    int rows = 0;
    int cols = 0;
    // Row labels as ticks, one every `labelStep` rows from row 1; null: the rows' numbers.
    QSharedPointer<QCPAxisTickerText> labels;
    int labelStep = 1;
    QCPLayer *liveLayer = nullptr;
    LiveTail *tail = nullptr;
    std::shared_ptr<QueuedReplot> whole = std::make_shared<QueuedReplot>();
    HairlineCanvas *canvas = nullptr;
    std::unique_ptr<PointMarkItems> point;
    // Drawn as X-Y series last: ticks and legend of its own.
    bool xy = false;
    QCPTextElement *title = nullptr;
    QCPTextElement *footnote = nullptr;
    // The points the curves were given last, and each curve's lowest and highest value
    // among them; null once rows were added to the curves since.
    std::shared_ptr<const Envelopes> points;
    std::vector<std::optional<QCPRange>> spans;
    // The pixel columns the points were taken for.
    int columns = 0;
    RowMarkItems marks;
};

bool hasRowLabels(const Chart &m, int rows) {
    // The chart's own rows always were labelled (an empty label hides the number).
    if (!m.source()) return true;
    for (int r = 1; r <= rows; ++r)
        if (!m.rowLabel(r).isEmpty()) return true;
    return false;
}

// Dense curves (more rows than pixel columns) are drawn as hairlines: a wider pen
// costs many times as much to stroke, and its rows merge on the screen anyway.
// Points of all curves up to which a chart's curves are drawn smoothed.
constexpr qint64 kSmoothPoints = 20000;

QPen penOf(int col, int rows, const QCustomPlot &w, const Chart &m) {
    return QPen(m.shownSeriesColor(col), rows > w.width() ? 1 : 2);
}

// A curve's lowest and highest value, empty cells left out, as the value axis finds it.
std::optional<QCPRange> valueSpan(const std::vector<EnvelopePoint> &envelope) {
    std::optional<QCPRange> span;
    for (const EnvelopePoint &p : envelope) {
        if (std::isnan(p.value)) continue;
        if (!span)
            span.emplace(p.value, p.value);
        else if (p.value < span->lower)
            span->lower = p.value;
        else if (p.value > span->upper)
            span->upper = p.value;
    }
    return span;
}

// What the axis' own rescale finds over the curves on it, read from the points the curves
// were given instead of going through each curve's data again.
void rescaleValues(QCPAxis &axis, const Chart &m, const std::vector<std::optional<QCPRange>> &spans,
                   bool second) {
    if (axis.scaleType() != QCPAxis::stLinear) return axis.rescale();
    std::optional<QCPRange> r;
    for (size_t s = 0; s < spans.size(); ++s) {
        if (m.onSecondAxis(int(s) + 1) != second || !spans[s]) continue;
        if (!r)
            r = spans[s];
        else
            r->expand(*spans[s]);
    }
    if (!r) return;
    // A flat curve keeps the axis' span, centred on it.
    if (!QCPRange::validRange(*r)) {
        const double centre = (r->lower + r->upper) * 0.5, half = axis.range().size() / 2.0;
        r.emplace(centre - half, centre + half);
    }
    axis.setRange(*r);
}

int plotColumns(const QCustomPlot &w) {
    const int inner = w.axisRect()->width();
    return std::max(1, inner > 1 ? inner : w.width());
}

void labelRows(Chart &m, QCustomPlot &w, Drawn &d, int rows) {
    d.labels.reset();
    if (!hasRowLabels(m, rows)) {
        w.xAxis->setTicker(QSharedPointer<QCPAxisTicker>(new QCPAxisTicker));
        return;
    }
    d.labelStep = std::max(1, m.axisX.rowsPerLabel);
    d.labels.reset(new QCPAxisTickerText);
    for (int r = 1; r <= rows; r += d.labelStep)
        d.labels->addTick(r, m.rowLabel(r));
    w.xAxis->setTicker(d.labels);
}

// Hands the curves the points of `columns` pixel columns, unless they hold them already.
void givePoints(const Chart &m, QCustomPlot &w, Drawn &d, int columns) {
    const int rows = m.rowCount(), cols = m.columnCount();
    // Smoothing many long curves costs more than a redraw tick has; their lines are one
    // pixel wide there, where smoothing shows least.
    const qint64 points = qint64(cols) * std::min(rows, 2 * columns);
    w.setNotAntialiasedElements(points > kSmoothPoints ? QCP::aePlottables : QCP::aeNone);
    const std::shared_ptr<const Envelopes> envelopes = sharedEnvelopes(m, columns);
    d.columns = columns;
    // The same points as the curves hold are not handed to them again.
    if (envelopes == d.points && w.graphCount() >= cols) return;
    d.spans.assign(size_t(cols), std::nullopt);
    for (int col = 1; col <= cols; ++col) {
        const std::vector<EnvelopePoint> &envelope = (*envelopes)[size_t(col - 1)];
        d.spans[size_t(col - 1)] = valueSpan(envelope);
        setPoints(*w.graph(col - 1), envelope);
    }
    d.points = envelopes;
}

// Lays the plot out as its next replot will, so the curves' points are taken for the
// plot's real width: a plot not laid out since its window showed, or whose axes'
// labels changed width, has a stale one.
void layOutPlot(QCustomPlot &w) {
    for (auto phase :
         {QCPLayoutElement::upPreparation, QCPLayoutElement::upMargins, QCPLayoutElement::upLayout})
        w.plotLayout()->update(phase);
}

void drawAll(Chart &m, QCustomPlot &w, Drawn &d) {
    const int rows = m.rowCount(), cols = m.columnCount();
    if (d.xy) {
        w.clearPlottables();
        w.yAxis->setTicker(QSharedPointer<QCPAxisTicker>(new QCPAxisTicker));
        if (w.legend->layout()) w.legend->layout()->take(w.legend);
        w.plotLayout()->simplify();
        w.axisRect()->insetLayout()->addElement(w.legend, Qt::AlignRight | Qt::AlignTop);
        w.legend->setVisible(true);
        d.xy = false;
    }
    // The curves drawn before are kept and given their new points: taking a curve out
    // re-lays the legend, so replacing a hundred curves would cost more than drawing them.
    while (w.graphCount() > cols)
        w.removeGraph(w.graphCount() - 1);
    bool second = false, named = false;
    for (int col = 1; col <= cols; ++col) {
        const bool right = m.onSecondAxis(col);
        second = second || right;
        named = named || !m.columnLabel(col).isEmpty();
        QCPAxis *valueAxis = right ? w.yAxis2 : w.yAxis;
        QCPGraph *g = col <= w.graphCount() ? w.graph(col - 1) : newGraph(w, valueAxis, d.canvas);
        g->setValueAxis(valueAxis);
        g->setSelection(QCPDataSelection());
        g->setName(m.columnLabel(col));
        g->setPen(penOf(col, rows, w, m));
    }
    // The value axes' spans are the same at any plot width: every pixel column keeps its
    // rows' extremes.
    givePoints(m, w, d, plotColumns(w));
    // A legend of unnamed curves is an empty box over the plot; a 3-D chart drawn flat has
    // none either, as its surface has none, and a curve per load row would bury the plot.
    const bool flat3D =
        m.kind == Chart::Kind::Area3D || m.kind == Chart::Kind::Surface3D || m.kind == Chart::Kind::Line3D;
    w.legend->setVisible(named && !flat3D);
    labelRows(m, w, d, rows);
    w.xAxis->setLabel(m.axisX.title);
    w.yAxis->setLabel(m.axisY.title);
    if (m.rowsFillPlot && rows > 1)
        w.xAxis->setRange(1, rows);
    else
        w.xAxis->setRange(0.5, std::max(1, rows) + 0.5);
    if (m.axisY.autoScale)
        rescaleValues(*w.yAxis, m, d.spans, false);
    else
        w.yAxis->setRange(m.axisY.minimum, m.axisY.maximum);
    w.yAxis2->setVisible(second);
    if (second) {
        w.yAxis2->setLabel(m.axisY2.title);
        if (m.axisY2.autoScale)
            rescaleValues(*w.yAxis2, m, d.spans, true);
        else
            w.yAxis2->setRange(m.axisY2.minimum, m.axisY2.maximum);
    }
    d.rows = rows;
    d.marks.show(m.rowMarks(), m.rowMarksText, w);
    layOutPlot(w);
    if (d.columns != plotColumns(w)) givePoints(m, w, d, plotColumns(w));
}

// Adds the rows beyond those drawn to the curves, leaving the drawn points alone.
// True when the curves must be drawn whole (the scales or pens changed); otherwise
// the new segments are on the live tail.
bool drawAppended(Chart &m, QCustomPlot &w, Drawn &d) {
    const int rows = m.rowCount(), cols = m.columnCount();
    bool whole = false;
    d.points.reset();
    for (int r = d.rows + 1; r <= rows; ++r) {
        for (int col = 1; col <= cols; ++col) {
            QCPGraph &g = *w.graph(col - 1);
            const double v = m.data(r, col);
            const double before = g.data()->isEmpty() ? v : (g.data()->constEnd() - 1)->value;
            g.addData(r, v);
            d.tail->add(col - 1, QPointF(r - 1, before), QPointF(r, v));
            if (!std::isnan(v) && !g.valueAxis()->range().contains(v)) whole = true;
        }
        if (d.labels && (r - 1) % d.labelStep == 0) d.labels->addTick(r, m.rowLabel(r));
    }
    if (penOf(1, rows, w, m) != penOf(1, d.rows, w, m)) {
        whole = true;
        for (int col = 1; col <= cols; ++col)
            w.graph(col - 1)->setPen(penOf(col, rows, w, m));
    }
    // A live chart keeps room on its right, so that most rows only add their segments.
    if (rows + 0.5 > w.xAxis->range().upper) {
        whole = true;
        w.xAxis->setRange(0.5, rows + std::max(10, rows / 20) + 0.5);
    }
    if (whole && m.axisY.autoScale) w.yAxis->rescale();
    if (whole && m.axisY2.autoScale && w.yAxis2->visible()) w.yAxis2->rescale();
    d.rows = rows;
    return whole;
}

void showTitle(const QString &text, QCustomPlot &w, Drawn &d) {
    if (!d.title) {
        if (text.isEmpty()) return;
        w.plotLayout()->insertRow(0);
        QFont bold = w.font();
        bold.setBold(true);
        d.title = new QCPTextElement(&w, text, bold);
        w.plotLayout()->addElement(0, 0, d.title);
    }
    d.title->setText(text);
}

void showFootnote(const QString &text, QCustomPlot &w, Drawn &d) {
    if (!d.footnote) {
        if (text.isEmpty()) return;
        QCPLayoutGrid &layout = *w.plotLayout();
        const int row = layout.rowCount();
        layout.insertRow(row);
        d.footnote = new QCPTextElement(&w, text, w.font());
        layout.addElement(row, 0, d.footnote);
        layout.setRowStretchFactor(row, 0.001);
    }
    d.footnote->setText(text);
}

// Under the curves, where several names hide none of them; out of the layout when no
// series has a name (an empty legend would narrow the axes to its own width).
void placeLegendXY(QCustomPlot &w, bool named) {
    QCPLayoutGrid &layout = *w.plotLayout();
    if (named ? w.legend->layout() != &layout : w.legend->layout() != nullptr) {
        if (w.legend->layout()) {
            w.legend->layout()->take(w.legend);
            layout.simplify();
        }
        w.legend->setVisible(named);
        if (named) {
            const int row = layout.rowCount();
            layout.addElement(row, 0, w.legend);
            layout.setRowStretchFactor(row, 0.001);
            layout.setRowSpacing(0);
            w.legend->setBorderPen(Qt::NoPen);
        }
    }
    if (!named) return;
    // Two names a line where two of the widest fit across the chart, one otherwise: a
    // name cut at the chart's edge is lost. The curves already there are laid out again.
    int widest = 0;
    for (int i = 0; i < w.legend->itemCount(); ++i)
        if (const QCPAbstractLegendItem *item = w.legend->item(i))
            widest = std::max(widest, item->minimumOuterSizeHint().width());
    const QMargins m = w.legend->margins();
    const int columns = 2 * widest + w.legend->columnSpacing() <= w.width() - m.left() - m.right() ? 2 : 1;
    if (w.legend->wrap() != columns || w.legend->fillOrder() != QCPLegend::foColumnsFirst) {
        w.legend->setWrap(columns);
        w.legend->setFillOrder(QCPLegend::foColumnsFirst, true);
    }
}

void drawSeriesXY(const Chart &m, QCustomPlot &w, Drawn &d) {
    d.xy = true;
    // As for line charts: a whole log of curves is drawn unsmoothed.
    const qint64 points = qint64(m.rowCount()) * (m.columnCount() / 2);
    w.setNotAntialiasedElements(points > kSmoothPoints ? QCP::aePlottables : QCP::aeNone);
    placeLegendXY(w, drawXY(m, w));
    // A later row or column chart starts anew.
    d.any = false;
    d.points.reset();
    QueuedReplot::request(w, d.whole);
}

int buttonOf(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? Chart::kLeftButton : 0) | (b & Qt::RightButton ? Chart::kRightButton : 0) |
           (b & Qt::MiddleButton ? Chart::kMiddleButton : 0);
}

// The pointer in the units of the model's mouse events (see Chart::onMouseDown).
QPointF eventPlace(Chart &m, QCustomPlot &w, const QMouseEvent &e) {
    const double perPixel = platform::kTwipsPerPixel;
    const QRect plot = w.axisRect()->rect();
    m.setPlotArea({plot.left() * perPixel, (plot.right() + 1) * perPixel});
    const QPointF p = e.position() * perPixel;
    return {m.rowsFillPlot ? m.virtualX(p.x()) : p.x(), p.y()};
}

// The series (1-based) and data point of the line under `pos`, as the model numbers
// them: a row chart's point is its row, an X-Y series' point its row too.
std::optional<std::pair<int, int>> pointAt(QCustomPlot &w, QPointF pos) {
    std::optional<std::pair<int, int>> best;
    double nearest = w.selectionTolerance();
    for (int i = 0; i < w.plottableCount(); ++i) {
        QCPAbstractPlottable *p = w.plottable(i);
        QVariant details;
        const double d = p->selectTest(pos, false, &details);
        if (d < 0 || d > nearest) continue;
        const QCPDataSelection hit = details.value<QCPDataSelection>();
        if (hit.isEmpty()) continue;
        const int index = hit.dataRange().begin();
        double key = 0;
        if (auto *g = qobject_cast<QCPGraph *>(p))
            key = g->data()->at(index)->key;
        else if (auto *c = qobject_cast<QCPCurve *>(p))
            key = c->data()->at(index)->t;
        else
            continue;
        nearest = d;
        best = std::pair{i + 1, int(std::lround(key))};
    }
    return best;
}

void followMouse(Chart &m, QCustomPlot &w, BindSet &set) {
    QObject::connect(&w, &QCustomPlot::mousePress, &w, [&m, &w, &set](QMouseEvent *e) {
        const QPointF at = eventPlace(m, w, *e);
        const int button = buttonOf(e->button()), shift = shiftOf(e->modifiers());
        set.act(m, [&] { m.mouseDown(button, shift, float(at.x()), float(at.y())); });
        if (e->button() != Qt::LeftButton || (!m.onPointSelected && !m.onChartClicked)) return;
        // With selection off a click selects nothing, neither a point nor the chart.
        if (!m.pointSelection()) return;
        if (const auto point = pointAt(w, e->position())) {
            if (m.onPointSelected)
                set.act(m,
                        [&] { m.clickPoint(point->first, point->second, Chart::pointFlags(button, shift)); });
        } else if (m.onChartClicked) {
            set.act(m, [&] { m.onChartClicked(); });
        }
    });
    QObject::connect(&w, &QCustomPlot::mouseMove, &w, [&m, &w, &set](QMouseEvent *e) {
        if (!m.onMouseMove) return;
        const QPointF at = eventPlace(m, w, *e);
        const int button = buttonOf(e->buttons()), shift = shiftOf(e->modifiers());
        set.act(m, [&] { m.mouseMove(button, shift, float(at.x()), float(at.y())); });
    });
    QObject::connect(&w, &QCustomPlot::mouseDoubleClick, &w, [&m, &w, &set](QMouseEvent *e) {
        if (e->button() != Qt::LeftButton) return;
        if (const auto point = pointAt(w, e->position())) {
            if (m.onSeriesActivated) set.act(m, [&] { m.onSeriesActivated(point->first); });
        } else if (m.onChartActivated) {
            set.act(m, [&] { m.onChartActivated(); });
        }
    });
    QObject::connect(&w, &QCustomPlot::mouseRelease, &w, [&m, &w, &set](QMouseEvent *e) {
        const QPointF at = eventPlace(m, w, *e);
        const int button = buttonOf(e->button()), shift = shiftOf(e->modifiers());
        set.act(m, [&] { m.mouseUp(button, shift, float(at.x()), float(at.y())); });
    });
}

} // namespace

QWidget *bindChart2D(Chart &m, QWidget *parent, BindSet &set) {
    auto *w = new QCustomPlot(parent);
    // The plot fills its whole area with its background first: what lies under it need
    // not be painted at each redraw.
    w->setAttribute(Qt::WA_OpaquePaintEvent);
    w->legend->setVisible(true);
    // Joining segments into one polyline makes the painter stroke the whole path with its
    // joins: far slower for wide pens and long logs than drawing the segments one by one.
    w->setPlottingHint(QCP::phFastPolylines, true);
    auto drawn = std::make_shared<Drawn>();
    w->addLayer(QStringLiteral("hairlines"), w->layer(QStringLiteral("main")), QCustomPlot::limAbove);
    drawn->canvas = new HairlineCanvas(*w, *w->layer(QStringLiteral("hairlines")));
    w->addLayer(QStringLiteral("live"), w->layer(QStringLiteral("hairlines")), QCustomPlot::limAbove);
    drawn->liveLayer = w->layer(QStringLiteral("live"));
    // Nothing is drawn over the plot on its own (no selection rectangle).
    w->layer(QStringLiteral("overlay"))->setMode(QCPLayer::lmLogical);
    drawn->tail = new LiveTail(*w, *drawn->liveLayer);
    drawn->point = std::make_unique<PointMarkItems>(*w, *drawn->liveLayer);
    QObject::connect(w, &QCustomPlot::beforeReplot, w, [d = drawn.get()] {
        d->tail->clear();
        d->whole->due = false;
    });
    // The marks' labels keep clear of each other and the legend at the plot's new size.
    QObject::connect(w, &QCustomPlot::afterLayout, w, [w, drawn] { drawn->marks.place(*w); });
    followMouse(m, *w, set);
    // A plot area moved or resized (the window, the legend or the axes' labels) is the
    // plot-changed notice.
    QObject::connect(w, &QCustomPlot::afterLayout, w, [&m, w, &set, last = std::make_shared<QRect>()] {
        const QRect plot = w->axisRect()->rect();
        if (plot == *last) return;
        *last = plot;
        const double perPixel = platform::kTwipsPerPixel;
        m.setPlotArea({plot.left() * perPixel, (plot.right() + 1) * perPixel});
        set.act(m, [&m] { m.plotChanged(); });
    });
    set.follow(m, w, [&m, w, drawn] {
        if (!m.repaint()) {
            applyCommon(m, *w);
            return;
        }
        Drawn &d = *drawn;
        showTitle(m.title, *w, d);
        showFootnote(m.footnote, *w, d);
        if (m.kind == Chart::Kind::LineXY) {
            drawSeriesXY(m, *w, d);
            applyCommon(m, *w);
            return;
        }
        const bool onlyAppended = d.any && d.revision == m.revision() && d.cols == m.columnCount() &&
                                  w->graphCount() == d.cols && m.rowCount() >= d.rows;
        // No row was added (the marked point moved, or the box's place or face changed): the
        // curves and the row axis stay as drawn, and a moved mark draws its layer alone.
        if (onlyAppended && m.rowCount() == d.rows) {
            if (d.point->show(m, *w) && !d.whole->due) d.point->redraw();
            applyCommon(m, *w);
            return;
        }
        // The live layer has a paint buffer of its own only while rows are being added:
        // each buffer is cleared and laid over the plot at every redraw.
        const bool buffered = d.liveLayer->mode() == QCPLayer::lmBuffered;
        d.liveLayer->setMode(onlyAppended ? QCPLayer::lmBuffered : QCPLayer::lmLogical);
        const bool whole = onlyAppended ? drawAppended(m, *w, d) || !buffered : (drawAll(m, *w, d), true);
        d.any = true;
        d.revision = m.revision();
        d.cols = m.columnCount();
        const bool markMoved = d.point->show(m, *w);
        if (whole) {
            QueuedReplot::request(*w, d.whole);
        } else if (!d.whole->due) {
            // A whole redraw on its way draws these rows with the curves.
            LayerOntoBuffer::draw(*d.liveLayer);
            if (const QRect dirty = d.tail->takeDirty(); !dirty.isEmpty()) w->update(dirty);
            if (markMoved) d.point->redraw();
        }
        applyCommon(m, *w);
    });
    return w;
}

} // namespace ui::qt

#include "ui/qt/Chart3D.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QtDataVisualization/Q3DCamera>
#include <QtDataVisualization/Q3DSurface>
#include <QtDataVisualization/Q3DTheme>
#include <QtDataVisualization/QSurface3DSeries>
#include <QtDataVisualization/QSurfaceDataProxy>
#include <QtDataVisualization/QValue3DAxis>
#include <QtDataVisualization/QValue3DAxisFormatter>
#include <QtMath>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "ui/AxisLabelSteps.h"
#include "ui/qt/Binders.h"

namespace ui::qt {
namespace {

constexpr float kZoom = 75.0f;
constexpr double kTypeScale = 3.2;
// Labels a floor axis holds face on before they run into each other at the windows'
// sizes; turned away, it holds fewer.
constexpr int kMostFloorLabels = 8;

bool openGlAvailable() {
    static const bool available = [] {
        // Headless platforms draw in two dimensions, whatever GL they might offer, and so
        // does a run that asks for it.
        const QString platform = QGuiApplication::platformName();
        if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) return false;
        if (qEnvironmentVariableIsSet("ORVEX_NO_3D")) return false;
        QOpenGLContext context;
        if (!context.create()) return false;
        QOffscreenSurface surface;
        surface.create();
        return context.makeCurrent(&surface);
    }();
    return available;
}

// A double click activates the series of the point it picked.
class SeriesActivation : public QObject {
public:
    SeriesActivation(Chart &m, BindSet &set, QSurface3DSeries &series, QObject *parent)
        : QObject(parent), m_(m), set_(set), series_(series) {}
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() != QEvent::MouseButtonDblClick || !m_.onSeriesActivated) return false;
        const QPoint at = series_.selectedPoint();
        if (at != QSurface3DSeries::invalidSelectionPosition())
            set_.act(m_, [&] { m_.onSeriesActivated(at.x() + 1); });
        return false;
    }

private:
    Chart &m_;
    BindSet &set_;
    QSurface3DSeries &series_;
};

class TurnKeys : public QObject {
public:
    TurnKeys(Chart &m, BindSet &set, QWidget &view) : QObject(&view), m_(m), set_(set), view_(view) {}

protected:
    bool eventFilter(QObject *watched, QEvent *e) override {
        if (e->type() != QEvent::KeyPress) return false;
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab || k->key() == Qt::Key_Escape) {
            // The surface is a window of its own: what leaves it goes through its widget.
            if (watched == &view_) return false;
            QKeyEvent copy(k->type(), k->key(), k->modifiers(), k->text());
            QCoreApplication::sendEvent(&view_, &copy);
            return true;
        }
        bool turned = false;
        set_.act(m_, [&] { turned = m_.turnByKey(keyCodeOf(*k)); });
        return turned;
    }

private:
    Chart &m_;
    BindSet &set_;
    QWidget &view_;
};

// The container keeps the keys instead of handing them to the surface, a native window of
// its own: while the surface held the X input focus, a window the window manager activated
// later did not always get its keys back, and keys typed in one window reached another.
// The surface's own keys still come through its container.
class KeysStayWithContainer : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *e) override { return e->type() == QEvent::FocusIn; }
};

// The surface is a native window, which the screen puts over every widget drawn in the
// window itself: the controls stacked over the chart on purpose (a button on its corner,
// an options frame) get native windows too, raised in their order, so they stay on top.
class OverlapsAbove : public QObject {
public:
    explicit OverlapsAbove(QWidget &box) : QObject(&box), box_(box) {}
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() == QEvent::Show || e->type() == QEvent::Resize || e->type() == QEvent::Move) raise();
        return false;
    }

private:
    QWidget &box_;

    void raise() {
        QWidget *page = box_.parentWidget();
        if (!page) return;
        const QObjectList &stack = page->children();
        std::vector<QWidget *> above;
        for (qsizetype k = stack.indexOf(&box_) + 1; k < stack.size(); ++k)
            if (auto *w = qobject_cast<QWidget *>(stack[k]);
                w && !w->isWindow() && w->geometry().intersects(box_.geometry()))
                above.push_back(w);
        for (QWidget *w : above) {
            w->setAttribute(Qt::WA_NativeWindow);
            w->raise();
        }
    }
};

// A floor axis names its break points ("500>", "<1.25"), which sit at whole positions
// from 1, instead of numbering the positions.
class BreakPointLabels : public QValue3DAxisFormatter {
public:
    void setTexts(const QStringList &texts) {
        if (texts == texts_) return;
        texts_ = texts;
        markDirty(true);
    }
    void setRoom(int room) {
        if (room == room_) return;
        room_ = room;
        markDirty(true);
    }

protected:
    // A picked point's place is named as its axis labels it.
    QString stringForValue(qreal value, const QString &format) const override {
        const qsizetype at = qRound(value);
        if (qFuzzyCompare(value, qreal(at)) && at >= 1 && at <= texts_.size()) return texts_[at - 1];
        return QValue3DAxisFormatter::stringForValue(value, format);
    }
    QValue3DAxisFormatter *createNewInstance() const override { return new BreakPointLabels; }
    void populateCopy(QValue3DAxisFormatter &copy) const override {
        QValue3DAxisFormatter::populateCopy(copy);
        static_cast<BreakPointLabels &>(copy).texts_ = texts_;
        static_cast<BreakPointLabels &>(copy).room_ = room_;
    }
    void recalculate() override {
        gridPositions().clear();
        subGridPositions().clear();
        labelPositions().clear();
        labelStrings().clear();
        for (int at : labelledBreakPoints(int(texts_.size()), room_)) {
            const float position = positionAt(float(at));
            gridPositions().append(position);
            labelPositions().append(position);
            labelStrings().append(texts_[at - 1]);
        }
    }

private:
    QStringList texts_;
    int room_ = kMostFloorLabels;
};

// A picked point's values by the axes' titles, which carry their units.
QString pointLabelFormat(const Chart &m) {
    const auto named = [](const QString &title, const char *label) {
        return title.isEmpty() ? QString::fromLatin1(label)
                               : title + QStringLiteral(" ") + QLatin1String(label);
    };
    return named(m.axisX.title, "@xLabel") + QStringLiteral(", ") + named(m.axisZ.title, "@zLabel") +
           QStringLiteral(": ") + named(m.axisY.title, "@yLabel");
}

BreakPointLabels &floorLabels(QValue3DAxis &axis) {
    auto *labels = dynamic_cast<BreakPointLabels *>(axis.formatter());
    if (!labels) {
        labels = new BreakPointLabels;
        axis.setFormatter(labels);
    }
    return *labels;
}

void labelFloorAxis(QValue3DAxis &axis, int count, const std::function<QString(int)> &label) {
    BreakPointLabels &labels = floorLabels(axis);
    QStringList texts;
    for (int i = 1; i <= count; ++i)
        texts << label(i);
    axis.setRange(1.0f, float(std::max(count, 2)));
    labels.setTexts(texts);
}

// Seen from the front, X runs across the view and Z away from it; a turn of the camera
// swaps them, and an axis seen end-on from eye level has room only for its ends.
void fitFloorLabels(Q3DSurface &graph) {
    const Q3DCamera &camera = *graph.scene()->activeCamera();
    const double turn = qDegreesToRadians(double(camera.xRotation()));
    const double rise = qDegreesToRadians(double(camera.yRotation()));
    floorLabels(*graph.axisX())
        .setRoom(floorAxisLabelRoom(floorAxisShownShare(std::cos(turn), rise), kMostFloorLabels));
    floorLabels(*graph.axisZ())
        .setRoom(floorAxisLabelRoom(floorAxisShownShare(std::sin(turn), rise), kMostFloorLabels));
}

// One surface holds every series: one colour paints it while all series share it, else
// a texture paints each series' band of the surface in its own.
void paintSeries(const Chart &m, QSurface3DSeries &series) {
    const int count = m.columnCount();
    const QColor first = m.seriesColor(1);
    bool shared = true;
    for (int c = 2; c <= count && shared; ++c)
        shared = m.seriesColor(c) == first;
    if (shared) {
        series.setTexture(QImage());
        if (first.isValid()) {
            series.setBaseColor(first);
            series.setColorStyle(Q3DTheme::ColorStyleUniform);
        }
        return;
    }
    // The texture's top lies on the last series; a band of several texels keeps the
    // smoothing between neighbours at the band's edges.
    constexpr int kTexels = 8;
    QImage bands(1, count * kTexels, QImage::Format_RGB32);
    for (int c = 1; c <= count; ++c)
        for (int t = 0; t < kTexels; ++t)
            bands.setPixelColor(0, (count - c) * kTexels + t, m.shownSeriesColor(c));
    series.setTexture(bands);
}

} // namespace

QWidget *bindChart3D(Chart &m, QWidget *parent, BindSet &set) {
    if (!openGlAvailable()) return nullptr;
    auto *graph = new Q3DSurface;
    auto *series = new QSurface3DSeries;
    graph->addSeries(series);
    // Shadows only darken a map; on software GL their pass now and then leaves the whole
    // surface black and the axes undrawn.
    graph->setShadowQuality(QAbstract3DGraph::ShadowQualityNone);
    // The chart's rotation and elevation are the camera's own angles: 0 looks at the front,
    // the rows running across. Drawn in perspective, a floor axis turned towards the viewer
    // (the maps' view of 78 degrees) shrinks into the distance until its labels and title
    // are specks; drawn parallel, every axis keeps its type size.
    graph->setOrthoProjection(true);
    // The labels scale with the plot: at the plot's size in these windows the theme's own
    // type is too small to read.
    QFont type = graph->activeTheme()->font();
    type.setPointSizeF(type.pointSizeF() * kTypeScale);
    graph->activeTheme()->setFont(type);
    QWidget *w = QWidget::createWindowContainer(graph, parent);
    // Native before it shows, so that it stacks among its siblings as they are ordered.
    w->setAttribute(Qt::WA_NativeWindow);
    w->installEventFilter(new OverlapsAbove(*w));
    // The surface's rows are the chart's series (along Z), their items its rows (along X);
    // a pick reports (surface row, item) from 0. The left button picks.
    QObject::connect(series, &QSurface3DSeries::selectedPointChanged, w, [&m, &set](const QPoint &at) {
        if (!m.onPointSelected || at == QSurface3DSeries::invalidSelectionPosition()) return;
        const int flags =
            Chart::pointFlags(Chart::kLeftButton, shiftOf(QGuiApplication::keyboardModifiers()));
        set.act(m, [&] { m.onPointSelected(at.x() + 1, at.y() + 1, flags); });
    });
    graph->installEventFilter(new SeriesActivation(m, set, *series, w));
    w->setFocusPolicy(Qt::StrongFocus);
    w->installEventFilter(new KeysStayWithContainer(w));
    turnOnArrowKeys(m, set, *graph, *w);
    turnOnArrowKeys(m, set, *w, *w);
    Q3DCamera *camera = graph->scene()->activeCamera();
    // Set while the view takes the model's own angles: only the user's turns go back.
    auto placing = std::make_shared<bool>(false);
    const auto turned = [&m, &set, graph, camera, placing] {
        fitFloorLabels(*graph);
        if (*placing) return;
        const int rotation = int(std::lround(camera->xRotation())),
                  elevation = int(std::lround(camera->yRotation()));
        set.act(m, [&] { m.viewTurned(rotation, elevation); });
    };
    QObject::connect(camera, &Q3DCamera::xRotationChanged, w, turned);
    QObject::connect(camera, &Q3DCamera::yRotationChanged, w, turned);
    set.follow(m, w, [&m, w, graph, series, camera, placing] {
        // Shown before its data changes: a surface given data of another shape while hidden
        // draws black, without axes, once shown.
        applyCommon(m, *w);
        if (!m.repaint()) return;
        auto *rows = new QSurfaceDataArray;
        for (int c = 1; c <= m.columnCount(); ++c) {
            auto *row = new QSurfaceDataRow(m.rowCount());
            for (int r = 1; r <= m.rowCount(); ++r) {
                // An empty cell lies on the floor.
                const double v = m.data(r, c);
                (*row)[r - 1].setPosition(QVector3D(float(r), std::isnan(v) ? 0.0f : float(v), float(c)));
            }
            rows->append(row);
        }
        series->dataProxy()->resetArray(rows);
        labelFloorAxis(*graph->axisX(), m.rowCount(), [&m](int r) { return m.rowLabel(r); });
        labelFloorAxis(*graph->axisZ(), m.columnCount(), [&m](int c) { return m.columnLabel(c); });
        graph->axisX()->setTitle(m.axisX.title);
        graph->axisY()->setTitle(m.axisY.title);
        graph->axisZ()->setTitle(m.axisZ.title);
        for (QValue3DAxis *axis : {graph->axisX(), graph->axisY(), graph->axisZ()}) {
            axis->setTitleVisible(true);
            // Turned to face the viewer, labels and title stay readable from every angle: a
            // title fixed to its axis's plane shows only its edge once the axis points away.
            axis->setLabelAutoRotation(90);
            axis->setTitleFixed(false);
        }
        if (!m.axisY.autoScale) graph->axisY()->setRange(float(m.axisY.minimum), float(m.axisY.maximum));
        graph->setTitle(m.title);
        series->setItemLabelFormat(pointLabelFormat(m));
        paintSeries(m, *series);
        *placing = true;
        // Zoomed out a little: room around the plot for the labels of its far corners.
        camera->setCameraPosition(float(m.rotation()), float(m.elevation()), kZoom);
        *placing = false;
        fitFloorLabels(*graph);
    });
    return w;
}

void turnOnArrowKeys(Chart &model, BindSet &set, QObject &watched, QWidget &view) {
    watched.installEventFilter(new TurnKeys(model, set, view));
}

} // namespace ui::qt

// The whole user action: a double-click on a 6,500-row project in the log window's file
// list, up to its chart drawn on the screen, with 10 and 100 signals shown as the file
// says. The program is a fresh installation started by its own start-up, with the main
// and log windows shown and its timers running, as a user's; the projects are the
// shipped default project's layout and sensors with a log as the simulator streams it.
// Timed from the second press of the double-click (the first click's preview reported
// apart, first_click_ms) to the chart's first paint with the file's curves handed to the
// display (on X, the server's reply to a request sent after it).
// Runs on the offscreen platform and, where a display is given (DISPLAY), on it as well.
// Goal: <= 100 ms for 100 signals on the display (goal_ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <iostream>
#include <optional>
#include <xcb/xcb.h>

#include "BenchPlatform.h"
#include "ShippedProject.h"
#include "core/Context.h"
#include "core/CoreState.h"
#include "logwin/LogChartPanel.h"
#include "ui/qt/CustomPlot.h"
#include "ui/qt/FormWindow.h"

// The window system's entry for a mouse event (what a display's input reaches), exported
// by Qt's GUI library for its test library; it tells double-clicks by the times given.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow *window, const QPointF &local, const QPointF &global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);

namespace {

constexpr int kRows = 6500;
// Between the presses of a user's double-click.
constexpr int kClickGapMs = 120;

bool onX() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// Everything the display was sent is drawn once the server answers a request sent after it.
void displayRoundTrip() {
    if (!onX()) return;
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return;
    xcb_connection_t *c = x11->connection();
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

// The desktop's seams, as the program runs, but in a folder of the benchmark's own and
// with message boxes answered at once (Yes to the question of the tuning settings).
std::unique_ptr<platform::Platform> runningPlatform(const QString &folder) {
    auto p = platform::makeDesktopPlatform();
    p->messages = std::make_unique<bench::SilentMessages>();
    p->folders = std::make_unique<bench::TempFolders>(folder);
    return p;
}

// Two projects of the same size, so each open is of a log the chart has not drawn.
struct UserProjects {
    explicit UserProjects(int shown) {
        bench::ShippedInstallation maker(bench::ShippedInstallation::Views::None);
        for (int i = 0; i < 2; ++i)
            maker.saveProject(dir.filePath(name(i)), kRows, shown, i * 1000);
    }
    static QString name(int i) { return QStringLiteral("run%1.vpj").arg(i + 1); }
    QTemporaryDir dir;
};

// The chart's first paint after the redraw tick handed it the open file: a replot that
// starts once the tick has nothing due any more draws what the tick handed it (inside the
// tick's run, or queued after it), and the paint that follows puts it on the window (at
// once, or at the next pass of the event loop). The time is taken where that pass ends,
// also inside a wait's pass of the program's (a transfer pumps events while it waits).
class ChartPaint : public QObject {
public:
    using Clock = std::chrono::steady_clock;

    ChartPaint(QCustomPlot &plot, ui::qt::RedrawTick &tick) : tick_(tick) {
        plot.installEventFilter(this);
        connect(&plot, &QCustomPlot::beforeReplot, this, [this] {
            if (armed_ && !tick_.pending()) replotted_ = true;
        });
    }
    // Before the action: nothing painted yet. At its end: what follows is waited for.
    void clear() { armed_ = painted_ = false; }
    void arm() { armed_ = true, replotted_ = painted_ = false; }
    // When the chart was on the display; none when it was not drawn within a minute.
    std::optional<Clock::time_point> wait() {
        QElapsedTimer waited;
        waited.start();
        while (!painted_) {
            if (waited.elapsed() > 60000) return std::nullopt;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        }
        return paintedAt_;
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override {
        if (!armed_ || e->type() != QEvent::Paint || !replotted_) return false;
        // The paint runs after this filter, and its window is handed to the display at the
        // end of the same pass, before the next queued call.
        armed_ = false;
        QMetaObject::invokeMethod(
            this,
            [this] {
                displayRoundTrip();
                paintedAt_ = Clock::now();
                painted_ = true;
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    ui::qt::RedrawTick &tick_;
    bool armed_ = false, replotted_ = false, painted_ = false;
    Clock::time_point paintedAt_;
};

// A user's click on a widget: pressed and released, with the time of the press in ms.
void clickAt(QWidget *widget, QPoint at, int pressedAt) {
    QWindow *window = widget->window()->windowHandle();
    const QPoint local = widget->mapTo(widget->window(), at);
    const QPointF global = widget->mapToGlobal(QPointF(at));
    qt_handleMouseEvent(window, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                        Qt::NoModifier, pressedAt);
    qt_handleMouseEvent(window, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                        Qt::NoModifier, pressedAt + 20);
}

// The program runs its events for `ms`, as between a user's two clicks.
void runFor(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

void BM_DoubleClickToDrawnChart(benchmark::State &state) {
    const int shown = int(state.range(0));
    const bool silentPort = state.range(1) != 0;
    UserProjects projects(shown);
    bench::ShippedInstallation program(bench::ShippedInstallation::Views::Drawn, runningPlatform, silentPort);
    logwin::KV_Log &log = program.logWindow();
    log.show();
    // The user goes to the projects' folder.
    log.files().Dir1.setPath(projects.dir.path());
    ui::qt::FormWindow &window = *program.views->windowOf(log);
    auto *list = qobject_cast<QListWidget *>(window.widgetOf(log.files().File1));
    auto *plot = qobject_cast<QCustomPlot *>(window.widgetOf(log.chart().MSChart1));
    ChartPaint paint(*plot, program.views->tick());

    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();

    double firstClick = 0, best = 1e9;
    int timestamp = 0;
    int opened = 0;
    for (auto _ : state) {
        ui::qt::flushRedraws();
        QCoreApplication::processEvents();
        const QString name = UserProjects::name(opened++ % 2);
        QListWidgetItem *item = list->findItems(name, Qt::MatchExactly).value(0);
        if (!item) {
            state.SkipWithError("the project is not listed");
            break;
        }
        QWidget *viewport = list->viewport();
        const QPoint at = list->visualItemRect(item).center();
        // A user's double-click: two clicks 120 ms apart, each pressed for 20 ms, each
        // reaching the program through its event loop (also a wait's, as the display's do).
        const int pressedAt = timestamp += 10000;
        paint.clear();
        QTimer::singleShot(0, [&] {
            const auto clicked = std::chrono::steady_clock::now();
            clickAt(viewport, at, pressedAt);
            firstClick += std::chrono::duration<double>(std::chrono::steady_clock::now() - clicked).count();
        });
        runFor(kClickGapMs);
        std::chrono::steady_clock::time_point start;
        QTimer::singleShot(0, [&] {
            start = std::chrono::steady_clock::now();
            // Armed before the press: the open may draw inside it, where it waits for the
            // box and the tick comes due on a busy computer.
            paint.arm();
            clickAt(viewport, at, pressedAt + kClickGapMs);
        });
        const auto painted = paint.wait();
        if (app::app().log.Current_file_name != name) {
            state.SkipWithError("the double-click opened nothing");
            break;
        }
        if (!painted) {
            state.SkipWithError("the opened project's chart was not drawn");
            break;
        }
        const double took = std::chrono::duration<double>(*painted - start).count();
        state.SetIterationTime(took);
        best = std::min(best, took);
    }
    state.SetLabel(QGuiApplication::platformName().toStdString());
    state.counters["rows"] = app::app().log.session.Log_rows;
    state.counters["curves"] = plot->graphCount();
    state.counters["first_click_ms"] = 1000 * firstClick / double(state.iterations());
    state.counters["min_ms"] = 1000 * best;
    if (shown == bench::kShippedLoggedSignals && onX()) state.counters["goal_ms"] = 100;
}
BENCHMARK(BM_DoubleClickToDrawnChart)
    ->ArgNames({"signals", "port"})
    ->Args({10, 0})
    ->Args({bench::kShippedLoggedSignals, 0})
    ->Args({10, 1})
    ->Args({bench::kShippedLoggedSignals, 1})
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    return bench::runOnEachPlatform(argc, argv);
}

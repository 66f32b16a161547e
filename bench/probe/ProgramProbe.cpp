// Loaded into the real program by the benchmarks (LD_PRELOAD): it writes what the program
// did and when to the file ORVEX_PROBE_OUT names, one line each, "<event> <ns>" on the
// monotonic clock the benchmark reads too:
//   loaded       the program's libraries are loaded, before its main
//   application  Qt's application object is made
//   first-paint  the main window's first paint handed to the display; with
//                ORVEX_PROBE_EXIT_AT_FIRST_PAINT set the program ends there
//   dblclick     a double-click reached a list
//   chart-paint  a chart painted its replot
//   box          a message box opened (answered at once: Yes where it asks, else its default)
//   waits <sleeps ns> <line ns>  after each: the time the main thread slept so far, and
//                waited for a serial line's input (a poll of a terminal alone)
//   cpu <ns>     after each: the program's processor time so far
#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

std::atomic<long long> sleptNs{0}, lineNs{0};
std::atomic<bool> mainKnown{false};
pthread_t mainThread;
FILE *out = nullptr;

long long nowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

bool onMainThread() {
    return mainKnown && pthread_equal(pthread_self(), mainThread);
}

void report(const char *event) {
    if (!out) return;
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    fprintf(out, "%s %lld\nwaits %lld %lld\ncpu %lld\n", event, nowNs(), sleptNs.load(), lineNs.load(),
            (long long)cpu.tv_sec * 1000000000LL + cpu.tv_nsec);
    fflush(out);
}

// Everything the display was sent is drawn once the server answers a request sent after it.
void displayRoundTrip() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return;
    xcb_connection_t *c = x11->connection();
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

// The program's start-up window: named by its form; in a build that names no window, the
// first window with a menu bar to be painted (the splash before it has none).
bool isMainWindow(const QWidget *window) {
    if (window->objectName() == QLatin1String("BoostProgMain")) return true;
    return window->objectName().isEmpty() && window->findChild<QMenuBar *>() != nullptr;
}

bool isChart(const QObject *o) {
    return o->inherits("QCustomPlot");
}

class Probe final : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *e) override {
        switch (e->type()) {
        case QEvent::Paint:
            if (auto *w = qobject_cast<QWidget *>(watched)) {
                if (!firstPaint_ && isMainWindow(w->window())) {
                    firstPaint_ = true;
                    afterPaintPass("first-paint",
                                   qEnvironmentVariableIsSet("ORVEX_PROBE_EXIT_AT_FIRST_PAINT"));
                } else if (isChart(w)) {
                    afterPaintPass("chart-paint", false);
                }
            }
            break;
        case QEvent::MouseButtonDblClick:
            if (watched->parent() && watched->parent()->inherits("QListWidget")) report("dblclick");
            break;
        case QEvent::Show:
            if (auto *box = qobject_cast<QMessageBox *>(watched)) {
                report("box");
                QPointer<QMessageBox> answered(box);
                QMetaObject::invokeMethod(
                    box,
                    [answered] {
                        if (!answered) return;
                        QAbstractButton *yes = answered->button(QMessageBox::Yes);
                        QAbstractButton *b =
                            yes ? yes : static_cast<QAbstractButton *>(answered->defaultButton());
                        if (b)
                            b->click();
                        else
                            answered->accept();
                    },
                    Qt::QueuedConnection);
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The paint runs after the filter; the window is handed to the display at the end of
    // the same pass, before the next queued call.
    void afterPaintPass(const char *event, bool end) {
        if (pending_) return;
        pending_ = true;
        QMetaObject::invokeMethod(
            this,
            [this, event, end] {
                pending_ = false;
                displayRoundTrip();
                report(event);
                if (end) _exit(0);
            },
            Qt::QueuedConnection);
    }
    bool firstPaint_ = false;
    bool pending_ = false;
};

void installProbe() {
    mainThread = pthread_self();
    mainKnown = true;
    report("application");
    qApp->installEventFilter(new Probe);
}
Q_COREAPP_STARTUP_FUNCTION(installProbe)

struct Opened {
    Opened() {
        if (const char *path = getenv("ORVEX_PROBE_OUT")) out = fopen(path, "a");
        report("loaded");
    }
} opened;

template <class F> F real(const char *name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// A wait on a serial line alone; the event loop's polls watch more than that.
bool pollsALine(const pollfd *fds, nfds_t n) {
    return n == 1 && fds[0].fd >= 0 && isatty(fds[0].fd);
}

} // namespace

// The main thread's sleeps and its waits for a line's input, timed.
extern "C" int nanosleep(const timespec *req, timespec *rem) {
    static const auto next = real<int (*)(const timespec *, timespec *)>("nanosleep");
    if (!onMainThread()) return next(req, rem);
    const long long start = nowNs();
    const int r = next(req, rem);
    sleptNs += nowNs() - start;
    return r;
}

extern "C" int clock_nanosleep(clockid_t clock, int flags, const timespec *req, timespec *rem) {
    static const auto next = real<int (*)(clockid_t, int, const timespec *, timespec *)>("clock_nanosleep");
    if (!onMainThread()) return next(clock, flags, req, rem);
    const long long start = nowNs();
    const int r = next(clock, flags, req, rem);
    sleptNs += nowNs() - start;
    return r;
}

extern "C" int poll(pollfd *fds, nfds_t n, int timeout) {
    static const auto next = real<int (*)(pollfd *, nfds_t, int)>("poll");
    if (timeout == 0 || !onMainThread() || !pollsALine(fds, n)) return next(fds, n, timeout);
    const long long start = nowNs();
    const int r = next(fds, n, timeout);
    lineNs += nowNs() - start;
    return r;
}

extern "C" int ppoll(pollfd *fds, nfds_t n, const timespec *timeout, const sigset_t *mask) {
    static const auto next = real<int (*)(pollfd *, nfds_t, const timespec *, const sigset_t *)>("ppoll");
    const bool zero = timeout && timeout->tv_sec == 0 && timeout->tv_nsec == 0;
    if (zero || !onMainThread() || !pollsALine(fds, n)) return next(fds, n, timeout, mask);
    const long long start = nowNs();
    const int r = next(fds, n, timeout, mask);
    lineNs += nowNs() - start;
    return r;
}

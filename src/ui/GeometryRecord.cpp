/*
 * Converts a window's state, size and position to and from one tab-separated settings record.
 * Storing a normal window writes its current bounds, while a maximised one reads the last record
 * back and changes mainly its state, so the earlier size survives. A minimised window leaves the
 * record alone.
 */
#include "ui/GeometryRecord.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <cstdint>
#include <limits>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/IniStore.h"
#include "platform/Platform.h"

namespace ui {
namespace {

// Empty when the field is missing, is not a number or does not fit 16 bits signed: 32767 passes,
// 40000 does not.
std::optional<int> wholeNumber(const QStringList &fields, int i) {
    if (i >= fields.size()) return std::nullopt;
    bool ok = false;
    const int v = fields[i].trimmed().toInt(&ok);
    if (!ok || v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return v;
}

} // namespace

std::optional<WindowGeometry> parseWindowGeometry(const QString &stored, UnreadableField rule) {
    if (stored.isEmpty()) return std::nullopt;
    const QStringList fields = stored.split(QLatin1Char('\t'));
    WindowGeometry g;
    const QChar first = stored.at(0);
    // Only the first character counts for the state; anything but a digit gives 0.
    g.state = (first >= QLatin1Char('0') && first <= QLatin1Char('9')) ? first.unicode() - '0' : 0;
    int *values[] = {&g.width, &g.height, &g.left, &g.top};
    for (int i = 0; i < 4; ++i) {
        // Field 0 is the state, so "0\t4800\t3600\t100\t-50\t;" gives width 4800, height 3600,
        // left 100, top -50; the closing ";" is ignored.
        const std::optional<int> v = wholeNumber(fields, i + 1);
        if (!v && rule == UnreadableField::RecordAbsent) return std::nullopt;
        *values[i] = v.value_or(0);
    }
    return g;
}

QString formatWindowGeometry(const WindowGeometry &g) {
    return QStringLiteral("%1\t%2\t%3\t%4\t%5\t;")
        .arg(g.state)
        .arg(g.width)
        .arg(g.height)
        .arg(g.left)
        .arg(g.top);
}

WindowGeometry maximisedRecord(const WindowGeometry &lastStored) {
    WindowGeometry g = lastStored;
    g.state = 2;
    if (g.left < 0) g.left = 0;
    if (g.top < 0) g.top = 0;
    return g;
}

// Resets only positions past the right or bottom edge; negative ones stay. The screen size must be
// in the record's unit.
WindowGeometry onScreen(WindowGeometry g, int screenWidth, int screenHeight) {
    if (g.left > screenWidth) g.left = 0;
    if (g.top > screenHeight) g.top = 0;
    return g;
}

QSize screenTwips() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QSize px = screen->geometry().size();
    return {platform::pixelsToTwips(px.width()), platform::pixelsToTwips(px.height())};
}

void storeWindowGeometry(const Form &window, const QString &key, OffScreenNotice notice) {
    switch (window.windowState()) {
    case WindowState::Normal:
        core::Write_ini_value(
            key, formatWindowGeometry({0, window.width(), window.height(), window.left(), window.top()}));
        break;
    case WindowState::Maximized: {
        QString stored;
        core::Read_ini_value(key, stored);
        const auto last = parseWindowGeometry(stored);
        // Without a readable earlier record there is no normal size to keep, so nothing is
        // written.
        if (!last) break;
        if (notice == OffScreenNotice::InDebugMode && core::state().Debug_mode) {
            // Tests the values as stored, because the record written below has negatives raised to
            // 0.
            if (last->left < 0) core::messages().show(QStringLiteral("Log window is out of display."));
            if (last->top < 0) core::messages().show(QStringLiteral("Log window top is out of display."));
        }
        core::Write_ini_value(key, formatWindowGeometry(maximisedRecord(*last)));
        break;
    }
    case WindowState::Minimized:
        break;
    }
}

} // namespace ui

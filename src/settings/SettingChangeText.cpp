#include "settings/SettingChangeText.h"

#include "settings/ScrollTable.h"

namespace settings {
namespace {

constexpr int kFanStart = 30;

QString shownValue(const ScrollSetting *s, int v) {
    if (!s) return QString::number(v);
    const auto shown = settingText(*s, v);
    if (!shown) return QString::number(v);
    const QString unit = shown->unit ? *shown->unit : QString::fromLatin1(s->unit);
    return unit.isEmpty() || unit == QLatin1String(".") ? shown->text : shown->text + " " + unit;
}

// The rules of the full refresh that force a value.
QString reason(int byte, int after) {
    if (byte == kFanStart && after == 0) return QStringLiteral("no output is Fan control");
    return {};
}

} // namespace

QString settingChangeText(int byte, int before, int after) {
    const ScrollSetting *s = scrollSetting(byte);
    const QString caption =
        s ? QString::fromLatin1(s->caption).trimmed() : "Setting byte " + QString::number(byte);
    QString text = caption + " " + shownValue(s, before) + QStringLiteral(" \u2192 ") + shownValue(s, after);
    const QString why = reason(byte, after);
    if (!why.isEmpty()) text += ": " + why;
    return text;
}

} // namespace settings

/*
 * Compares the program's settings image with the bytes of a source and turns the differing bytes
 * into one status line. A list of such changes can also be kept in the shared image state, where a
 * new list replaces it, a clear empties it and a take by byte range removes part of it.
 */
#include "image/SettingChanges.h"

#include <QStringList>
#include <algorithm>

#include "image/Image.h"

namespace image {
namespace {

// A longer line would hide the status; the developer views list every byte.
constexpr int kNamed = 6;

QString changeText(const SettingChange &c) {
    if (const auto &named = imageState().settingChangeText) return named(c.byte, c.before, c.after);
    return "Setting byte " + QString::number(c.byte) + " " + QString::number(c.before) +
           QStringLiteral(" \u2192 ") + QString::number(c.after);
}

} // namespace

std::vector<SettingChange> changesFrom(std::span<const uint8_t> from) {
    const auto &now = pcImage().bytes();
    std::vector<SettingChange> changes;
    // Only the common length is compared, so a source shorter than the image leaves the image's
    // last bytes unreported.
    const size_t n = std::min(from.size(), now.size());
    for (size_t i = 0; i < n; ++i)
        if (from[i] != now[i]) changes.push_back({int(i), from[i], now[i]});
    return changes;
}

QString changesText(const std::vector<SettingChange> &changes) {
    QStringList named;
    for (size_t i = 0; i < changes.size() && i < size_t(kNamed); ++i)
        named << changeText(changes[i]);
    QString text = named.join(QStringLiteral("; "));
    // Eight changes give six named ones and " and 2 more".
    if (changes.size() > size_t(kNamed))
        text += " and " + QString::number(changes.size() - size_t(kNamed)) + " more";
    return text;
}

QString programChangesLine(const std::vector<SettingChange> &changes) {
    return "Changed by Orvex: " + changesText(changes) + ". WRITE stores them in the box.";
}

void setProgramChanges(std::vector<SettingChange> changes) {
    imageState().Program_changes = std::move(changes);
}

void forgetProgramChanges() {
    imageState().Program_changes.clear();
}

std::vector<SettingChange> takeProgramChanges(int first, int last) {
    auto &all = imageState().Program_changes;
    std::vector<SettingChange> taken;
    // Each match is copied before it is erased. Both ends count: for 100..120, byte 120 is taken
    // and byte 121 stays listed.
    std::erase_if(all, [&](const SettingChange &c) {
        if (c.byte < first || c.byte > last) return false;
        taken.push_back(c);
        return true;
    });
    return taken;
}

} // namespace image

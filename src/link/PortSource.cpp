/*
 * Maps tty device names to COM numbers and back through one table, and lists devices with their
 * numbers in the friendly names. Lookups by name go through familyOf, while ttyOfComNumber runs
 * the arithmetic of comNumberOfTty backwards, so these two must change together. The system source
 * takes the present ports from Qt and leaves out names the table does not cover; the listed source
 * returns what was added to it.
 */
#include "link/PortSource.h"

#include <QRegularExpression>
#include <QSerialPortInfo>
#include <algorithm>

namespace boxlink {
namespace {

// Each device family owns a fixed block of COM numbers, so a device keeps its number
// whatever else is plugged in, and every number maps back to exactly one device.
// Devices beyond a block get numbers from the family's overflow range.
struct TtyFamily {
    const char *prefix;
    int firstCom;
    int blockSize;
    int overflowBase;
    const char *description;
    bool usb;
};

constexpr int kOverflowSize = 1000;

// The ranges must not overlap, or a number would name two devices. The blocks cover COM 1-4, 5-12
// and 13-16, the overflow ranges 1004-1999, 2008-2999 and 3004-3999.
constexpr TtyFamily kFamilies[] = {
    {"ttyS", 1, 4, 1000, "Communications Port", false},
    {"ttyUSB", 5, 8, 2000, "USB Serial Port", true},
    {"ttyACM", 13, 4, 3000, "USB Serial Port", true},
};

// The index may have been written even when the result is null, so it counts only together with a
// family.
const TtyFamily *familyOf(const QString &ttyName, int *index) {
    static const QRegularExpression re(QStringLiteral("^(tty[A-Za-z]+)(\\d+)$"));
    auto m = re.match(ttyName);
    if (!m.hasMatch()) return nullptr;
    for (const auto &f : kFamilies) {
        // The whole letter part has to match: "ttySAC0" is no ttyS device.
        if (m.captured(1) != QLatin1String(f.prefix)) continue;
        bool ok = false;
        *index = m.captured(2).toInt(&ok);
        // Without the limit ttyUSB1000 would become 2000 + 1000 = 3000 and leave its family's
        // range. Digits too long for an int fail here too.
        return ok && *index < kOverflowSize ? &f : nullptr;
    }
    return nullptr;
}

QString friendlyName(const QString &description, int comx) {
    return description + " (COM" + QString::number(comx) + ")";
}

} // namespace

int comNumberOfTty(const QString &ttyName) {
    int n = 0;
    const TtyFamily *f = familyOf(ttyName, &n);
    if (!f) return 0;
    // ttyUSB7 is the last of its block and gives 5 + 7 = 12; ttyUSB8 gives 2000 + 8 = 2008.
    return n < f->blockSize ? f->firstCom + n : f->overflowBase + n;
}

QString ttyOfComNumber(int comx) {
    // An overflow range starts only behind the indexes its block covers: 2003 would mean ttyUSB3,
    // which already is COM 8, so 2003 names no device.
    for (const auto &f : kFamilies) {
        int n = -1;
        if (comx >= f.firstCom && comx < f.firstCom + f.blockSize)
            n = comx - f.firstCom;
        else if (comx >= f.overflowBase + f.blockSize && comx < f.overflowBase + kOverflowSize)
            n = comx - f.overflowBase;
        if (n >= 0) return QLatin1String(f.prefix) + QString::number(n);
    }
    return {};
}

QString descriptionOfTty(const QString &ttyName) {
    int n = 0;
    const TtyFamily *f = familyOf(ttyName, &n);
    return f ? QString::fromLatin1(f->description) : QString();
}

std::optional<std::vector<PortDevice>> SystemPortSource::devices() {
    std::vector<std::pair<int, PortDevice>> found;
    for (const auto &info : QSerialPortInfo::availablePorts()) {
        int n = 0;
        const TtyFamily *f = familyOf(info.portName(), &n);
        if (!f) continue;
        int comx = comNumberOfTty(info.portName());
        QString description = QString::fromLatin1(f->description);
        found.push_back({comx, {friendlyName(description, comx), description, f->usb ? "USB" : ""}});
    }
    // Sorted by COM number, so the order does not depend on how Qt lists the ports.
    std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<PortDevice> out;
    for (auto &[comx, device] : found)
        out.push_back(device);
    return out;
}

// Only the path is formed; whether the device is present is not looked at.
QString SystemPortSource::devicePath(int comx) {
    QString tty = ttyOfComNumber(comx);
    return tty.isEmpty() ? QString() : "/dev/" + tty;
}

// Adding a COM number again replaces its path but lists a second device.
void ListedPortSource::add(int comx, const QString &path, const QString &description, bool usb) {
    devices_.push_back({friendlyName(description, comx), description, usb ? "USB" : ""});
    paths_[comx] = path;
}

std::optional<std::vector<PortDevice>> ListedPortSource::devices() {
    if (walkFails) return std::nullopt;
    return devices_;
}

QString ListedPortSource::devicePath(int comx) {
    auto it = paths_.find(comx);
    return it == paths_.end() ? QString() : it->second;
}

} // namespace boxlink

/*
 * Turns a detected system record into display text by falling through several answers: the
 * record's own name, the first matching table row, a text spelling out the version for platforms 1
 * and 2, and an empty string for what is left. A failed detection gives no value at all, which a
 * caller can tell from the empty string.
 */
#include "link/OsCaption.h"

namespace boxlink {
namespace {

constexpr int kAny = -1;

struct WindowsName {
    int platformId;
    int major; // kAny: not looked at
    int minor;
    const char *caption;
};

// The two-piece captions keep the blanks of both pieces.
constexpr WindowsName kNames[] = {
    {2, 5, 0, "Windows 2000"},
    {2, 5, 1, "Windows XP"},
    {2, 5, 2, "Windows server 2003"},
    {2, 4, 0, "Windows NT 4.0"},
    {2, 3, 51, "Windows NT 3.51"},
    {2, 6, 0,
     "Windows Vista "
     " v0, 2.6.0"},
    {2, 6, 1,
     "Windows 7 "
     " v1, 2.6.1"},
    {2, 6, 2,
     "Windows 7 "
     " v2, 2.6.2"},
    {1, kAny, 0, "Windows 95"},
    {1, kAny, 10, "Windows 98"},
    {1, kAny, 90, "Windows ME"},
    {0, kAny, kAny, "Windows 3.1"},
};

bool matches(int wanted, int actual) {
    return wanted == kAny || wanted == actual;
}

} // namespace

std::optional<QString> osCaption(const platform::OsRecord &os) {
    if (!os.ok) return std::nullopt;
    if (!os.systemName.isEmpty()) return os.systemName;
    // The first matching row wins: platform 1 with version 4.10 passes the kAny major and minor
    // 10, giving "Windows 98".
    for (const WindowsName &n : kNames)
        if (n.platformId == os.platformId && matches(n.major, os.major) && matches(n.minor, os.minor))
            return QString::fromLatin1(n.caption);
    // Platform 0 never gets here, as its row takes every version. Platform 2 with version 10.0
    // gives "OS not supported: Ver: 2.10.0".
    if (os.platformId == 1 || os.platformId == 2)
        return "OS not supported: Ver: " + QString::number(os.platformId) + "." + QString::number(os.major) +
               "." + QString::number(os.minor);
    return QString();
}

} // namespace boxlink

#include "core/IniCheck.h"

#include <QFile>
#include <QMap>
#include <QStringList>
#include <algorithm>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/IniStore.h"
#include "core/IniText.h"
#include "core/TextFunctions.h"

namespace core {
namespace {

const QString kPresetListKey = QStringLiteral("preset_list");
const QString kEngineConfigKey = QStringLiteral("engine_config");
// An engine configuration has 26 fields, each ended by TAB (the last may end with ";").
constexpr int kEngineConfigFieldCount = 26;
const QChar kPresetRowEnd = QChar(0xA3);
// Every key the program reads or writes, in lower case.
const QStringList kKnownPreferences = {
    QStringLiteral("comport1"),
    QStringLiteral("card_data_dir"),
    QStringLiteral("start_dir"),
    kPresetListKey,
    QStringLiteral("user_preset"),
    QStringLiteral("default_interface"),
    QStringLiteral("default_com_interface"),
    QStringLiteral("language"),
    QStringLiteral("autoguide"),
    QStringLiteral("comspeed"),
    QStringLiteral("autostart_log"),
    QStringLiteral("autostart_live"),
    QStringLiteral("manualusbdetect"),
    kEngineConfigKey,
    QStringLiteral("main_window_size"),
    QStringLiteral("log_window_size"),
    QStringLiteral("display_window_size"),
    QStringLiteral("default_logdir"),
};

bool isIniLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// Control bytes other than TAB and the line ends: a file written as text holds none.
bool iniHoldsNonText(const QByteArray &bytes) {
    return std::any_of(bytes.begin(), bytes.end(), [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        return (c < 0x20 && c != '\t' && !isIniLineEnd(ch)) || c == 0x7F;
    });
}

// The longest line, found on the bytes: a line past the limit is never made text.
qsizetype longestIniLine(const QByteArray &bytes) {
    qsizetype longest = 0, start = 0;
    for (qsizetype i = 0; i <= bytes.size(); ++i) {
        if (i < bytes.size() && !isIniLineEnd(bytes[i])) continue;
        longest = std::max(longest, i - start);
        start = i + 1;
    }
    return longest;
}

// Each line of the bytes, without its end.
template <class F> void forEachIniByteLine(const QByteArray &bytes, F &&f) {
    qsizetype start = 0;
    for (qsizetype i = 0; i <= bytes.size(); ++i) {
        if (i < bytes.size() && !isIniLineEnd(bytes[i])) continue;
        f(QByteArrayView(bytes.constData() + start, i - start));
        start = i + 1;
    }
}

// The first line that mixes encodings, if any.
std::optional<QByteArrayView> mixedIniLine(const QByteArray &bytes) {
    std::optional<QByteArrayView> mixed;
    forEachIniByteLine(bytes, [&](QByteArrayView line) {
        if (!mixed && iniLineMixesEncodings(line)) mixed = line;
    });
    return mixed;
}

// The bytes without their lines over the limit or of mixed encodings: what they say cannot
// be read as their writer meant.
QByteArray withoutUnreadableIniLines(const QByteArray &bytes) {
    if (longestIniLine(bytes) <= kIniLineLimit && !mixedIniLine(bytes)) return bytes;
    QByteArray out;
    forEachIniByteLine(bytes, [&](QByteArrayView line) {
        if (line.size() <= kIniLineLimit && !iniLineMixesEncodings(line)) out.append(line).append('\n');
    });
    return out;
}

QString iniLowerKey(const QString &line) {
    const qsizetype end = iniKeyEnd(line);
    return end < 0 ? QString() : line.left(end).toLower();
}

QString iniValueOf(const QString &line) {
    return line.mid(iniKeyEnd(line) + 1);
}

// A preset row ends with the pound sign behind its named part. A row without a name
// part ends the list, as its reader takes it.
bool presetRowIsWhole(const QString &value) {
    if (!value.contains(u'<')) return true;
    return !Text_between(value, "<", ">").isEmpty() && value.indexOf(kPresetRowEnd, value.indexOf(u'>')) >= 0;
}

// An empty row is skipped by its reader.
bool engineRowIsWhole(const QString &value) {
    if (value.isEmpty()) return true;
    const qsizetype tabs = value.count(u'\t');
    if (tabs >= kEngineConfigFieldCount) return true;
    if (tabs < kEngineConfigFieldCount - 1) return false;
    return value.indexOf(u';', value.lastIndexOf(u'\t')) >= 0;
}

bool isIniListKey(const QString &lowerKey) {
    return lowerKey == kPresetListKey || lowerKey == kEngineConfigKey;
}

bool iniRowIsWhole(const QString &lowerKey, const QString &value) {
    return lowerKey == kPresetListKey ? presetRowIsWhole(value) : engineRowIsWhole(value);
}

// The file's rows of one list, when there are some and every one reads whole.
std::optional<QStringList> wholeIniList(const QStringList &lines, const QString &lowerKey) {
    QStringList rows;
    for (const QString &line : lines) {
        if (iniLowerKey(line) != lowerKey) continue;
        if (!iniRowIsWhole(lowerKey, iniValueOf(line))) return std::nullopt;
        rows << line;
    }
    if (rows.isEmpty()) return std::nullopt;
    return rows;
}

bool iniLineHoldsNonText(const QString &line) {
    return std::any_of(line.begin(), line.end(),
                       [](QChar c) { return (c.unicode() < 0x20 && c != u'\t') || c.unicode() == 0x7F; });
}

} // namespace

std::optional<QString> iniFileFault(const QByteArray &bytes) {
    const bool blank = std::all_of(bytes.begin(), bytes.end(),
                                   [](char c) { return c == ' ' || c == '\t' || isIniLineEnd(c); });
    if (blank) return QStringLiteral("it is empty");
    if (iniHoldsNonText(bytes)) return QStringLiteral("it holds bytes that are not text");
    if (longestIniLine(bytes) > kIniLineLimit)
        return "a line of it is longer than " + QString::number(kIniLineLimit) + " characters";
    if (const std::optional<QByteArrayView> line = mixedIniLine(bytes)) {
        const qsizetype keyEnd = line->indexOf('=');
        const QString key = keyEnd > 0 ? QString::fromLatin1(line->first(keyEnd)).trimmed() : QString();
        const QString which = key.isEmpty() ? QStringLiteral("a line of it") : "its line " + key;
        return which + " is neither UTF-8 nor Latin-1 text";
    }
    bool known = false;
    for (const QString &line : splitIniLines(bytes)) {
        const QString key = iniLowerKey(line);
        known = known || kKnownPreferences.contains(key.trimmed());
        if (isIniListKey(key) && !iniRowIsWhole(key, iniValueOf(line)))
            return QStringLiteral("a row of its presets or engine configurations is cut short");
    }
    // A file of a few of the keys is a user's; one of none is not a preference file.
    if (!known) return QStringLiteral("it holds none of the program's preferences");
    return std::nullopt;
}

std::optional<QString> iniCutBeforeLists(const QByteArray &bytes, const QByteArray &installed) {
    QStringList leading;
    for (const QString &line : splitIniLines(installed)) {
        const QString key = iniLowerKey(line);
        if (isIniListKey(key)) break;
        if (!key.isEmpty()) leading << key;
    }
    if (leading.isEmpty()) return std::nullopt;
    QStringList held;
    for (const QString &line : splitIniLines(bytes)) {
        const QString key = iniLowerKey(line);
        if (key == kEngineConfigKey && !iniValueOf(line).isEmpty()) return std::nullopt;
        held << key.trimmed();
    }
    const QString cut = QStringLiteral("it ends before its list of engine configurations");
    if (std::all_of(leading.begin(), leading.end(), [&](const QString &key) { return held.contains(key); }))
        return cut;
    // Every line is written with its end: a file ending inside a line of the installed
    // beginning, key by key in its order, was cut there.
    if (bytes.isEmpty() || isIniLineEnd(bytes.back()) || held.size() > leading.size()) return std::nullopt;
    const QStringList lines = splitIniLines(bytes);
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        if (held[i] != leading[i]) return std::nullopt;
    const qsizetype last = lines.size() - 1;
    const bool inLastKey =
        held[last].isEmpty() ? leading[last].startsWith(lines[last].toLower()) : held[last] == leading[last];
    return inLastKey ? std::optional<QString>(cut) : std::nullopt;
}

QByteArray iniStandIn(const QByteArray &damaged, const QByteArray &installed) {
    const QStringList file = splitIniLines(withoutUnreadableIniLines(damaged));
    // The file's lines that read whole, by key, in the order the keys first come.
    QMap<QString, QStringList> own;
    QStringList ownKeys;
    for (const QString &line : file) {
        const QString key = iniLowerKey(line);
        if (key.isEmpty() || isIniListKey(key) || iniLineHoldsNonText(line)) continue;
        if (!own.contains(key)) ownKeys << key;
        own[key] << line;
    }
    for (const QString &listKey : {kPresetListKey, kEngineConfigKey}) {
        if (const std::optional<QStringList> rows = wholeIniList(file, listKey)) {
            own[listKey] = *rows;
            ownKeys << listKey;
        }
    }
    // The installed file's layout, each of its keys the file has taking the file's lines.
    QStringList out;
    QStringList taken;
    for (const QString &line : splitIniLines(installed)) {
        const QString key = iniLowerKey(line);
        if (!own.contains(key)) {
            out << line;
        } else if (!taken.contains(key)) {
            out << own[key];
            taken << key;
        }
    }
    for (const QString &key : ownKeys)
        if (!taken.contains(key)) out << own[key];
    return iniBytes(out.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

QByteArray installedPreferences() {
    QFile file(QStringLiteral(":/installed/RX30.ini"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

void checkIniFile() {
    CoreState &core = core::state();
    core.Ini_stand_in.reset();
    QFile file(iniFilePath());
    // A missing or locked file is the reads' own failure.
    if (!file.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return;
    std::optional<QString> fault = iniFileFault(bytes);
    if (!fault) fault = iniCutBeforeLists(bytes, installedPreferences());
    if (!fault) return;
    core.Ini_stand_in = iniStandIn(bytes, installedPreferences());
    core::messages().show(
        core.Ini_file_name + " is damaged: " + *fault +
            ". Orvex takes what it can read from it and the installed preferences for "
            "the rest, and leaves the file as it is: preferences changed now are not saved.",
        platform::Buttons::Ok, platform::Icon::Exclamation);
}

} // namespace core

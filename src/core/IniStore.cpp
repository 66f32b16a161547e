#include "core/IniStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "core/IniText.h"
#include "core/Numbers.h"
#include "core/ProjectFileFormat.h"
#include "core/TextFunctions.h"

namespace core {
namespace {

const QString kTempFileName = QStringLiteral("RX30_Ini.new");
const QString kReadFailed =
    QStringLiteral("Orvex could not open the RX30.ini file. The installation folder is corrupted.");

std::optional<QByteArray> readBytes(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return bytes;
}

// The preferences of this run: the file's, or the stand-in for a damaged file.
std::optional<QByteArray> preferenceBytes() {
    const CoreState &core = core::state();
    if (core.Ini_stand_in) return core.Ini_stand_in;
    return readBytes(iniFilePath());
}

bool isLineOf(const QString &line, const QString &lowerKey, qsizetype &sep) {
    sep = iniKeyEnd(line);
    return sep >= 0 && line.left(sep).toLower() == lowerKey;
}

// The value texts of every line of `key`, in file order; nothing when the file
// cannot be read.
// A file that cannot be read is one fault however many keys a start reads: its message
// comes once, and again only after the file was read.
std::optional<QStringList> findValues(const QString &key) {
    const std::optional<QByteArray> bytes = preferenceBytes();
    CoreState &core = core::state();
    if (!bytes) {
        if (!core.Ini_read_failure_shown) core::messages().show(kReadFailed, platform::Buttons::Ok);
        core.Ini_read_failure_shown = true;
        return std::nullopt;
    }
    core.Ini_read_failure_shown = false;
    const QString wanted = key.toLower();
    QStringList values;
    qsizetype sep = 0;
    for (const QString &line : splitIniLines(*bytes))
        if (isLineOf(line, wanted, sep)) values << line.mid(sep + 1);
    return values;
}

// The value text of occurrence n, or nothing when the key has fewer lines; false
// when the file cannot be read.
bool findValue(const QString &key, int n, std::optional<QString> &found) {
    const std::optional<QStringList> values = findValues(key);
    if (!values) return false;
    found.reset();
    if (n >= 1 && n <= values->size()) found = values->at(n - 1);
    return true;
}

void showReadFailure() {
    core::messages().show(kReadFailed, platform::Buttons::Ok);
}

// A preference that is not saved is lost at the next start, so the user hears of it;
// once for a run of failing writes (a window saves several keys at once), and again
// only after a write has gone through.
void noteWriteOutcome(platform::SaveResult result) {
    CoreState &core = core::state();
    if (result == platform::SaveResult::Saved) {
        core.Ini_write_failure_shown = false;
        return;
    }
    if (core.Ini_write_failure_shown) return;
    core.Ini_write_failure_shown = true;
    const QString why = result == platform::SaveResult::DiskFull
                            ? QStringLiteral(". The disk is full")
                            : QStringLiteral(". Check if the file or its folder is write protected");
    core::messages().show("Could not save the settings to " + core.Ini_file_name + why, platform::Buttons::Ok,
                          platform::Icon::Critical);
}

// Reads into a numeric variable: the whole value must be a number that fits.
template <class T> void readNumber(const QString &key, T &value, int n) {
    std::optional<QString> text;
    if (!findValue(key, n, text)) return;
    if (!text) {
        value = 0;
        return;
    }
    const std::optional<double> number = wholeNumber(*text);
    if (!number) return showReadFailure();
    if constexpr (std::is_integral_v<T>) {
        const double whole = roundHalfEven(*number);
        if (whole < double(std::numeric_limits<T>::min()) || whole > double(std::numeric_limits<T>::max()))
            return showReadFailure();
        value = T(whole);
    } else {
        value = *number;
    }
}

} // namespace

QString iniFilePath() {
    return QDir(core::folders().programFolder()).filePath(core::state().Ini_file_name);
}

QString iniTempFilePath() {
    return QDir(core::folders().programFolder()).filePath(kTempFileName);
}

void Read_ini_value(const QString &key, QString &value, int n) {
    std::optional<QString> text;
    if (!findValue(key, n, text)) return;
    value = text.value_or(QString());
}

void Read_ini_value(const QString &key, int &value, int n) {
    readNumber(key, value, n);
}
void Read_ini_value(const QString &key, int16_t &value, int n) {
    readNumber(key, value, n);
}
void Read_ini_value(const QString &key, double &value, int n) {
    readNumber(key, value, n);
}

void Write_ini_value(const QString &key, const QString &value) {
    const QString path = iniFilePath();
    std::optional<QByteArray> &standIn = core::state().Ini_stand_in;
    QStringList lines;
    std::optional<QByteArray> before;
    if (standIn) {
        before = standIn;
        lines = splitIniLines(*before);
    } else if (QFileInfo::exists(path)) {
        // Rewriting a file we could not read would throw every other preference away.
        before = readBytes(path);
        if (!before) return noteWriteOutcome(platform::SaveResult::Failed);
        lines = splitIniLines(*before);
    }
    const QString wanted = key.toLower();
    const QString keyLine = key + "=" + value;
    bool written = false;
    QString out;
    qsizetype sep = 0;
    for (const QString &line : lines) {
        if (isLineOf(line, wanted, sep)) {
            out += keyLine;
            written = true;
        } else {
            out += line;
        }
        out += "\r\n";
    }
    if (!written) out += keyLine + "\r\n";
    // The same bytes again: nothing to save, and no wait for the disk. A window stores its
    // geometry at each activation, mostly unchanged.
    const QByteArray bytes = iniBytes(out);
    if (before && bytes == *before) return;
    // A damaged file stays as it was found; the run goes on with its stand-in.
    if (standIn) {
        standIn = bytes;
        return;
    }

    const QString temp = iniTempFilePath();
    const platform::SaveResult saved = saveFileReplacing(temp, bytes);
    if (saved != platform::SaveResult::Saved) return noteWriteOutcome(saved);
    // rename() replaces the old file in one step: readers see the old or the new file.
    const bool renamed =
        std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData()) == 0;
    if (!renamed) QFile::remove(temp);
    noteWriteOutcome(renamed ? platform::SaveResult::Saved : platform::SaveResult::Failed);
}

void Init_ini_file() {
    CoreState &core = core::state();
    ErrorScope es("Init ini file");
    es.step([&] { core.COM_port = 1; });
    es.step([&] {
        QString text;
        Read_ini_value("comport1", text, 1);
        const double port = roundHalfEven(numberValue(text));
        if (port == 0) return;
        if (port < std::numeric_limits<int16_t>::min() || port > std::numeric_limits<int16_t>::max())
            fail(kOverflow);
        core.COM_port = int(port);
    });
    es.step([&] { Read_ini_value("card_data_dir", core.Card_data_dir, 1); });
    es.step([&] { Write_ini_value("start_dir", QDir::toNativeSeparators(core::folders().programFolder())); });
    es.step([&] {
        core.User_Preset_count = 0;
        core.User_Preset_list.assign(1, {});
        const QString pound = QString::fromLatin1("\xA3");
        // One read of the file for all rows: a dealer's list runs to thousands.
        const std::optional<QStringList> rows = findValues("preset_list");
        while (core.User_Preset_count < std::numeric_limits<int16_t>::max()) {
            ++core.User_Preset_count;
            const qsizetype at = core.User_Preset_count - 1;
            const QString row = rows && at < rows->size() ? rows->at(at) : QString();
            const QString name = Text_between(row, "<", ">");
            if (name.isEmpty()) {
                if (core.User_Preset_count == 1) {
                    core.User_Preset_list.push_back({"<No preset in ini file>", "68000000", {}, {}, {}});
                } else {
                    --core.User_Preset_count;
                }
                return;
            }
            core.User_Preset_list.push_back({name, Text_between(row, "", "<"), Text_between(row, ">", "$"),
                                             Text_between(row, "$", "!"), Text_between(row, "!", pound)});
        }
    });
    es.step([&] {
        Read_ini_value("User_Preset", core.User_Preset_index, 1);
        if (core.User_Preset_index > core.User_Preset_count) core.User_Preset_index = core.User_Preset_count;
    });
}

} // namespace core

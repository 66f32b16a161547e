#include "logging/LogSetupText.h"

#include <algorithm>

#include "core/Numbers.h"
#include "core/SectionMarkers.h"

namespace logging {
namespace {

const QString kTab = QStringLiteral("\t");
constexpr int kLongestPlainNumber = 24;
constexpr int kCutLength = 8;

void warnIf(const Warn &warn, const QString &text) {
    if (warn) warn(text);
}

// As QStringView::indexOf for a start within the line; inline, as a section's lines are
// short and read field by field.
qsizetype sectionCharAt(QStringView line, char16_t c, qsizetype from) {
    for (qsizetype i = from; i < line.size(); ++i)
        if (line[i] == c) return i;
    return -1;
}

// Where a field that starts at `from` ends: its TAB, else ";", else the line end
// (CR, or LF in a file saved with LF line ends); -1 for none.
qsizetype fieldEnd(QStringView setting, qsizetype from) {
    qsizetype q = sectionCharAt(setting, u'\t', from);
    if (q < 0) q = sectionCharAt(setting, u';', from);
    for (qsizetype i = from; q < 0 && i < setting.size(); ++i)
        if (setting[i] == QLatin1Char('\r') || setting[i] == QLatin1Char('\n')) q = i;
    return q;
}

// The warnings are built only when one is given: a whole section is read field by field.
bool fieldOf(QStringView setting, const QString &key, int d, QString &data, const Warn &warn) {
    auto missingField = [&] {
        if (warn) warn(QStringLiteral("Did not find data no:") + QString::number(d));
    };
    if (d <= 0) {
        const qsizetype end = fieldEnd(setting, 0);
        if (end < 0) {
            missingField();
            return false;
        }
        data = setting.left(end).toString();
        return true;
    }
    qsizetype start = 0;
    qsizetype q = 0;
    for (int i = 0; i < d; ++i) {
        const qsizetype tab = sectionCharAt(setting, u'\t', q);
        if (tab < 0) {
            if (warn) warn(QStringLiteral("Did not find ") + key);
            return false;
        }
        start = tab + 1;
        q = fieldEnd(setting, start);
        if (q < 0) {
            missingField();
            return false;
        }
    }
    data = setting.mid(start, q - start).toString();
    return true;
}

// fieldOf over a line whose TABs were found beforehand: the same field, failure and warning.
bool fieldAfterTabs(QStringView setting, const std::vector<qsizetype> &tabs, const QString &key, int d,
                    QString &data, const Warn &warn) {
    if (d <= 0) return fieldOf(setting, key, d, data, warn);
    const size_t found = tabs.size(), wanted = size_t(d);
    // With fewer TABs than the field's number the search ends at the last one's field
    // (no end to it: its data is missing) or at the TAB after it (the key's is missing).
    if (found < wanted) {
        if (found > 0 && fieldEnd(setting, tabs.back() + 1) < 0) {
            if (warn) warn(QStringLiteral("Did not find data no:") + QString::number(d));
        } else if (warn) {
            warn(QStringLiteral("Did not find ") + key);
        }
        return false;
    }
    const qsizetype start = tabs[wanted - 1] + 1;
    const qsizetype end = found > wanted ? tabs[wanted] : fieldEnd(setting, start);
    if (end < 0) {
        if (warn) warn(QStringLiteral("Did not find data no:") + QString::number(d));
        return false;
    }
    data = setting.mid(start, end - start).toString();
    return true;
}

// Finds the next line holding `key` from `from`; gives its setting and where the
// search for the following occurrence starts. False when there is none.
bool nextKeyedLine(const QString &text, const QString &key, qsizetype &from, QString &setting) {
    const qsizetype found = text.indexOf(key, from);
    if (found < 0) return false;
    const qsizetype equals = text.indexOf(QLatin1Char('='), found);
    if (equals < 0) return false;
    const qsizetype start = equals + 2; // past "=" and the TAB after it
    // CR LF or a lone LF ends the line: a copy of the file may have lost its CRs.
    const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), std::min(start, text.size()));
    from = lineEnd < 0 ? text.size() : lineEnd + 1;
    setting = start < from ? text.mid(start, from - start) : QString();
    setting.replace(QLatin1Char(','), QLatin1Char('.'));
    return true;
}

// "1.5E-05" -> "0.000015": the plain text with its exponent moved into the digits.
QString withoutExponent(const QString &plain) {
    const qsizetype e = plain.indexOf(QLatin1Char('E'));
    if (e < 0) return plain;
    QString mantissa = plain.left(e);
    const int exponent = plain.mid(e + 1).toInt();
    const bool negative = mantissa.startsWith(QLatin1Char('-'));
    if (negative) mantissa.remove(0, 1);
    const QString digits = QString(mantissa).remove(QLatin1Char('.'));
    QString text;
    if (exponent >= 0) {
        text = digits.leftJustified(exponent + 1, QLatin1Char('0'));
        if (digits.size() > exponent + 1) text.insert(exponent + 1, QLatin1Char('.'));
    } else {
        text = QStringLiteral("0.") + QString(-exponent - 1, QLatin1Char('0')) + digits;
    }
    return (negative ? QStringLiteral("-") : QString()) + text;
}

// Whether `field` is a number as numberText writes it: plain digits, at most fifteen
// significant ones, no exponent, no zero it would leave out. Such a field is read and
// written back unchanged, so a file's usual definitions skip the round trip.
bool isOwnNumberText(const QString &field) {
    const qsizetype n = field.size();
    qsizetype i = field.startsWith(QLatin1Char('-')) ? 1 : 0;
    const qsizetype wholeStart = i;
    const auto digit = [&](qsizetype at) { return field[at] >= u'0' && field[at] <= u'9'; };
    while (i < n && digit(i))
        ++i;
    const qsizetype wholeDigits = i - wholeStart;
    if (wholeDigits == 0 || wholeDigits > 15) return false;
    if (wholeDigits > 1 && field[wholeStart] == u'0') return false;
    const bool wholeZero = field[wholeStart] == u'0';
    int significant = wholeZero ? 0 : int(wholeDigits);
    if (i < n) {
        if (field[i] != u'.') return false;
        const qsizetype fractionStart = ++i;
        while (i < n && digit(i))
            ++i;
        if (i != n || i == fractionStart || field[n - 1] == u'0') return false;
        if (wholeZero) {
            qsizetype zeros = fractionStart;
            while (field[zeros] == u'0')
                ++zeros;
            // Far below 1 the text would take an exponent on its way.
            if (zeros - fractionStart >= 4) return false;
            significant = int(n - zeros);
        } else {
            significant += int(n - fractionStart);
        }
    } else if (wholeZero && wholeStart == 1) {
        return false; // "-0" is written "0"
    }
    return significant <= 15;
}

QString numberCell(const QString &field) {
    if (isOwnNumberText(field)) return field;
    return numberText(core::numberValue(field));
}

// Fields first..last of a sensor line as numbers, cutting the long ones.
void readNumbers(const KeyedSection &section, int n, std::array<QString, kSensorProps> &def, int first,
                 int last, int longerThan, const QString &maxText, const Warn &warn) {
    for (int f = first; f <= last; ++f) {
        QString field = section.data(n, f, warn);
        if (field.size() > longerThan) {
            field = cutNumberText(core::numberValue(field));
            warnIf(warn, QStringLiteral("Sensor data is too long (max ") + maxText +
                             QStringLiteral(" characters). Now truncated to: \r\n") + field);
        }
        def[size_t(f)] = numberCell(field);
    }
}

template <size_t N>
void appendLine(QString &out, const QString &key, const std::array<QString, N> &cells, int count) {
    out += key;
    out += QStringLiteral("=\t");
    for (int c = 0; c < count; ++c) {
        out += fieldText(cells[size_t(c)]);
        out += kTab;
    }
    out += core::kCrLf;
}

} // namespace

void get_log_file_setting(const QString &text, const QString &key, QString &setting, QString &data, int n,
                          int d, const Warn &warn) {
    setting.clear();
    data.clear();
    qsizetype from = 0;
    QString line;
    for (int i = 0; i < n; ++i)
        if (!nextKeyedLine(text, key, from, line)) return;
    if (n < 1 || !fieldOf(line, key, d, data, warn)) {
        data.clear();
        return;
    }
    setting = line;
}

KeyedSection::KeyedSection(const QString &text, QString key) : key_(std::move(key)) {
    qsizetype from = 0;
    QString line;
    while (from < text.size() && nextKeyedLine(text, key_, from, line)) {
        std::vector<qsizetype> &tabs = tabs_.emplace_back();
        for (qsizetype i = 0; i < line.size(); ++i)
            if (line[i] == u'\t') tabs.push_back(i);
        lines_.push_back(line);
    }
}

QString KeyedSection::data(int n, int d, const Warn &warn) const {
    if (n < 1 || n > count()) return {};
    QString out;
    if (!fieldAfterTabs(lines_[size_t(n - 1)], tabs_[size_t(n - 1)], key_, d, out, warn)) return {};
    return out;
}

QString fieldText(const QString &cell) {
    QString out = cell;
    for (QChar &c : out)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t')) c = QLatin1Char(' ');
    return out;
}

QString numberText(double value) {
    const QString plain = core::plainNumber(value);
    const QString expanded = withoutExponent(plain);
    return expanded.size() <= kLongestPlainNumber ? expanded : plain;
}

QString cutNumberText(double value) {
    const QString text = numberText(value);
    if (text.size() <= kCutLength || text.contains(QLatin1Char('E'))) return text;
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point < 0) return text; // integer digits are never cut
    QString cut = text.left(std::max<qsizetype>(kCutLength, point));
    if (cut.endsWith(QLatin1Char('.'))) cut.chop(1);
    // A cut that leaves no significant digit would make the value 0.
    if (core::numberValue(cut) == 0 && value != 0) return text;
    return cut;
}

QString buildLogSettingsText(const SettingsTable &table) {
    QString out = core::kSettingsSection.open + core::kCrLf;
    for (int r = 0; r < kSettingsRowsWritten; ++r)
        appendLine(out, kSettingsKey, table[size_t(r)], kCellsInFile);
    return out + core::kSettingsSection.close + core::kCrLf;
}

QString buildLogRowDefText(const RowDefTable &table) {
    QString out = core::kRowDefSection.open + core::kCrLf;
    for (int c = 0; c < kChannelsInFile; ++c)
        appendLine(out, kRowDefKey, table[size_t(c)], kCellsInFile);
    return out + core::kRowDefSection.close + core::kCrLf;
}

QString buildLogSensDefText(const SensorDefTable &table, int sensorCount) {
    QString out = core::kSensDefSection.open + core::kCrLf;
    const int count = std::clamp(sensorCount, 0, kSensorDefs);
    for (int s = 0; s < count; ++s) {
        std::array<QString, kSensorProps> def = table[size_t(s)];
        for (int p = 2; p < kSensorPropsInFile; ++p)
            def[size_t(p)].replace(QLatin1Char(','), QLatin1Char('.'));
        appendLine(out, kSensDefKey, def, kSensorPropsInFile);
    }
    return out + core::kSensDefSection.close + core::kCrLf;
}

QString buildLogDatasetText(const uint8_t *bytes) {
    QString out = core::kDatasetSection.open + core::kCrLf;
    out.reserve(kDatasetLines * 5 + 40);
    for (int i = 0; i < kDatasetLines; ++i) {
        out += QString::number(bytes[i]);
        out += core::kCrLf;
    }
    return out + core::kDatasetSection.close + core::kCrLf;
}

bool readLogSettings(const QString &text, SettingsTable &table, const Warn &warn) {
    const KeyedSection section(text, kSettingsKey);
    if (section.count() == 0) return false;
    for (int n = 1; n <= kSettingsRowsRead; ++n)
        for (int d = 0; d < kCellsInFile; ++d)
            table[size_t(n - 1)][size_t(d)] = section.data(n, d, warn);
    return true;
}

bool readLogRowDef(const QString &text, RowDefTable &table, const Warn &warn) {
    const KeyedSection section(text, kRowDefKey);
    if (section.count() == 0) return false;
    for (int c = 0; c < kChannelsInFile; ++c)
        for (int a = 0; a <= 8; ++a)
            table[size_t(c)][size_t(a)].clear();
    for (int c = 0; c < kChannelsInFile; ++c) {
        auto &row = table[size_t(c)];
        const int n = c + 1;
        row[0] = QString::number(c);
        const QString sensor = section.data(n, 3, warn);
        row[3] = sensor.isEmpty() || sensor == QLatin1String("-1") ? QStringLiteral("0") : sensor;
        for (int a : {1, 2}) {
            const QString name = section.data(n, a, warn);
            if (!name.isEmpty()) row[size_t(a)] = name;
        }
        for (int a = 4; a < kCellsInFile; ++a)
            row[size_t(a)] = section.data(n, a, warn);
    }
    return true;
}

int readLogSensDef(const QString &text, SensorDefTable &table, const Warn &warn,
                   const SensorProgress &progress) {
    // Definition 150 and property 40 belong to the box's log memory.
    for (int s = 0; s < kSensorDefs - 1; ++s)
        for (int p = 0; p < kSensorPropsInFile; ++p)
            table[size_t(s)][size_t(p)].clear();
    const KeyedSection section(text, kSensDefKey);
    int i = 1;
    QString name = section.data(1, 1, warn);
    while (!name.isEmpty() && i <= kSensorDefs) {
        if (name.size() > kSensorNameMax) {
            name = name.left(kSensorNameMax);
            warnIf(warn,
                   QStringLiteral("Sensor name is too long (max 32 characters). Now truncated to: \r\n") +
                       name);
        }
        auto &def = table[size_t(i - 1)];
        def[1] = name;
        def[0] = QString::number(i - 1);
        for (int p = 2; p <= 4; ++p)
            def[size_t(p)] = section.data(i, p, warn);
        def[5] = numberCell(section.data(i, 5, warn));
        const QString &kind = def[2];
        if (kind == QLatin1String("Linear")) {
            warnIf(warn, QStringLiteral("Linear sensor not supported by RX30"));
        } else if (kind == QLatin1String("LIN") || kind == QLatin1String("L2C")) {
            readNumbers(section, i, def, 6, 9, 8, QStringLiteral("8"), warn);
        } else if (kind == QLatin1String("Tab")) {
            readNumbers(section, i, def, 6, 38, 6, QStringLiteral("6"), warn);
        }
        ++i;
        name = section.data(i, 1, warn);
        if (progress) progress(i);
    }
    return i - 1;
}

} // namespace logging

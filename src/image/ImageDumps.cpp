/*
 * Turns image bytes into tab-separated text, each function building its own string from the arrays
 * it is handed. The dumps of a map block and of a byte range leave out addresses outside the
 * image, while the others index with fixed numbers and so need an image of at least 1024 bytes.
 * The general table dump knows nothing of the image and gets its cells from a callback.
 */
#include "image/ImageDumps.h"
#include "core/ImageSize.h"

#include <array>

namespace image {
namespace {

const QString kTab = QStringLiteral("\t");
const QString kCrLf = QStringLiteral("\r\n");

// The legend follows the bits directly, so it brings its own leading spaces; an empty one adds
// nothing.
struct FlagByte {
    int byte;
    const char *legend;
};

// The bytes of bit fields, in the order the developers read them.
constexpr std::array<FlagByte, 19> kFlagBytes{{
    {3, ""},
    {4, ""},
    {5, ""},
    {6, ""},
    {15, ""},
    {174, ""},
    {175, ""},
    {181, "  ALS | 3rdIgn | 3rdFuel"},
    {182, "  MapRes | ALSpol|2ndPWMload|Dig2sel"},
    {185, "  SeqFuel|LongTerm|ALSSel | Dig1"},
    {186, "  PWM2 | PWM1"},
    {187, "  PWM4 | PWM3"},
    {188, "  PWM2_pol|2ndIg|PWM2|PWM4|PWM2"},
    {215, "  Flagreg0"},
    {216, "  Flagreg1"},
    {230, "  Digital1 func | sensor"},
    {235, "  Digital2 func | sensor"},
    {240, "  Digital3 func | sensor"},
    {245, "  Digital4 func | sensor"},
}};

// Exclusive limit: the last line is byte 1023.
constexpr int kDumpedBytes = 1024;
// Inclusive limit: byte 1010 itself is still tested.
constexpr int kLastMarkedByte = 1010;

bool inImage(int address) {
    return address >= 0 && address < core::kImageSize;
}

// An address outside the image gives no text at all, not even the tab, so the entries after it
// move left.
QString entry(const Bytes &bytes, int address) {
    if (!inImage(address)) return {};
    return QString::number(address) + ':' + QString::number(bytes[size_t(address)]) + kTab;
}

} // namespace

QString bitText(uint8_t value) {
    // Base 2 text has no leading zeros: 5 gives "101", padded to "00000101".
    return QString::number(value, 2).rightJustified(8, QLatin1Char('0'));
}

QString flagBytesDump(const Bytes &bytes) {
    QString text;
    for (const FlagByte &f : kFlagBytes)
        text +=
            QString::number(f.byte) + kTab + bitText(bytes[size_t(f.byte)]) + QLatin1String(f.legend) + kCrLf;
    return text;
}

QString allBytesDump(const Bytes &bytes) {
    QString text;
    // The longest line has 21 characters (4 + 3 + 8 digits, the "0", three tabs and CR LF), so 24
    // a line avoids regrowing.
    text.reserve(kDumpedBytes * 24);
    for (int i = 0; i < kDumpedBytes; ++i) {
        const uint8_t v = bytes[size_t(i)];
        text += QString::number(i) + kTab + QString::number(v) + kTab + bitText(v) + kTab + QLatin1Char('0') +
                kCrLf;
    }
    return text;
}

QString changedBytesDump(const Bytes &bytes, const Bytes &marks) {
    QString text;
    for (int i = 0; i <= kLastMarkedByte; ++i)
        if (marks[size_t(i)] == 255)
            text += QString::number(i) + QLatin1String(" Changed Byte: ") + kTab +
                    QString::number(bytes[size_t(i)]) + kCrLf;
    return text;
}

QString mapBlockDump(const Bytes &bytes, const MapBlock &block) {
    // For base 100 with 4 columns and 3 rows, the first line covers 100..104, the second 105..108,
    // and the cells run from 109 to 120.
    const int b = block.base, n = block.cols, m = block.rows;
    QString text;
    for (int a = b; a <= b + n; ++a)
        text += entry(bytes, a);
    text += kCrLf;
    for (int a = b + n + 1; a <= b + n + 1 + m; ++a)
        text += entry(bytes, a);
    text += kCrLf + kCrLf;
    for (int r = 0; r < m; ++r) {
        for (int c = 0; c < n; ++c)
            text += entry(bytes, b + n + m + 2 + r * n + c);
        text += kCrLf;
    }
    return text;
}

QString byteValuesDump(const Bytes &bytes, int first, int last) {
    QString text;
    for (int i = first; i <= last; ++i)
        if (inImage(i)) text += QString::number(i) + kTab + QString::number(bytes[size_t(i)]) + kCrLf;
    return text;
}

QString tableDump(const QString &header, int rows, int cols, const std::function<QString(int, int)> &cell,
                  bool tabAfterCells) {
    QString text = header + kCrLf;
    // Only a size guess of 8 characters a cell; longer cells still fit because the string grows.
    text.reserve(rows * cols * 8);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            text += cell(r, c);
            if (tabAfterCells) text += kTab;
        }
        text += kCrLf;
    }
    return text;
}

} // namespace image

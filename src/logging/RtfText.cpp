/*
 * Turns plain text into a one-font RTF document and takes the plain text back out of RTF. writeRtf
 * goes through the UTF-16 units and escapes what cannot stand as itself, with CR LF as \par and a
 * lone LF as \line so the two stay distinct. readRtf hands the bytes to Reader, whose run loop
 * keeps a stack of groups and passes each backslash to control, which sends letter words on to
 * word_. Text from all of these ends in put, where fallback characters and the text of hidden
 * groups are dropped.
 */
#include "logging/RtfText.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace logging {
namespace {

void appendHexByte(QByteArray &out, int byte) {
    // The padding matters because the reader takes exactly two digits: byte 0x0D must become \'0d,
    // not \'d.
    out += "\\'";
    out += QByteArray::number(byte, 16).rightJustified(2, '0');
}

// The code page the files declare: bytes 0x80..0x9F are not Latin-1 there.
QChar fromCodePage(int byte) {
    // Indexed by byte - 0x80, so 0x80 gives 0x20AC. The entries 0x81, 0x8D, 0x8F, 0x90 and 0x9D
    // map to themselves.
    static const char16_t k80to9F[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                         0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                         0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                         0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
    if (byte >= 0x80 && byte <= 0x9F) return QChar(k80to9F[byte - 0x80]);
    return QChar(byte);
}

// Groups whose text is not part of the document.
bool isHiddenDestination(const QByteArray &word) {
    static const char *const kHidden[] = {
        "fonttbl", "colortbl",  "stylesheet", "info",      "pict",         "header",    "footer",
        "headerl", "headerr",   "footerl",    "footerr",   "object",       "listtable", "listoverridetable",
        "rsidtbl", "generator", "themedata",  "datastore", "latentstyles", "xmlnstbl",  "colorschememapping",
        "filetbl", "revtbl"};
    for (const char *h : kHidden)
        if (word == h) return true;
    return false;
}

// Symbols written as control words by other programs.
std::optional<QChar> symbolWord(const QByteArray &word) {
    // The comparison counts as 1 for lquote, giving 0x2018, and as 0 for rquote, giving 0x2019.
    if (word == "lquote" || word == "rquote") return QChar(0x2019 - (word == "lquote"));
    if (word == "ldblquote") return QChar(0x201C);
    if (word == "rdblquote") return QChar(0x201D);
    if (word == "emdash") return QChar(0x2014);
    if (word == "endash") return QChar(0x2013);
    if (word == "bullet") return QChar(0x2022);
    return std::nullopt;
}

// State that lasts until the closing brace. A nested group starts as a copy of its parent, and
// popping it brings the parent's values back.
struct Group {
    bool hidden = false;
    int unicodeSkip = 1; // characters after \uN that stand in for it
};

class Reader {
public:
    explicit Reader(const QByteArray &bytes) : in_(bytes) {}

    std::optional<QString> run() {
        if (!in_.startsWith("{\\rtf")) return std::nullopt;
        std::vector<Group> groups;
        while (pos_ < in_.size()) {
            const char c = in_[pos_++];
            if (c == '{') {
                groups.push_back(groups.empty() ? Group{} : groups.back());
                // The position stays put here: control meets the same "\*" next and sets the flag
                // once more.
                if (in_.mid(pos_, 2) == "\\*") groups.back().hidden = true;
            } else if (c == '}') {
                if (groups.empty()) return std::nullopt;
                groups.pop_back();
                // Reading ends with the document group, so bytes after it, such as the CR LF that
                // writeRtf adds, are ignored.
                if (groups.empty()) return text_;
            } else if (groups.empty()) {
                return std::nullopt; // text outside the document group
            } else if (c == '\\') {
                control(groups.back());
            } else if (c != '\r' && c != '\n') {
                // Raw line breaks are only layout of the file. Taking them as text would double
                // each line end, since the writer puts CR LF after \par.
                put(groups.back(), QChar(uchar(c)));
            }
        }
        return std::nullopt; // the document group never closed
    }

private:
    void put(const Group &g, QChar ch) {
        // The skip is counted before the hidden test, so fallback characters are used up in hidden
        // groups too.
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            return;
        }
        if (!g.hidden) text_ += ch;
    }
    void putText(const Group &g, const QString &s) {
        for (QChar ch : s)
            put(g, ch);
    }

    void control(Group &g) {
        if (pos_ >= in_.size()) return;
        const char c = in_[pos_];
        if (!std::isalpha(uchar(c))) {
            ++pos_;
            switch (c) {
            case '\\':
            case '{':
            case '}':
                put(g, QChar(uchar(c)));
                break;
            case '\'': {
                // Exactly two hex digits: a number parser would also take a sign or a
                // blank, and give a character outside the code page.
                const bool hex = pos_ + 1 < in_.size() && std::isxdigit(uchar(in_[pos_])) &&
                                 std::isxdigit(uchar(in_[pos_ + 1]));
                // The position stays just after the quote, so whatever follows the literal \' is
                // read as ordinary input.
                if (!hex) {
                    putText(g, QStringLiteral("\\'"));
                    break;
                }
                put(g, fromCodePage(in_.mid(pos_, 2).toInt(nullptr, 16)));
                pos_ += 2;
                break;
            }
            case '~':
                put(g, QChar(0xA0));
                break;
            case '_':
                put(g, QChar('-'));
                break;
            case '*':
                g.hidden = true;
                break;
            case '\r':
            case '\n':
                putText(g, QStringLiteral("\r\n"));
                break;
            default:
                break; // "\-" and other symbols add nothing
            }
            return;
        }
        QByteArray word;
        while (pos_ < in_.size() && std::isalpha(uchar(in_[pos_])))
            word += in_[pos_++];
        bool hasNumber = false;
        int number = 0;
        const qsizetype numberStart = pos_;
        // The minus is taken on trial. With no digit after it the position goes back, so the
        // hyphen in "\par-" stays text.
        if (pos_ < in_.size() && in_[pos_] == '-') ++pos_;
        while (pos_ < in_.size() && std::isdigit(uchar(in_[pos_])))
            ++pos_;
        if (pos_ > numberStart && in_.mid(numberStart, pos_ - numberStart) != "-") {
            hasNumber = true;
            number = in_.mid(numberStart, pos_ - numberStart).toInt();
        } else {
            pos_ = numberStart;
        }
        // One space belongs to the control word as its end mark; a second one is text.
        if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
        word_(g, word, hasNumber, number);
    }

    void word_(Group &g, const QByteArray &word, bool hasNumber, int number) {
        if (word == "par") {
            putText(g, QStringLiteral("\r\n"));
        } else if (word == "line") {
            put(g, QChar('\n'));
        } else if (word == "tab") {
            put(g, QChar('\t'));
        } else if (word == "uc" && hasNumber) {
            g.unicodeSkip = std::max(0, number);
        } else if (word == "u" && hasNumber) {
            // The number is a signed 16-bit value: -10179 + 65536 gives 55357, the unit 0xD83D.
            // The character goes in before the skip is set, or it would be swallowed as its own
            // fallback.
            put(g, QChar(char16_t(number < 0 ? number + 65536 : number)));
            pendingSkip_ = g.unicodeSkip;
        } else if (isHiddenDestination(word)) {
            g.hidden = true;
        } else if (const std::optional<QChar> s = symbolWord(word)) {
            put(g, *s);
        }
    }

    const QByteArray &in_;
    qsizetype pos_ = 0;
    int pendingSkip_ = 0;
    QString text_;
};

} // namespace

QByteArray writeRtf(const QString &text, const RtfFont &font) {
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fmodern ";
    out += font.family.toLatin1();
    out += ";}}\r\n\\pard\\plain\\f0\\fs";
    // \fs counts half points, so 9 points are written as 18.
    out += QByteArray::number(font.pointSize * 2);
    // Without this space a text starting with "5" would turn \fs18 into \fs185.
    out += ' ';
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
            out += "\\par\r\n";
            ++i;
        } else if (c == '\n') {
            out += "\\line ";
        } else if (c == '\t') {
            out += "\\tab ";
        } else if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += char(c);
        } else if (c >= 0x20 && c < 0x7F) {
            out += char(c);
        } else if (c < 0x80 || (c >= 0xA0 && c < 0x100)) {
            appendHexByte(out, c); // the same byte in the declared code page
        } else {
            // Surrogate halves are written one by one, each with its own fallback, and join again
            // when read.
            out += "\\u" + QByteArray::number(int(int16_t(c))) + "?";
        }
    }
    out += "}\r\n";
    return out;
}

std::optional<QString> readRtf(const QByteArray &bytes) {
    return Reader(bytes).run();
}

} // namespace logging

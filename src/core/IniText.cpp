/*
 * Turns the preference file's bytes into lines and back. Reading decodes each line on its own,
 * then splits the joined text; writing encodes everything as UTF-8, so a Latin-1 line changes
 * encoding when its text is stored again. No state is kept between calls.
 */
#include "core/IniText.h"

#include <QStringDecoder>

namespace core {

QString iniText(const QByteArray &bytes) {
    // Line by line: an earlier version adds its Latin-1 lines to a file written in UTF-8.
    QString text;
    for (qsizetype start = 0; start < bytes.size();) {
        const qsizetype lf = bytes.indexOf('\n', start);
        // The LF stays with its line, so splitIniLines still finds every line end in the text.
        const qsizetype end = lf < 0 ? bytes.size() : lf + 1;
        const QByteArrayView line(bytes.constData() + start, end - start);
        // Stateless makes a sequence cut off at the line's end an error instead of holding it
        // back.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = utf8(line);
        text += utf8.hasError() ? QString::fromLatin1(line) : decoded;
        start = end;
    }
    return text;
}

bool iniLineMixesEncodings(QByteArrayView line) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder's result decodes only when made a text.
    const QString decoded = utf8(line);
    if (!utf8.hasError()) return false;
    for (qsizetype i = 0; i + 1 < line.size(); ++i) {
        const auto lead = static_cast<unsigned char>(line[i]), next = static_cast<unsigned char>(line[i + 1]);
        // In E4 C3 B6, E4 breaks the UTF-8 while C3 B6 is one whole letter: mixed.
        if ((lead == 0xC2 || lead == 0xC3) && next >= 0x80 && next <= 0xBF) return true;
    }
    return false;
}

QByteArray iniBytes(const QString &text) {
    return text.toUtf8();
}

QStringList splitIniLines(const QByteArray &bytes) {
    const QString text = iniText(bytes);
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n') continue;
        lines << text.mid(start, i - start);
        // Without this skip, CR LF would yield an extra empty line.
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines << text.mid(start);
    return lines;
}

qsizetype iniKeyEnd(const QString &line) {
    const qsizetype equals = line.indexOf(u'=');
    return equals >= 0 ? equals : line.indexOf(u']');
}

} // namespace core

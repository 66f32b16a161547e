#pragma once
// The small rich-text format the settings viewer saves and opens: plain text in one
// font. The writer keeps every character (line ends, TABs, Latin-1 and beyond) so the
// reader gives the same text back; the reader also takes the plain text out of RTF
// written by other programs (formatting, tables of fonts and colours are skipped).
#include <QByteArray>
#include <QString>
#include <optional>

namespace logging {

struct RtfFont {
    QString family = QStringLiteral("Courier New");
    int pointSize = 9;
};

QByteArray writeRtf(const QString &text, const RtfFont &font = {});

// Nothing when the bytes are not RTF (no "{\rtf" at the start, or unbalanced groups).
std::optional<QString> readRtf(const QByteArray &bytes);

} // namespace logging

#pragma once
// The high-speed capture file (".vbo"): a header of date, time and "[Log_Osc_Data]",
// one five-character line per sample ("ddd" CR LF), and an end section with the
// number of received bytes. Text, every line ending in CR LF.
#include <QByteArray>
#include <QString>
#include <optional>

namespace project {

// A new capture's file name from the date and time texts: "RX_Osc_file_" + date + "_" +
// time + ".vbo", every ":" and "/" made "-".
QString captureFileName(const QString &date, const QString &time);

// Lines 1 to 3: the start date, the start time and "[Log_Osc_Data]", each with CR LF.
QByteArray captureHeader(const QString &date, const QString &time);
// The end section: "[End_Log_Osc_Data]" and "Number of rows: " with the received-byte
// count between single blanks.
QByteArray captureEnd(long rows);

// Where the sample lines of a file's text lie: from the line after the first
// "[Log_Osc_Data]" up to the first "[End_Log_Osc_Data]" after it. Nothing when either
// marker is missing.
struct CaptureData {
    qsizetype offset = 0;
    qsizetype length = 0;
};
std::optional<CaptureData> findCaptureData(const QByteArray &text);

} // namespace project

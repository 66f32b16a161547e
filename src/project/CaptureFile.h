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

// A file read as a capture: the whole sample lines from the first one up to the first
// line that is none (the end marker in a sound file), and what keeps the rest from
// being shown. A line that is no sample is never read as samples; a file without its
// data marker or its end is not taken at all.
struct CaptureRead {
    enum class Fault {
        None,
        NoCapture, // no "[Log_Osc_Data]" line
        CutShort,  // the file ends inside its sample lines, without its end
        NoSample,  // a line in front of the end marker is no sample
        FewerHeld, // the end section counts more samples than the lines hold
    };
    Fault fault = Fault::None;
    CaptureData data; // the shown sample lines
    qsizetype samples = 0;
    qsizetype line = 0;    // NoSample: the file's line (from 1) that is no sample
    qsizetype claimed = 0; // FewerHeld: the samples the end section counts
    bool taken() const { return fault != Fault::NoCapture && fault != Fault::CutShort; }
};
CaptureRead readCapture(const QByteArray &text);

// The sample lines a capture of `rows` received bytes stores: every byte but the sync bytes.
qint64 capturedSamples(qint64 rows);

// The message naming the file `name` and what is wrong with it; empty for a sound file.
QString captureFaultText(const QString &name, const CaptureRead &read);

} // namespace project

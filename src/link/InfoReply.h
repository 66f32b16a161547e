#pragma once
// The box's answer to "v": lines ended by CR LF whose fields are found by markers
// anywhere in the reply.
#include <QString>

namespace boxlink {

inline const QString kMakerMarker = QStringLiteral("VELMORA");

struct InfoFields {
    QString firmware;  // after "FW" + 3, up to the line end
    QString model;     // after the maker marker, up to the line end
    QString serial;    // box serial number as decimal digits
    QString datasetId; // 3 characters after "SC ID" + 6
    QString status1;   // 3 characters after "Status" + 7
    QString status2;   // 2 characters after "Status" + 10; empty when only the line end
    bool engineRunning = false;
    bool slave = false;
    bool smartcard = false;
    QString modeText; // "Master mode" or "Slave mode"
};

// The fields of a reply that holds the maker marker. A field whose marker or line
// end is missing is empty (the serial number 0): a short or garbled reply must not
// pass off another part of itself, or an earlier box, as this box's data.
InfoFields parseInfoReply(const QString &reply);

// The serial field: "0A1Bh" is two hexadecimal bytes (2587), else the leading
// decimal number rounded to a whole one (halves to even); 0 when that is beyond a
// 64-bit integer.
QString serialNumberText(const QString &field);

// Odd status number = engine running; no number counts as 0.
bool engineRunningFrom(const QString &status2);

} // namespace boxlink

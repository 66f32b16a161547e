#pragma once
// Cuts the text of an opened project file into its section blocks and its log rows.
// Searches are exact (case matters); nothing here touches the program's state. The
// file's text is cut as its Latin-1 bytes (one byte per character); the QString forms
// take the same text as characters.
#include <QByteArray>
#include <QString>

#include "core/ProjectFileFormat.h"
#include "core/SharedBytes.h"

namespace project {

struct CutBlock {
    enum class State {
        Found,    // `text` runs from the opening marker through the closing marker
        Missing,  // no opening marker: `text` is the empty block
        Unclosed, // opening marker without a closing one: counts as missing, `text` is the empty block
    };
    State state = State::Missing;
    QString text;
};

struct ProjectCut {
    CutBlock sensDef, rowDef, readable, dataset, settings;
    // The row lines (through the CR LF of the last row, no markers or column header).
    core::SharedBytes logData; // the file's bytes, shared with the text cut when it is a QByteArray
    // Lines of `logData` (not capped) and spaces in its first line up to its line end.
    int rows = 0;
    int channelCount = 0;
    // "[log_data]" opens and the file ends before "[end log_data]": the rows stop at the
    // last whole row, a row cut in half is none.
    bool rowsCutShort = false;
    // The file has a place for rows: "[log_data]", or an older log's header.
    bool rowSection = false;
};

// The rows share the bytes of a QByteArray; a view's are copied.
ProjectCut cutProjectText(const QByteArray &text);
ProjectCut cutProjectText(QByteArrayView text);
ProjectCut cutProjectText(const QString &text);

CutBlock cutBlock(QByteArrayView text, const core::SectionMarkers &markers);
// Whether the text holds anything of a project: a whole block of one of the six
// sections, or log rows (also those of an older log or of a log cut short).
bool holdsProjectSection(QByteArrayView text);
// Where the log rows are: inside "[log_data]" (behind a column header holding "RPM"
// when there is one; up to the last whole row when the section is cut short), else from
// an older log's "RPM AN1" header to the end.
QByteArrayView cutLogData(QByteArrayView text);
QString cutLogData(const QString &text);
// Every line feed ends a line; a last line without one counts too; "" has none.
int countLines(QByteArrayView text);
int countLines(const QString &text);
// Spaces from the first character up to the first CR or LF; 0 without either.
int countChannels(QByteArrayView text);
int countChannels(const QString &text);

} // namespace project

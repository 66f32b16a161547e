#pragma once
// Where a printout goes: the print dialog's printer or, on a system with no printer set
// up, a PDF file the user names; and the words for a printout that failed.
#include <QString>

class QPrinter;

namespace logwin {

// Sets up `printer` through the print dialog (`selection` as the dialog takes it). With
// no printer set up it says so and offers a PDF file in the log folder, proposing
// `proposedName`. False when the user stopped: nothing is to be printed.
bool choosePrintTarget(QPrinter &printer, bool selection, const QString &proposedName);

// The PDF file's proposed name for a project or report name: its ".vpj" ending, a
// connection's "..." and any folder separator left out.
QString printName(const QString &projectName);

// Tells the user that the printout failed, naming the printer or the file.
void tellPrintFailed(const QPrinter &printer);

} // namespace logwin

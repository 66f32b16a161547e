#pragma once
// The charts' export and printout. An export writes what the chart shows: a name
// ending in "csv" gets `header` and the chart's data text and CR LF, one ending in
// "bmp" its picture; the user's clipboard is left alone. A name with another ending,
// or a file that cannot be written, writes nothing and says so.
#include <QImage>
#include <QString>

#include "ui/Chart.h"
#include "ui/qt/ChartFile.h"

class QPrinter;

namespace logwin {

// Asks for the name in the log folder, proposing the project's name with "_vbl"; a
// cancelled dialog does nothing. A failure to write goes to the debug log under
// `errorLabel` (none when empty) besides the message.
void exportChart(ui::Chart &chart, const QString &header, const QString &errorLabel);

// Writes `path` as above; false when its ending is neither "csv" nor "bmp".
using ui::qt::writeChartFile;

// Prints `picture` once per copy chosen in `printer`, in landscape, each on a page of
// its own, scaled to fit; then puts back the orientation chosen.
void printLandscapeCopies(QPrinter &printer, const QImage &picture);

} // namespace logwin

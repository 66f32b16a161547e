/*
 * Saves a chart to a file the user names and prints a picture as landscape pages. An export runs
 * from the dialog through writeChartFile, and a failed write or an unknown ending ends in the same
 * kind of message.
 */
#include "logwin/ChartExport.h"

#include <QPainter>
#include <QPrinter>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "core/Failure.h"
#include "logging/LogFileNames.h"
#include "logging/LogState.h"
#include "project/ProjectDocument.h"

namespace logwin {
namespace {

const QString kFilter = QStringLiteral("Logg file image (*.bmp);;As text file (*.csv)");

void nothingWritten(const QString &why) {
    core::messages().show("Nothing was written: " + why, platform::Buttons::Ok, platform::Icon::Exclamation);
}

} // namespace

void exportChart(ui::Chart &chart, const QString &header, const QString &errorLabel) {
    auto &core = core::state();
    const std::optional<QString> chosen = core::platform().fileDialogs->saveFile(
        QStringLiteral("Export Chart"), core.Log_folder,
        logging::chartExportName(project::document().log().Current_file_name), kFilter);
    if (!chosen || chosen->isEmpty()) return;
    core::ErrorScope es(errorLabel);
    bool known = true;
    // A failure inside the step comes back as false, so `known` says something about the ending
    // only when the step succeeded.
    if (!es.step([&] { known = writeChartFile(chart, *chosen, header); })) {
        nothingWritten(*chosen + " could not be written (" + es.lastDescription() + ").");
        if (errorLabel.isEmpty()) es.forget();
        return;
    }
    if (!known) nothingWritten(QStringLiteral("the file name must end in csv or bmp."));
}

void printLandscapeCopies(QPrinter &printer, const QImage &picture) {
    const int copies = std::max(1, printer.copyCount());
    const QPageLayout::Orientation chosen = printer.pageLayout().orientation();
    // The copies are pages of their own here: the printer must not repeat them.
    printer.setCopyCount(1);
    printer.setPageOrientation(QPageLayout::Landscape);
    {
        // The painter's scope ends the print job before the orientation is put back.
        QPainter painter;
        if (!painter.begin(&printer)) core::fail(QStringLiteral("Could not print"));
        // Three copies draw three pages with two newPage calls, since the painter begins on the
        // first page.
        for (int copy = 0; copy < copies; ++copy) {
            if (copy > 0 && !printer.newPage()) core::fail(QStringLiteral("Could not print"));
            const QRect page = painter.viewport();
            // A 1000 x 500 picture on a 2000 x 1500 page becomes 2000 x 1000, placed at the top
            // left.
            const QSize size = picture.size().scaled(page.size(), Qt::KeepAspectRatio);
            painter.drawImage(QRect(page.topLeft(), size), picture);
        }
    }
    printer.setPageOrientation(chosen);
}

} // namespace logwin

/*
 * Prepares the caller's QPrinter for a real printer or a PDF file, proposes the file's name and
 * words the failure message. The output format set on the PDF path is what the failure text reads
 * later, so both calls need the same QPrinter.
 */
#include "logwin/PrintTarget.h"

#include <QPrinter>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/FileNames.h"
#include "logging/LogFileNames.h"

namespace logwin {

bool choosePrintTarget(QPrinter &printer, bool selection, const QString &proposedName) {
    platform::Printing *printing = core::platform().printing.get();
    if (!printing) return false;
    // The print dialog's result is final: cancelling it returns false and does not lead on to the
    // PDF offer.
    if (printing->hasPrinter()) return printing->choosePrinter(printer, selection);
    if (core::messages().show(QStringLiteral("No printer is set up on this computer.\r\n\r\n"
                                             "Do you want to print to a PDF file instead?"),
                              platform::Buttons::YesNo, platform::Icon::Question) != platform::Answer::Yes)
        return false;
    const std::optional<QString> chosen =
        core::platform().fileDialogs->saveFile(QStringLiteral("Print to PDF file"), core::state().Log_folder,
                                               proposedName, QStringLiteral("PDF file (*.pdf)"));
    // Leaving here, the printer has not been changed yet.
    if (!chosen || chosen->isEmpty()) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(core::withDefaultExtension(*chosen, QStringLiteral("pdf")));
    return true;
}

QString printName(const QString &projectName) {
    QString name = logging::proposedProjectName(projectName);
    // The 4 is the length of ".vpj", matched in either case: "Run.VPJ" ends up as "Run.pdf".
    if (name.endsWith(QStringLiteral(".vpj"), Qt::CaseInsensitive)) name.chop(4);
    // Separators and colons become dashes, so "a/b" gives "a-b.pdf" and not a file b in folder a.
    for (QChar c : {QLatin1Char('/'), QLatin1Char('\\'), QLatin1Char(':')})
        name.replace(c, QLatin1Char('-'));
    return name + QStringLiteral(".pdf");
}

void tellPrintFailed(const QPrinter &printer) {
    const QString where = printer.outputFormat() == QPrinter::PdfFormat
                              ? "the file " + printer.outputFileName() + " could not be written."
                              : "the printer " + printer.printerName() + " did not take the pages.";
    core::messages().show("The printout failed: " + where, platform::Buttons::Ok,
                          platform::Icon::Exclamation);
}

} // namespace logwin

/*
 * Prints either to paper or to a PDF file, depending on how the printer is set. printPagedDocument
 * drives the run: it shows the printer dialog, lets the document be brought up to date, then
 * paints on the printer itself or hands over to printToFile. That one lays the pages out in a
 * memory buffer and saves the bytes once the PDF is complete. In both branches a page count of 0
 * means failure and leads to a warning.
 */
#include "ui/printtofile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include "files/regularfile.h"
#include "ui/dialogfolder.h"
#include "ui/dialogs.h"
#include "ui/reportoutput.h"

namespace ui
{

std::optional<QString> printerOutputFile(const QPrinter &printer)
{
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty())
        return std::nullopt;
    return printer.outputFileName();
}

QString replacesStationFile(const QString &target, const QString &stationFile)
{
    // An empty stationFile means none is in use, so the comparison is skipped and no target is
    // refused.
    if (stationFile.isEmpty() || !files::isSameFile(target, stationFile))
        return {};
    return QStringLiteral("It is the station file in use, which it would replace. Choose another "
                          "name.");
}

PrintToFile printToFile(
    const QPrinter &printer, const QString &stationFile, const PaintPrintout &paint)
{
    PrintToFile result;
    // With no output file the target is an empty string; printPagedDocument calls this after
    // printerOutputFile has given a name.
    const QString target = printerOutputFile(printer).value_or(QString());
    result.saved.reason = replacesStationFile(target, stationFile);
    if (!result.saved.reason.isEmpty())
        return result;

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(printer.pageLayout());
    writer.setResolution(printer.resolution());
    writer.setTitle(printer.docName());
    writer.setCreator(printer.creator());
    QPainter painter;
    if (painter.begin(&writer))
        result.pages = paint(painter, writer);
    // Ending the painter writes the closing part of the PDF into the buffer, so it has to come
    // before bytes is saved.
    if (!painter.end() || result.pages == 0) {
        result.pages = 0;
        result.saved.reason = QStringLiteral("The pages could not be laid out.");
        return result;
    }
    result.saved = saveReportFile(target, bytes);
    // Pages laid out but not saved count as none, since printPagedDocument tests pages alone and
    // takes the reason from saved.
    if (result.saved.status != files::StationFileStatus::Ok)
        result.pages = 0;
    return result;
}

QString printToFileFailure(const QString &what, const QString &outputFile, const QString &reason)
{
    // The three texts are put in by one arg call, so a file named "a%1.pdf" keeps its "%1" instead
    // of having it replaced in a later pass.
    return QStringLiteral("%1 was not printed to \"%2\":\n%3\n\nAny earlier file of that name is "
                          "unchanged.")
        .arg(what, QFileInfo(outputFile).fileName(), reason);
}

bool printPagedDocument(QWidget *parent, Dialogs &dialogs, std::unique_ptr<QPrinter> &printer,
    const PagedPrintout &printout)
{
    // The caller owns the printer, so settings chosen in one dialog are still there the next time;
    // the defaults apply just once.
    if (!printer) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // As a saved PDF is laid out, until the user chooses otherwise in the printer dialog.
        printer->setPageSize(pageSizeOf(localePaper()));
        printer->setPageOrientation(QPageLayout::Landscape);
    }
    if (!dialogs.printerSetup(parent, *printer))
        return false;
    const auto warn = [&](const QString &text) {
        dialogs.message(parent, MessageKind::Warning, printout.said ? printout.said(text) : text,
            MessageButtons::Ok, std::nullopt);
    };
    // Runs after the dialog is accepted, so cancelling leaves the document as it was, and before
    // either branch paints.
    if (printout.ready)
        printout.ready();
    if (const std::optional<QString> file = printerOutputFile(*printer)) {
        dialogFolderUsed(*file);
        const PrintToFile printed = printToFile(*printer, printout.keptFile, printout.paint);
        if (printed.pages == 0) {
            warn(printToFileFailure(printout.what, *file, printed.saved.reason));
            return false;
        }
        dialogs.pagesPrinted(printed.pages);
        return true;
    }
    QPainter painter;
    int pages = 0;
    if (painter.begin(printer.get()))
        pages = printout.paint(painter, *printer);
    if (pages == 0 || !painter.end()) {
        warn(QStringLiteral("%1 could not be printed: the printer did not accept the job.")
                 .arg(printout.what));
        return false;
    }
    dialogs.pagesPrinted(pages);
    return true;
}

} // namespace ui

#pragma once

// Printing to a PDF file as a file is saved. A printer set to write a file (the print dialog's
// "Print to File") would write it in place: a disk that fills up leaves half a PDF and no word
// of it, and a file of the same name is lost the moment printing starts. So the pages are laid
// out in memory on a PDF device of the printer's own page layout and resolution, and the file is
// saved as station files are: whole or not at all, a failure named with the system's reason and
// any earlier file kept. A printout never takes the place of the station file in use.

#include <functional>
#include <memory>
#include <optional>

#include <QString>

#include "files/stationfile.h"

class QPainter;
class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace ui
{

class Dialogs;

// Lays the printout out on the painter's device; returns the number of pages, 0 on failure.
using PaintPrintout = std::function<int(QPainter &, QPagedPaintDevice &)>;

struct PrintToFile {
    files::StationFileSave saved;
    int pages = 0;
};

// The file the printer writes, or nothing when it prints on paper.
std::optional<QString> printerOutputFile(const QPrinter &printer);

// Prints to the printer's output file as described above. `stationFile` is the station file in
// use (empty when none): a printout that would replace it is refused unwritten.
PrintToFile printToFile(
    const QPrinter &printer, const QString &stationFile, const PaintPrintout &paint);

// The warning that a printout of `what` ("The window", "The report") was not written to
// `outputFile`.
QString printToFileFailure(const QString &what, const QString &outputFile, const QString &reason);

// A paged document printed through the Dialogs interface: the printer dialog on `printer`
// (made on first use, laid out as a saved PDF: the locale's paper, landscape), then `ready`
// (the document brought up to date, dated now) and its pages painted on paper or, for a printer
// set to write a file, written as printToFile writes them, that file's folder remembered for the
// next file dialog. The pages printed are told; a failure is warned of, the document named as
// `what` ("The report"). `keptFile` as printToFile's `stationFile`. False when the user
// cancelled or nothing was printed. A warning is put in the window's language by `said` when
// given (the site window's own texts), as it stands otherwise.
struct PagedPrintout {
    QString what;
    QString keptFile;
    std::function<void()> ready;
    PaintPrintout paint;
    std::function<QString(const QString &)> said = {};
};
bool printPagedDocument(QWidget *parent, Dialogs &dialogs, std::unique_ptr<QPrinter> &printer,
    const PagedPrintout &printout);

// Why `target` may not be written: it is the station file in use. Empty when it may.
QString replacesStationFile(const QString &target, const QString &stationFile);

} // namespace ui

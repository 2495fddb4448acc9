#pragma once

// The station report as files and as printed pages: text, CSV and HTML as the report module lays
// them out, PDF and paper through Qt's rich text, which lays out the HTML with real, selectable
// text. Shared by the report window, the main window's Print and the command line.

#include <QByteArray>
#include <QPageSize>
#include <QString>

#include "files/stationfile.h"
#include "model/stationsettings.h"
#include "report/render.h"
#include "report/stationreport.h"

class QPainter;
class QPagedPaintDevice;
class QPdfWriter;

namespace ui
{

using report::ReportFormat;

// The paper of the user's locale: Letter in the United States and Canada, A4 elsewhere.
report::PaperSize localePaper();
QPageSize pageSizeOf(report::PaperSize paper);

// The file's content. CSV is built with a decimal point and no grouping, whatever the request's
// separators, so that any spreadsheet reads the numbers back. PDF needs a QGuiApplication and is
// laid out on `paper`, landscape.
QByteArray reportFileContent(const model::StationSettings &station,
    const report::ReportRequest &request, ReportFormat format,
    report::PaperSize paper = localePaper());

// A PDF of a report: 300 dpi, landscape on `paper` with margins of 12 mm, titled and made by
// the program.
void setUpReportPdf(QPdfWriter &writer, const QString &title, report::PaperSize paper);

// Saves as station files are saved: a temporary file in the same folder, put in place of the
// target only once it is written in full; a failure leaves any earlier file as it was.
files::StationFileSave saveReportFile(const QString &filePath, const QByteArray &content);

// Lays the report out on the painter's device, one page after another; the first of them is a
// new page when `afterAPage` (the device's current page is taken). Each page carries the report's
// date and its page number at the foot; the last ends with lines for the assessor's signature and
// the date. Returns the number of pages drawn.
int paintReportPages(QPainter &painter, QPagedPaintDevice &device,
    const report::StationReport &report, bool afterAPage);

// When the report is made: the local date and time with its zone.
QString reportTimeStamp();

} // namespace ui

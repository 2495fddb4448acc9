/*
 * Turns a station report into the bytes of a text, HTML, CSV or PDF file, and paints it on the
 * pages of a paged device. The PDF is written to memory through the same page painting that
 * callers can use with a painter of their own. That painting lays the report out once as one tall
 * document, then shows a page-high slice of it on each page, with a foot below.
 */
#include "ui/reportoutput.h"

#include <algorithm>

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QFont>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include "report/render.h"

namespace ui
{

namespace
{

    QByteArray utf8(const std::string &text)
    {
        return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
    }

    // Ruled off from the report by a line, in a smaller type.
    void paintFoot(QPainter &painter, const QRect &area, const QString &text)
    {
        painter.save();
        QFont font = painter.font();
        font.setPointSizeF(7.5);
        painter.setFont(font);
        painter.drawLine(area.topLeft(), area.topRight());
        painter.drawText(area, Qt::AlignRight | Qt::AlignBottom, text);
        painter.restore();
    }

    // Gives empty bytes where painting can't begin. The writer is set up before the painter
    // begins, since the page area is read from the painter's viewport.
    QByteArray pdfOf(const report::StationReport &report, report::PaperSize paper)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        setUpReportPdf(writer, QString::fromStdString(report.title), paper);
        QPainter painter;
        if (!painter.begin(&writer))
            return {};
        paintReportPages(painter, writer, report, false);
        // Ending the painter completes the PDF in the buffer; bytes returned before would lack its
        // closing part.
        painter.end();
        return bytes;
    }

} // namespace

// The territory comes from the system's locale, so QLocale::setDefault() doesn't change the paper.
report::PaperSize localePaper()
{
    return report::paperForTerritory(
        QLocale::territoryToCode(QLocale::system().territory()).toStdString());
}

QPageSize pageSizeOf(report::PaperSize paper)
{
    return QPageSize(paper == report::PaperSize::Letter ? QPageSize::Letter : QPageSize::A4);
}

QByteArray reportFileContent(const model::StationSettings &station,
    const report::ReportRequest &request, ReportFormat format, report::PaperSize paper)
{
    // CSV is built from a copy of the request with plain separators, whatever separators the
    // caller chose; the other formats keep the caller's.
    if (format == ReportFormat::Csv) {
        report::ReportRequest plain = request;
        plain.separators = report::plainSeparators();
        return utf8(report::renderCsv(report::buildStationReport(station, plain)));
    }
    const report::StationReport built = report::buildStationReport(station, request);
    switch (format) {
    case ReportFormat::Text:
        return utf8(report::renderText(built));
    case ReportFormat::Html:
        return utf8(report::renderHtml(built));
    case ReportFormat::Pdf:
        return pdfOf(built, paper);
    case ReportFormat::Csv:
        break;
    }
    return {};
}

void setUpReportPdf(QPdfWriter &writer, const QString &title, report::PaperSize paper)
{
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Varsk Zonerad"));
    writer.setResolution(300);
    // The band tables are wide: landscape keeps every column on the page.
    writer.setPageLayout(QPageLayout(pageSizeOf(paper), QPageLayout::Landscape,
        QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
}

files::StationFileSave saveReportFile(const QString &filePath, const QByteArray &content)
{
    return files::saveStationFile(filePath, content);
}

// Returns the number of pages painted. With afterAPage the report's first page also starts a new
// one, for a device that already holds painted pages.
int paintReportPages(QPainter &painter, QPagedPaintDevice &device,
    const report::StationReport &report, bool afterAPage)
{
    const QRect area = painter.viewport();
    const int footHeight = std::max(1, device.logicalDpiY() / 4); // a quarter of an inch
    const QRectF page(0, 0, area.width(), area.height() - footHeight);

    QTextDocument document;
    // Fonts are measured on the device, so that points are points on paper.
    document.documentLayout()->setPaintDevice(&device);
    // The page height leaves out the foot (75 of the pixels at 300 dpi), so the text breaks before
    // reaching it.
    document.setPageSize(page.size());
    // Letters stay letters (no "fi" ligature), so that text copied from a PDF reads as typed.
    QFont font = document.defaultFont();
    font.setStyleStrategy(QFont::PreferNoShaping);
    document.setDefaultFont(font);
    document.setHtml(QString::fromStdString(report::renderHtml(report, report::HtmlStyle::Paper)));
    // Counted before painting, because each foot names the total.
    const int pages = std::max(1, document.pageCount());

    QString madeAt;
    for (const report::ReportField &field : report.record) {
        if (field.key == "madeAt")
            madeAt = QString::fromStdString(field.value);
    }
    for (int i = 0; i < pages; ++i) {
        if (i > 0 || afterAPage)
            device.newPage();
        painter.save();
        // With pages 2000 high, i = 2 moves the painter up by 4000 and draws the slice from 4000
        // to 6000, which lands at the top of the area. The restore undoes the shift, as the foot
        // is placed in viewport coordinates.
        painter.translate(area.topLeft() - QPointF(0, i * page.height()));
        document.drawContents(&painter, page.translated(0, i * page.height()));
        painter.restore();
        paintFoot(painter,
            QRect(area.left(), area.top() + static_cast<int>(page.height()), area.width(),
                footHeight),
            QCoreApplication::translate(
                "Report", "Varsk Zonerad station report, %1 - page %2 of %3")
                .arg(madeAt)
                .arg(i + 1)
                .arg(pages));
    }
    return pages;
}

QString reportTimeStamp()
{
    const QDateTime now = QDateTime::currentDateTime();
    return now.toString(QStringLiteral("yyyy-MM-dd HH:mm ")) + now.timeZoneAbbreviation();
}

} // namespace ui

#include "print/PrintHtmlToPdf.h"

#include "core/app/SafeFileWrite.h"
#include "print/MFPrinter.h"
#include "print/ReportPageFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPdfWriter>
#include <QTextDocument>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(PrintHtmlToPdf)
};

} // namespace

bool PrintHtmlToPdf(const QString& htmlFile, const QString& pdfFile, const QString& cfgFile, QString& error)
{
    QTextDocument page;
    ApplyHtmlViewFonts(page);
    if (!LoadHtmlFile(page, htmlFile, error))
        return false;
    const PreviewSettings settings = ReadPreviewSettings(cfgFile);
    // A PDF page has no unprintable edge: the page images count from the paper's corner.
    const QPageLayout paper(QPageSize(QPageSize::A4), settings.orientation, QMarginsF());
    MFPrinter pages;
    RenderPageImages(page, paper, settings.margins, QPoint(), pages);

    // Printed into memory first: QPdfWriter does not report a failed write, and the file takes its name
    // only whole.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(paper);
        writer.setResolution(PageImageReplayDpi());
        writer.setCreator(QCoreApplication::applicationName());
        if (!PaintPageImages(pages, writer, 1, pages.pageCount())) {
            error = Text::tr("Die PDF-Datei '%1' kann nicht geschrieben werden.").arg(pdfFile);
            return false;
        }
    }
    return WriteFileSafely(pdfFile, bytes, error);
}

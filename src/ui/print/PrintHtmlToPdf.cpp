/*
 * Turns an HTML report file into a PDF without showing anything. It loads the file into a text
 * document with the view's fonts and reads the margins and orientation from the settings file. It
 * then records the pages on an A4 PDF printer and replays all of them into the file.
 */
#include "ui/print/PrintHtmlToPdf.h"

#include "ui/print/HtmlView.h"
#include "ui/print/MFPrinter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPrinter>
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

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfFile);
    printer.setPageSize(QPageSize(QPageSize::A4));
    PreparePrinter(printer, settings.orientation);

    MFPrinter pages;
    // The full-page setup has to come first, because the page layout and the printable offset are
    // read from the printer.
    RenderPageImages(page, PageLayoutOf(printer), settings.margins, PrintableOffsetOf(printer), pages);
    if (!PrintPageImages(pages, printer, 1, pages.pageCount())) {
        error = Text::tr("Die PDF-Datei '%1' kann nicht geschrieben werden.").arg(pdfFile);
        return false;
    }
    return true;
}

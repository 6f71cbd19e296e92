#include "print/MFPrinter.h"

#include "support/PdfText.h"
#include "support/QtPrinters.h"
#include "support/TempFiles.h"
#include "ui/print/HtmlView.h"
#include "ui/print/PreviewPageArea.h"
#include "print/PrintHtmlToPdf.h"

#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// Three cells of one long word each: together wider than the width between the margins.
QString WidePage()
{
    QString row;
    for (int cell = 1; cell <= 3; ++cell)
        row += QStringLiteral("<td>Grundstücksverkehrsgenehmigung%1</td>").arg(cell);
    return QStringLiteral("<html><body><table border=1 width=100%><tr>") + row + QStringLiteral("</tr><tr>") +
           row + QStringLiteral("</tr></table></body></html>");
}

// The columns from the leftmost to the rightmost dark pixel of the first page, in centimetres.
std::pair<double, double> InkColumnsCm(const MFPrinter& pages)
{
    constexpr int kReduction = 10;
    QImage image(pages.paper / kReduction, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PaintPreviewPage(painter, image.rect(), pages, 0, 0);
    }
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    const double cmPerPixel = 2.54 * kReduction / pages.pixelsPerInchX;
    return {left * cmPerPixel, (right + 1) * cmPerPixel};
}

// A page wider than the paper is printed smaller, as a browser prints it: its words stay whole and
// it keeps within the margins (1.5 cm left, 1.0 cm right of 21 cm).
TEST(RenderPageImages, PageWiderThanThePaperIsPrintedSmaller)
{
    QTextDocument page;
    ApplyHtmlViewFonts(page);
    page.setHtml(WidePage());
    MFPrinter pages;
    ASSERT_TRUE(RenderPageImages(page,
                                 QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()),
                                 PrintMargins{}, QPoint(), pages));
    ASSERT_EQ(pages.pageCount(), 1);
    const auto [left, right] = InkColumnsCm(pages);
    EXPECT_NEAR(left, 1.5, 0.2);
    EXPECT_NEAR(right, 20.0, 0.2);

    SKIP_WITHOUT_POPPLER();
    TempFolder dir;
    const QString pdf = dir.path(QStringLiteral("breit.pdf"));
    QString error;
    ASSERT_TRUE(
        PrintHtmlToPdf(dir.write(QStringLiteral("breit.htm"), WidePage().toUtf8()), pdf, QString(), error))
        << error.toStdString();
    const QString text = PdfText(pdf);
    for (int cell = 1; cell <= 3; ++cell)
        EXPECT_EQ(text.count(QStringLiteral("Grundstücksverkehrsgenehmigung%1").arg(cell)), 2)
            << text.toStdString();
}

} // namespace

/*
 * Tests the helpers that prepare a stored report page for showing and printing: bare font sizes in
 * style sheets become points, over-long paragraphs are cut, and percentage column widths are
 * scaled to fill their table. Each helper runs on small HTML documents in table-driven cases. Two
 * tests go through a whole loading path instead, via LoadHtmlFile and HtmlView or via
 * SetReportHtml. They read the font sizes or the laid-out table width back from the QTextDocument.
 */
#include "print/ReportHtml.h"

#include "core/reports/HtmlReport.h"
#include "support/QtPrinters.h"
#include "support/TempFiles.h"
#include "ui/print/HtmlView.h"

#include <QAbstractTextDocumentLayout>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <gtest/gtest.h>

namespace {

// A bare number is read as CSS pixels and written as three quarters of it in points, so 10 becomes
// 7.5pt, 12 becomes 9pt, 14 becomes 10.5pt and 16 becomes 12pt; the cases check that blanks and
// capitals are kept, that values with a unit and text outside style elements are left alone, and
// that every style element is converted.
TEST(WithFontSizesInPoints, BareNumbersInStyleSheetsAreCssPixels)
{
    struct Case
    {
        const char* what;
        const char* html;
        const char* expected;
    };
    const Case cases[] = {
        {"a cell class of the report", "<style>  td.klein { font-size:10;font-style:italic }</style>",
         "<style>  td.klein { font-size:7.5pt;font-style:italic }</style>"},
        {"blanks before the semicolon, as the body line has them",
         "<style>body { font-family: Arial;font-size:10  ;margin-left:1px; }</style>",
         "<style>body { font-family: Arial;font-size:7.5pt  ;margin-left:1px; }</style>"},
        {"the last declaration, in capitals", "<STYLE type=\"text/css\">td.fett { FONT-SIZE: 14 }</STYLE>",
         "<STYLE type=\"text/css\">td.fett { FONT-SIZE: 10.5pt }</STYLE>"},
        {"sizes with a unit stay",
         "<style>h3 { font-size:300% } p { font-size:9pt } a { font-size:16px }</style>",
         "<style>h3 { font-size:300% } p { font-size:9pt } a { font-size:16px }</style>"},
        {"text of the page stays", "<style>p { font-size:12 }</style><p>font-size:12;</p>",
         "<style>p { font-size:9pt }</style><p>font-size:12;</p>"},
        {"every style sheet", "<style>p { font-size:12 }</style>x<style>td { font-size:16 }</style>",
         "<style>p { font-size:9pt }</style>x<style>td { font-size:12pt }</style>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithFontSizesInPoints(QString::fromUtf8(c.html)), QString::fromUtf8(c.expected)) << c.what;
}

// The point size the document shows `text` in.
double PointSizeOf(const QTextDocument& document, const QString& text)
{
    // find returns the first match as a selection; a null cursor means the text is not in the
    // document.
    QTextCursor found = document.find(text);
    EXPECT_FALSE(found.isNull()) << text.toStdString();
    // charFormat gives the format of the character before the cursor's position, which after find
    // is the match's last character.
    return found.charFormat().font().pointSizeF();
}

// The list page's cells in the sizes of its own style sheet (Qt once set them all in the view's 11 pt):
// the list 10 pixels, the branch rows 12, the check row 14.
TEST(SetReportHtml, CellsInTheSizesOfTheStyleSheet)
{
    TempFolder dir;
    const QString file = dir.path(QStringLiteral("liste.htm"));
    // The page is made by the report writer, so its style sheet and the cell classes come from
    // BeginHtmlPage and WriteHtmlCell, not from this test.
    ASSERT_TRUE(BeginHtmlPage(file, false));
    WriteHtmlLine(QStringLiteral("<table><tr>"));
    WriteHtmlCell(QStringLiteral("Kulturverein"), QStringLiteral("left"), QString(),
                  QStringLiteral("kleinnormal"));
    WriteHtmlCell(QStringLiteral("GesBest."), QStringLiteral("left"), QString(), QStringLiteral("ZwiSumme"));
    WriteHtmlCell(QStringLiteral("Diff."), QStringLiteral("left"), QString(), QStringLiteral("achtung"));
    WriteHtmlLine(QStringLiteral("</tr></table></body></html>"));
    // The file is read only after the report file is closed.
    ASSERT_TRUE(HtmlReportFile::instance().close());

    QTextDocument document;
    // The view's fonts are set first, so the expected sizes show the style sheet's sizes winning
    // over them.
    ApplyHtmlViewFonts(document);
    QString error;
    ASSERT_TRUE(LoadHtmlFile(document, file, error)) << error.toStdString();
    EXPECT_DOUBLE_EQ(PointSizeOf(document, QStringLiteral("Kulturverein")), 7.5);
    EXPECT_DOUBLE_EQ(PointSizeOf(document, QStringLiteral("GesBest.")), 9);
    EXPECT_DOUBLE_EQ(PointSizeOf(document, QStringLiteral("Diff.")), 10.5);

    // HtmlView loading the same file on its own must give the same size.
    HtmlView view;
    ASSERT_TRUE(view.loadFile(file, error)) << error.toStdString();
    EXPECT_DOUBLE_EQ(PointSizeOf(*view.document(), QStringLiteral("Kulturverein")), 7.5);
}

QTextTable* FirstTable(const QTextDocument& document)
{
    // Only the root frame's direct children are searched, so a table nested in another frame is
    // not found.
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            return table;
    // A non-fatal failure; each caller asserts on the null result.
    ADD_FAILURE() << "no table";
    return nullptr;
}

std::vector<double> ColumnPercents(const QTextTable& table)
{
    std::vector<double> percents;
    for (const QTextLength& column : table.format().columnWidthConstraints())
        percents.push_back(column.type() == QTextLength::PercentageLength ? column.rawValue() : -1);
    return percents;
}

// Each paragraph — a table cell's value is one — is cut after the limit with "…"; shorter ones, the
// paragraphs around and the table's cells stay as they are, and a character outside the basic plane is
// never split.
TEST(CutOverlongTexts, LongParagraphsAreCutAndTheRestStays)
{
    // Exactly kMaxShownTextChars long, the longest text that is shown whole.
    const QString limitLong = QString(kMaxShownTextChars, QLatin1Char('a'));
    const QString emoji = QStringLiteral("\U0001F3A4"); // two UTF-16 units
    struct Case
    {
        const char* what;
        QString cell;
        QString shown;
    };
    // With a limit of N, "one over" keeps N characters and adds the ellipsis; "Kunde " repeated
    // 200000 times is 1,200,000 characters; the emoji's surrogate pair sits at units N-1 and N, so
    // a cut at N would keep half of it and the cut falls back to N-1.
    const Case cases[] = {
        {"at the limit", limitLong, limitLong},
        {"one over", limitLong + QLatin1Char('b'), limitLong + QStringLiteral("…")},
        {"megabytes", QStringLiteral("Kunde ").repeated(200000),
         QStringLiteral("Kunde ").repeated(200000).left(kMaxShownTextChars) + QStringLiteral("…")},
        {"a pair across the limit", limitLong.left(kMaxShownTextChars - 1) + emoji + QLatin1Char('c'),
         limitLong.left(kMaxShownTextChars - 1) + QStringLiteral("…")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTextDocument document;
        // The same escaped text goes into a middle cell and a last paragraph, between a paragraph
        // and neighbour cells that must stay as they are.
        document.setHtml(QStringLiteral("<p>vorher</p><table><tr><td>links</td><td>") + c.cell.toHtmlEscaped() +
                         QStringLiteral("</td><td>rechts</td></tr></table><p>") + c.cell.toHtmlEscaped() +
                         QStringLiteral("</p>"));
        CutOverlongTexts(document);
        // The table is the root frame's first child frame.
        auto* table = qobject_cast<QTextTable*>(document.rootFrame()->childFrames().value(0));
        ASSERT_NE(table, nullptr);
        const auto cellText = [&](int column) {
            // The selection runs from the cell's first to its last position, so selectedText is
            // the cell's whole text.
            QTextCursor cursor = table->cellAt(0, column).firstCursorPosition();
            cursor.setPosition(table->cellAt(0, column).lastPosition(), QTextCursor::KeepAnchor);
            return cursor.selectedText();
        };
        EXPECT_EQ(cellText(0), QStringLiteral("links"));
        EXPECT_EQ(cellText(1), c.shown);
        EXPECT_EQ(cellText(2), QStringLiteral("rechts"));
        EXPECT_EQ(document.firstBlock().text(), QStringLiteral("vorher"));
        EXPECT_EQ(document.lastBlock().text(), c.shown);
    }
}

TEST(SpreadPercentColumns, ColumnsFillTheTable)
{
    struct Case
    {
        const char* what;
        const char* html;
        std::vector<double> expected; // -1: no width
    };
    // When the table has a width, each percentage is scaled by 100 over their sum: 90% together
    // gives a factor 100/90, so 10 becomes 11.111 and 9 becomes 10; 30% and 20% in a 600-pixel
    // table sum to 50 and double to 60 and 40. A sum of 100, a column without a width or a table
    // without a width leaves the values as they were.
    const Case cases[] = {
        {"the list's nine columns, 90% together",
         "<table width=100%><tr><td width=10%>a</td><td width=15%>a</td><td width=15%>a</td><td "
         "width=7%>a</td>"
         "<td width=7%>a</td><td width=9%>a</td><td width=9%>a</td><td width=9%>a</td><td width=9%>a</td>"
         "</tr></table>",
         {11.111, 16.667, 16.667, 7.778, 7.778, 10, 10, 10, 10}},
        {"a fixed table width is filled too",
         "<table width=600><tr><td width=30%>a</td><td width=20%>b</td></tr></table>",
         {60, 40}},
        {"columns of 100% stay",
         "<table width=100%><tr><td width=15%>a</td><td width=85%>b</td></tr></table>",
         {15, 85}},
        {"a column without a width takes the rest already",
         "<table width=100%><tr><td width=10%>a</td><td>b</td></tr></table>",
         {10, -1}},
        {"a table without a width is as wide as its content",
         "<table><tr><td width=10%>a</td><td width=20%>b</td></tr></table>",
         {10, 20}},
    };
    for (const Case& c : cases) {
        QTextDocument document;
        document.setHtml(QString::fromUtf8(c.html));
        SpreadPercentColumns(document);
        const QTextTable* table = FirstTable(document);
        ASSERT_NE(table, nullptr) << c.what;
        const std::vector<double> percents = ColumnPercents(*table);
        ASSERT_EQ(percents.size(), c.expected.size()) << c.what;
        // 0.001 allows for the rounded ninths and thirds in the expected values.
        for (size_t i = 0; i < percents.size(); ++i)
            EXPECT_NEAR(percents[i], c.expected[i], 0.001) << c.what << ", column " << i;
    }
}

// Laid out, the list's table is as wide as the page (it took nine tenths of it).
TEST(SpreadPercentColumns, TheListSpansThePage)
{
    QTextDocument document;
    // SetReportHtml runs the whole preparation, so the 10% and 80% columns are spread to about
    // 11.1% and 88.9%.
    SetReportHtml(document,
                  QStringLiteral("<table width=100% border=1><tr><td width=10%>a</td><td width=80%>b</td>"
                                 "</tr></table>"));
    // With no margin and a text width of 1000, the table's laid-out width compares directly with
    // 1000, within one unit.
    document.setDocumentMargin(0);
    document.setTextWidth(1000);
    QTextTable* table = FirstTable(document);
    ASSERT_NE(table, nullptr);
    EXPECT_NEAR(document.documentLayout()->frameBoundingRect(table).width(), 1000, 1);
}

} // namespace

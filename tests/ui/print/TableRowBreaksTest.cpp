#include "print/TableRowBreaks.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr double kPageHeight = 400;

// A list under a header of `rows` rows, every third one four lines high, laid out on pages.
std::unique_ptr<QTextDocument> ListOnPages(int rows)
{
    QString html = QStringLiteral("<table border=1 width=100%><thead><tr><td>Nr.</td><td>Text</td>"
                                  "</tr></thead>");
    for (int row = 1; row <= rows; ++row)
        html += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                    .arg(row)
                    .arg(row % 3 == 0 ? QStringLiteral("eins<br>zwei<br>drei<br>vier") : QStringLiteral("x"));
    html += QStringLiteral("</table>");
    auto document = std::make_unique<QTextDocument>();
    document->setHtml(html);
    document->setDocumentMargin(0);
    document->setPageSize(QSizeF(500, kPageHeight));
    return document;
}

// The pages of the first and the last line of a row's text.
std::pair<int, int> PagesOfRow(const QTextDocument& document, const QTextTable& table, int row)
{
    double top = 1e300;
    double bottom = -1e300;
    for (int column = 0; column < table.columns(); ++column) {
        const QTextTableCell cell = table.cellAt(row, column);
        for (QTextBlock block = document.findBlock(cell.firstPosition());
             block.isValid() && block.position() <= cell.lastPosition(); block = block.next()) {
            if (block.text().isEmpty())
                continue;
            const QRectF rect = document.documentLayout()->blockBoundingRect(block);
            top = std::min(top, rect.top());
            bottom = std::max(bottom, rect.bottom());
        }
    }
    return {int(std::floor(top / kPageHeight)), int(std::floor((bottom - 0.01) / kPageHeight))};
}

int CutRows(const QTextDocument& document, const QTextTable& table)
{
    int cut = 0;
    for (int row = 0; row < table.rows(); ++row) {
        const auto [first, last] = PagesOfRow(document, table, row);
        cut += first != last ? 1 : 0;
    }
    return cut;
}

TEST(KeepTableRowsOnOnePage, PageEndsFallBetweenRows)
{
    const auto document = ListOnPages(60);
    QTextTable* table = TablesOf(*document).front();
    ASSERT_GT(CutRows(*document, *table), 0) << "the list should need moving";
    const QString text = document->toPlainText().simplified();

    KeepTableRowsOnOnePage(*document);
    EXPECT_EQ(CutRows(*document, *table), 0);
    EXPECT_EQ(table->rows(), 61);
    EXPECT_EQ(document->toPlainText().simplified(), text);
    // Each moved row leads its page, right below the repeated header.
    for (int row = 2; row < table->rows(); ++row) {
        if (PagesOfRow(*document, *table, row - 1).second == PagesOfRow(*document, *table, row).first)
            continue;
        const double top = document->documentLayout()
                               ->blockBoundingRect(document->findBlock(table->cellAt(row, 0).firstPosition()))
                               .top();
        EXPECT_LT(std::fmod(top, kPageHeight), kPageHeight / 5) << "row " << row;
    }
}

// The list inside the page's layout table, as the branch stock list lies: the layout table's row with the
// list is higher than a page and stays where it starts, so the first page is not left empty; so does a
// single row of sixty lines.
TEST(KeepTableRowsOnOnePage, RowsHigherThanAPageStay)
{
    QTextDocument document;
    document.setHtml(
        QStringLiteral("<table width=100%><tr><td>Kopf</td></tr><tr></tr><tr><td>"
                       "<table border=1 width=100%><thead><tr><td>Nr.</td></tr></thead>") +
        QStringLiteral("<tr><td>a<br>b<br>c</td></tr>").repeated(40) +
        QStringLiteral("</table></td></tr></table><table width=100%><tr><td>Kopf</td></tr><tr><td>") +
        QStringLiteral("Zeile<br>").repeated(60) + QStringLiteral("</td></tr></table>"));
    document.setDocumentMargin(0);
    document.setPageSize(QSizeF(500, kPageHeight));
    const std::vector<QTextTable*> tables = TablesOf(document); // layout table, long row, list
    ASSERT_EQ(tables.size(), 3u);
    const int longRowPage = PagesOfRow(document, *tables[1], 1).first;

    KeepTableRowsOnOnePage(document);
    EXPECT_EQ(PagesOfRow(document, *tables[0], 2).first, 0);
    EXPECT_EQ(PagesOfRow(document, *tables[1], 1).first, longRowPage);
    EXPECT_EQ(CutRows(document, *tables[2]), 0);
}

TEST(KeepTableRowsOnOnePage, NothingWithoutPages)
{
    const auto document = ListOnPages(60);
    document->setPageSize(QSizeF(500, -1));
    const int blocks = document->blockCount();
    KeepTableRowsOnOnePage(*document);
    EXPECT_EQ(document->blockCount(), blocks);
}

} // namespace

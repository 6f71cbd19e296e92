/*
 * Moves report HTML, and the QTextDocument read from it, toward what a browser shows. Bare
 * style-sheet font sizes are rewritten as points before the HTML is read. After reading, each
 * paragraph's text is cut to a limit and percent column widths are scaled up to fill their table.
 * SetReportHtml runs these steps in that order.
 */
#include "print/ReportHtml.h"

#include "print/TableRowBreaks.h"

#include <QList>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {

constexpr double kPointsPerCssPixel = 0.75;

QString StyleSheetWithPoints(const QString& styleSheet)
{
    // Matches only a number followed by `;`, `}` or the end, so "font-size:10px" or
    // "font-size:12pt" stay as they are; group 1 keeps the property name and colon.
    static const QRegularExpression bareSize(
        QStringLiteral("(font-size\\s*:\\s*)(\\d+(?:\\.\\d+)?)(?=\\s*(?:;|\\}|$))"),
        QRegularExpression::CaseInsensitiveOption);
    QString result;
    qsizetype done = 0;
    for (auto it = bareSize.globalMatch(styleSheet); it.hasNext();) {
        const QRegularExpressionMatch size = it.next();
        // Copies the text between matches unchanged; "font-size:10;" becomes "font-size:7.5pt;",
        // and a size of 12 becomes 9pt.
        result += styleSheet.mid(done, size.capturedStart() - done) + size.captured(1) +
                  QString::number(size.captured(2).toDouble() * kPointsPerCssPixel) + QStringLiteral("pt");
        done = size.capturedEnd();
    }
    return result + styleSheet.mid(done);
}

void SpreadColumns(QTextTable& table)
{
    QTextTableFormat format = table.format();
    if (format.width().type() == QTextLength::VariableLength)
        return; // the table is as wide as its content: there is no width to fill
    QList<QTextLength> columns = format.columnWidthConstraints();
    double total = 0;
    for (const QTextLength& column : columns) {
        if (column.type() != QTextLength::PercentageLength)
            return; // columns without a width take the rest already
        total += column.rawValue();
    }
    // An empty list, or widths that add up to nothing or already to 100% or more, are left alone.
    if (columns.isEmpty() || total <= 0 || total >= 100)
        return;
    for (QTextLength& column : columns)
        column = QTextLength(QTextLength::PercentageLength, column.rawValue() * 100 / total);
    format.setColumnWidthConstraints(columns);
    table.setFormat(format);
}

// Cuts the text from `first` to `last` (document positions) after kMaxShownTextChars characters;
// never between the two halves of a character outside the basic plane.
void CutAfterLimit(QTextDocument& document, int first, int last)
{
    if (last - first <= kMaxShownTextChars)
        return;
    int cut = first + kMaxShownTextChars;
    // Example: text from 0 to 2500 is cut at 2000, or at 1999 if position 1999 holds a high
    // surrogate. Everything from the cut to the end is replaced by a single ellipsis.
    if (document.characterAt(cut - 1).isHighSurrogate())
        --cut;
    QTextCursor cursor(&document);
    cursor.setPosition(cut);
    cursor.setPosition(last, QTextCursor::KeepAnchor);
    cursor.insertText(QStringLiteral("…"));
}

} // namespace

QString WithFontSizesInPoints(const QString& html)
{
    // The match is lazy and spans lines, so each <style> element is matched on its own; only its
    // contents (group 2) are rewritten, and the tags are copied as they are.
    static const QRegularExpression style(QStringLiteral("(<style\\b[^>]*>)(.*?)(</style\\s*>)"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    QString result;
    qsizetype done = 0;
    for (auto it = style.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch element = it.next();
        result += html.mid(done, element.capturedStart(2) - done) + StyleSheetWithPoints(element.captured(2));
        done = element.capturedEnd(2);
    }
    return result + html.mid(done);
}

void SpreadPercentColumns(QTextDocument& document)
{
    for (QTextTable* table : TablesOf(document))
        SpreadColumns(*table);
}

void CutOverlongTexts(QTextDocument& document)
{
    // From the end, so that a cut leaves the positions still to come as they were.
    for (QTextBlock block = document.lastBlock(); block.isValid(); block = block.previous())
        CutAfterLimit(document, block.position(), block.position() + block.length() - 1);
}

void FitReportDocument(QTextDocument& document)
{
    CutOverlongTexts(document);
    SpreadPercentColumns(document);
}

void SetReportHtml(QTextDocument& document, const QString& html)
{
    document.setHtml(WithFontSizesInPoints(html));
    FitReportDocument(document);
}

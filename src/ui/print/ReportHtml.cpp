/*
 * Prepares report HTML for Qt's text document. Font sizes without a unit inside style elements are
 * turned from CSS pixels into points. Percentage column widths of a table that add up to less than
 * 100 are scaled up to fill it. SetReportHtml runs both steps in that order, since the columns can
 * only be adjusted after the HTML has been parsed into tables.
 */
#include "ui/print/ReportHtml.h"

#include <QList>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {

// A CSS pixel is 1/96 inch and a point is 1/72 inch, so a size of 16 becomes 12pt.
constexpr double kPointsPerCssPixel = 0.75;

QString StyleSheetWithPoints(const QString& styleSheet)
{
    // Only a number with no unit, followed by ';', '}' or the end, matches; sizes such as '12px'
    // or '1em' stay as they are.
    static const QRegularExpression bareSize(
        QStringLiteral("(font-size\\s*:\\s*)(\\d+(?:\\.\\d+)?)(?=\\s*(?:;|\\}|$))"),
        QRegularExpression::CaseInsensitiveOption);
    QString result;
    qsizetype done = 0;
    for (auto it = bareSize.globalMatch(styleSheet); it.hasNext();) {
        const QRegularExpressionMatch size = it.next();
        // The text between matches is copied unchanged; only the number is replaced, and the
        // captured 'font-size:' part is kept.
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
    // Example: columns of 30% and 20% total 50, so they become 60% and 40%. A total of 100 or
    // more, or no columns, is left alone.
    if (columns.isEmpty() || total <= 0 || total >= 100)
        return;
    for (QTextLength& column : columns)
        column = QTextLength(QTextLength::PercentageLength, column.rawValue() * 100 / total);
    format.setColumnWidthConstraints(columns);
    table.setFormat(format);
}

} // namespace

QString WithFontSizesInPoints(const QString& html)
{
    // Non-greedy and with the dot matching line breaks, so each style element is taken on its own,
    // even across lines. Only its content, capture 2, is rewritten.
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
    // A breadth-first walk over all frames, since nested tables are child frames too.
    QList<QTextFrame*> frames{document.rootFrame()};
    while (!frames.isEmpty()) {
        QTextFrame* frame = frames.takeFirst();
        frames += frame->childFrames();
        if (auto* table = qobject_cast<QTextTable*>(frame))
            SpreadColumns(*table);
    }
}

void SetReportHtml(QTextDocument& document, const QString& html)
{
    document.setHtml(WithFontSizesInPoints(html));
    SpreadPercentColumns(document);
}

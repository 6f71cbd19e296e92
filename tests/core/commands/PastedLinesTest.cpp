/*
 * Tests ReadPastedLines, which turns pasted or typed text into TypedLine records, or into a
 * LinesRefusal whose message names the bad line. kMostLinesCommandLine is passed as its limit on
 * the number of lines. Summary flattens each record into one string and joins records with '|', so
 * each case compares every field of every line at once.
 */
#include "core/commands/CheckLinesInput.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Gives "line article branch from-to quantity lfdNr timeFrom-timeTo"; the ISO dates hold dashes
// too, so a range reads 2026-12-12-2026-12-14, and empty times leave a lone "-".
QString Summary(const std::vector<TypedLine>& lines)
{
    QStringList out;
    for (const TypedLine& l : lines)
        out << QStringLiteral("%1 %2 %3 %4-%5 %6 %7 %8-%9")
                   .arg(l.line)
                   .arg(l.article, l.branch)
                   .arg(l.from.toString(Qt::ISODate), l.to.toString(Qt::ISODate))
                   .arg(l.quantity)
                   .arg(l.lfdNr)
                   .arg(l.timeFrom, l.timeTo);
    return out.join(QLatin1Char('|'));
}

// Lines as a spreadsheet pastes them (tabs, head or none, decimal comma, Windows line ends) and as a
// person types them (";"), each read as check-lines reads its CSV; a bad line is named by its number.
TEST(PastedLinesTest, SpreadsheetLinesWithOrWithoutAHead)
{
    const struct
    {
        const char* what;
        const char* text;
        // Refusals are matched only by their start, so the rest of the message may change without
        // breaking the test.
        const char* expected; // the lines, or the start of the refusal
    } cases[] = {
        {"tabs without a head",
         "LS-1000\t12.12.2026\t14.12.2026\t2,5\tZENT\nAD-1000\t13.12.2026\t13.12.2026\t1\tNORD\t7\t08:00\t18:"
         "00\n",
         "1 LS-1000 ZENT 2026-12-12-2026-12-14 2.5 0 -|2 AD-1000 NORD 2026-12-13-2026-12-13 1 7 08:00-18:00"},
        {"tabs with a head in another order, Windows line ends",
         "FILIALE\tARTNR\tDATVON\tDATBIS\tAUFTRMENGE\r\nZENT\tLS-1000\t2026-12-12\t2026-12-14\t2,5\r\n",
         "1 LS-1000 ZENT 2026-12-12-2026-12-14 2.5 0 -"},
        {"typed with semicolons", "LS-1000;12.12.2026;14.12.2026;2,5;ZENT\n",
         "1 LS-1000 ZENT 2026-12-12-2026-12-14 2.5 0 -"},
        {"nothing", "\n\n", "Es sind keine Zeilen angegeben."},
        {"a bad date in the second line",
         "LS-1000\t12.12.2026\t14.12.2026\t1\tZENT\nLS-1000\t12.13.2026\t14.12.2026\t1\tZENT\n",
         "Zeile 2: Ungültiges Datum \"12.13.2026\""},
        {"a bad quantity after a head",
         "article\tfrom\tto\tquantity\tbranch\nLS-1000\t12.12.2026\t14.12.2026\tzwei\tZENT\n",
         "Zeile 1: Ungültige Menge \"zwei\""},
        {"too many fields", "LS-1000\t12.12.2026\t14.12.2026\t1\tZENT\t0\t\t\tmehr\n",
         "Zeile 1: Die Zeile hat 9 Felder"},
    };
    // A head row is not counted: after a head, the first data row is still reported as Zeile 1.
    // The 9 fields in the last case include the empty fields between the tabs.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<TypedLine> lines;
        const std::optional<LinesRefusal> refusal =
            ReadPastedLines(QString::fromUtf8(c.text), kMostLinesCommandLine, lines);
        if (refusal) {
            // On refusal no partial result may be left in lines.
            EXPECT_TRUE(lines.empty());
            EXPECT_TRUE(refusal->message.startsWith(QString::fromUtf8(c.expected)))
                << refusal->message.toStdString();
        } else {
            EXPECT_EQ(Summary(lines), QString::fromUtf8(c.expected));
        }
    }
}

} // namespace

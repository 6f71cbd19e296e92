/*
 * Tests the lines check dialog against check-lines. The same order lines are first answered
 * through the command's own functions. They are read as CSV, resolved with the window's session
 * and checked with the window's settings on a connection of their own. The lines are then pasted
 * into the dialog in several spellings, and each answer must match the figures, verdict and
 * sources row by row. The second test types bad lines. It expects a message naming the line, no
 * answer dialog and the text kept for the next dialog, and finally lets a good line through.
 */
#include "ui/ordercheck/LinesCheckDialog.h"

#include "core/commands/CheckLinesCommand.h"
#include "core/commands/CheckLinesInput.h"
#include "support/DemoWindow.h"
#include "support/OnDialog.h"
#include "support/SqliteSuite.h"
#include "ui/ordercheck/OrderCheckDialog.h"

#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

// Day(3) is the date three days after today in dd.MM.yyyy; another format can be passed, as
// "yyyy-MM-dd".
QString Day(int fromToday, const char* format = "dd.MM.yyyy")
{
    return Today().addDays(fromToday).toString(QLatin1String(format));
}

QString Cell(const QAbstractItemModel* model, int row, int column)
{
    return model->index(row, column).data().toString();
}

double Number(const QAbstractItemModel* model, int row, int column)
{
    // Cells are read with the German locale, so "1,5" is 1.5; text that is no number reads as 0.
    return QLocale(QLocale::German).toDouble(Cell(model, row, column));
}

// The lines as a script writes them for check-lines: CSV with a head.
QString ScriptLines()
{
    // The lines mix case ("ls-1000", "zent"), leave lfdnr empty, use a decimal comma and give one
    // start time without an end. The arguments fill %1 to %7 with days 0, 5, 3, 4, 6, 8 and 9, so
    // the third line runs from day 4 to day 6.
    return QStringLiteral("article;from;to;quantity;branch;lfdnr;timeFrom;timeTo\n"
                          "LS-1000;%1;%2;4;ZENT;;;\n"
                          "ls-1000;%3;%4;2;zent;;14:00;18:00\n"
                          "LS-1000;%4;%5;3;NORD;;;\n"
                          "AD-1000;%1;%3;1,5;ZENT;;;\n"
                          "LS-1000;%6;%7;60;SUED;;08:00;\n")
        .arg(Day(0), Day(5), Day(3), Day(4), Day(6), Day(8), Day(9));
}

class LinesCheckTest : public DemoWindowTest
{
protected:
    // What check-lines answers for `csv` with the window's settings, read on a connection of its own.
    OrderCheckResult scriptAnswer(const QString& csv)
    {
        std::vector<TypedLine> typed;
        // nullopt means the CSV was read without error.
        EXPECT_EQ(ReadTypedLines(csv.toUtf8(), kMostLinesCommandLine, typed), std::nullopt);
        // The expected answer is checked on a connection of its own to the same demo file.
        DatabaseConnection connection(QStringLiteral("linesInTheWindow"));
        EXPECT_TRUE(OpenSuiteFile(connection, s_dir->path(QStringLiteral("demo.sqlite"))));
        std::vector<CheckLine> lines;
        EXPECT_EQ(ResolveTypedLines(connection, m_window->session(), typed, lines), std::nullopt);
        const Session& session = m_window->session();
        OrderCheckRequest request;
        // Each check setting of the window's session is copied, together with the window's sources
        // request, so the dialog and this answer check under the same conditions.
        request.today = Today();
        request.bMultiLager = session.bMultiLager;
        request.bDispoCheckOhneVergangene = session.bDispoCheckOhneVergangene;
        request.sRepaZeitVon = session.sRepaZeitVon;
        request.sRepaZeitBis = session.sRepaZeitBis;
        request.sources = m_window->sourcesRequest();
        return CheckLines(connection, lines, request);
    }
};

// Lines pasted from a spreadsheet (tabs, with or without a head, the suite's column names too) or typed
// with ";" give each line the figures, verdict and sources check-lines gives the same lines.
TEST_F(LinesCheckTest, PastedLinesAreAnsweredAsCheckLinesAnswersThem)
{
    const OrderCheckResult expected = scriptAnswer(ScriptLines());
    // The comparison only means something if the lines were checked, all five came back and some
    // but not all miss pieces, so both verdict texts of column 12 are met.
    ASSERT_EQ(expected.outcome, OrderCheckOutcome::Checked);
    ASSERT_EQ(expected.positions.size(), 5u);
    int shortLines = 0;
    for (const CheckedPosition& p : expected.positions)
        shortLines += p.missesPieces();
    ASSERT_GT(shortLines, 0);
    ASSERT_LT(shortLines, 5);

    // Tab lines drop trailing empty fields; the second and fifth keep the empty lfdnr to reach
    // their times.
    const QString rows = QStringLiteral("LS-1000\t%1\t%2\t4\tZENT\n"
                                        "ls-1000\t%3\t%4\t2\tzent\t\t14:00\t18:00\n"
                                        "LS-1000\t%4\t%5\t3\tNORD\n"
                                        "AD-1000\t%1\t%3\t1,5\tZENT\n"
                                        "LS-1000\t%6\t%7\t60\tSUED\t\t08:00\n")
                             .arg(Day(0), Day(5), Day(3), Day(4), Day(6), Day(8), Day(9));
    // Column names the suite itself uses, in place of the script's head.
    QString suiteHead =
        QStringLiteral("ARTNR\tDATVON\tDATBIS\tAUFTRMENGE\tFILIALE\tLFDNR\tZEITVON\tZEITBIS\n");
    QString typed = rows;
    // The typed variant swaps every tab for a semicolon, with trailing fields still left off.
    typed.replace(QLatin1Char('\t'), QLatin1Char(';'));
    const struct
    {
        const char* what;
        QString text;
    } cases[] = {
        {"tabs without a head", rows},
        {"tabs with the suite's head", suiteHead + rows},
        {"tabs, ISO dates, Windows line ends", QString(rows)
                                                   .replace(Day(0), Day(0, "yyyy-MM-dd"))
                                                   .replace(QLatin1Char('\n'), QStringLiteral("\r\n"))},
        {"typed with semicolons", typed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto dialog = m_window->createLinesCheck();
        ASSERT_NE(dialog, nullptr);
        // setPlainText replaces whatever text the dialog opened with.
        dialog->findChild<QPlainTextEdit*>(QStringLiteral("memZeilen"))->setPlainText(c.text);
        const std::optional<OrderCheckResult> got = dialog->checkNow();
        // When no result comes back, the dialog's message label says why and is printed.
        ASSERT_TRUE(got.has_value())
            << dialog->findChild<QLabel*>(QStringLiteral("labMeldung"))->text().toStdString();
        // An answer dialog built from the result shows the table the user would see.
        const OrderCheckDialog answer(*got);
        EXPECT_EQ(answer.findChild<QLabel*>(QStringLiteral("labErgebnis"))->text(),
                  expected.covered() ? QStringLiteral("Anfrage: lieferbar")
                                     : QStringLiteral("Anfrage: nicht lieferbar"));
        const QAbstractItemModel* model =
            answer.findChild<QTableView*>(QStringLiteral("grdPositionen"))->model();
        ASSERT_EQ(model->rowCount(), 5);
        for (int r = 0; r < 5; ++r) {
            const CheckedPosition& p = expected.positions[static_cast<size_t>(r)];
            SCOPED_TRACE(r);
            // Columns used: 0 the running number from 1, 1 article, 3 branch, 6 quantity, 8 lowest
            // free, 9 first short day, 11 missing, 12 verdict.
            EXPECT_EQ(Cell(model, r, 0), QString::number(r + 1));
            EXPECT_EQ(Cell(model, r, 1), p.artNr);
            EXPECT_EQ(Cell(model, r, 3), p.branch);
            EXPECT_EQ(Number(model, r, 6), p.quantity);
            EXPECT_EQ(Number(model, r, 8), p.lowestFree);
            EXPECT_EQ(Cell(model, r, 9), p.firstShortDay.toString(QStringLiteral("dd.MM.yyyy")));
            EXPECT_EQ(Number(model, r, 11), p.missing);
            EXPECT_EQ(Cell(model, r, 12),
                      p.missesPieces() ? QStringLiteral("fehlt") : QStringLiteral("gedeckt"));
            // Sources are not in the table, so they are compared on the dialog's result, branch by
            // branch in the same order.
            const CheckedPosition& shown = got->positions[static_cast<size_t>(r)];
            ASSERT_EQ(shown.sources.has_value(), p.sources.has_value());
            if (p.sources) {
                EXPECT_EQ(shown.sources->subHire, p.sources->subHire);
                ASSERT_EQ(shown.sources->branches.size(), p.sources->branches.size());
                for (size_t k = 0; k < p.sources->branches.size(); ++k)
                    EXPECT_EQ(shown.sources->branches[k].lowestFree, p.sources->branches[k].lowestFree);
            }
        }
    }
    // None of the cases may record a feedback message.
    EXPECT_TRUE(m_feedback.messages.empty());
}

// A bad line is named with what is wrong; the text stays as typed, also when the dialog is opened again.
// Good lines then open the answer.
TEST_F(LinesCheckTest, BadLinesAreNamedAndTheTextStays)
{
    // One line that resolves and checks, used to push the bad line to a later line number.
    const QString good = QStringLiteral("LS-1000\t%1\t%2\t4\tZENT\n").arg(Day(0), Day(5));
    // Line numbers in the messages count pasted lines from 1 without the head: head, good line and
    // the open quote give "Zeile 2"; two good lines and an empty quantity give "Zeile 3".
    const struct
    {
        const char* what;
        QString text;
        const char* message; // the start of the message
    } cases[] = {
        {"nothing", QStringLiteral(" \n"), "Es sind keine Zeilen angegeben."},
        {"a date that is none", good + QStringLiteral("LS-1000\t31.02.2027\t%1\t1\tZENT\n").arg(Day(5)),
         "Zeile 2: Ungültiges Datum \"31.02.2027\""},
        {"no quantity", good + good + QStringLiteral("LS-1000\t%1\t%2\t\tZENT\n").arg(Day(0), Day(1)),
         "Zeile 3: Das Feld"},
        {"a quantity below 0", QStringLiteral("LS-1000\t%1\t%2\t-1\tZENT\n").arg(Day(0), Day(1)),
         "Zeile 1: Ungültige Menge \"-1\""},
        {"the end before the start", QStringLiteral("LS-1000\t%1\t%2\t1\tZENT\n").arg(Day(5), Day(1)),
         "Zeile 1: Das Ende"},
        {"an unknown article", good + QStringLiteral("XX-NIX\t%1\t%2\t1\tZENT\n").arg(Day(0), Day(1)),
         "Zeile 2: Der Artikel \"XX-NIX\" wurde nicht gefunden."},
        {"an unknown branch", good + QStringLiteral("LS-1000\t%1\t%2\t1\tXYZ\n").arg(Day(0), Day(1)),
         "Zeile 2:"},
        {"a branch not offered", QStringLiteral("LS-1000\t%1\t%2\t1\tTRANS\n").arg(Day(0), Day(1)),
         "Zeile 1:"},
        {"a quote left open after a head",
         QStringLiteral("article\tfrom\tto\tquantity\tbranch\n") + good + QStringLiteral("a\"b\t1\n"),
         "Zeile 2: Ein Anführungszeichen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // The dialog lives only in this block, so the check below opens a new one.
            const auto dialog = m_window->createLinesCheck();
            ASSERT_NE(dialog, nullptr);
            auto* text = dialog->findChild<QPlainTextEdit*>(QStringLiteral("memZeilen"));
            text->setPlainText(c.text);
            // Any answer dialog that opens is rejected and counted; a bad line must open none.
            const OnDialog<OrderCheckDialog> noAnswer([](OrderCheckDialog* d) { d->reject(); });
            dialog->findChild<QPushButton*>(QStringLiteral("btnPruefen"))->click();
            EXPECT_EQ(noAnswer.shown, 0);
            auto* message = dialog->findChild<QLabel*>(QStringLiteral("labMeldung"));
            EXPECT_FALSE(message->isHidden());
            EXPECT_TRUE(message->text().startsWith(QString::fromUtf8(c.message)))
                << message->text().toStdString();
            // A failed check leaves the typed text untouched.
            EXPECT_EQ(text->toPlainText(), c.text);
        }
        // A dialog created after the first was destroyed opens with the text left in it.
        const auto again = m_window->createLinesCheck();
        EXPECT_EQ(again->text(), c.text);
    }
    // Mended, the lines are answered.
    const auto dialog = m_window->createLinesCheck();
    dialog->findChild<QPlainTextEdit*>(QStringLiteral("memZeilen"))->setPlainText(good);
    QString verdict;
    // The verdict is read before the answer is closed.
    const OnDialog<OrderCheckDialog> onAnswer([&](OrderCheckDialog* d) {
        verdict = d->findChild<QLabel*>(QStringLiteral("labErgebnis"))->text();
        d->reject();
    });
    dialog->findChild<QPushButton*>(QStringLiteral("btnPruefen"))->click();
    EXPECT_EQ(onAnswer.shown, 1);
    EXPECT_TRUE(verdict.startsWith(QStringLiteral("Anfrage: "))) << verdict.toStdString();
    EXPECT_TRUE(dialog->findChild<QLabel*>(QStringLiteral("labMeldung"))->isHidden());
    EXPECT_TRUE(m_feedback.messages.empty());
}

} // namespace

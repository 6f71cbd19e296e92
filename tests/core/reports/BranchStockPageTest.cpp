/*
 * Builds a fresh SQLite suite database from the schema plus fixture rows, runs
 * BuildBranchStockPage into an HTML file and reads the file back as CRLF-separated lines. The
 * fixture class turns the list's table rows into "class: cell|cell|…" strings. It then compares
 * them with rows assembled by BranchRow, SumRow, CheckRow and the order and repair helpers. Each
 * branch yields a branch row with the computed stock, its open orders and repairs, and a sum row
 * with the stored stock. A check row follows when computed and stored stock differ. Other tests
 * cover failure paths (a dropped table, a file that cannot be created), the grid statement, the
 * difference column, and number and date formatting.
 */
#include "core/reports/BranchStockPage.h"

#include "SchemaScript.h"
#include "core/data/DatabaseConnection.h"
#include "core/data/DatabaseType.h"
#include "core/reports/HtmlReport.h"
#include "support/QtPrinters.h"
#include "support/RecordingFeedback.h"
#include "support/SqliteSuite.h"
#include "support/TempFiles.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

// Branches ALT, NORD, O'ST, SUED, TRANS, WEST, ZENT. The suite stores an apostrophe as the acute accent
// (what SqlStringLiteral sends for it), so O'ST's stock rows and the article K'3 lie under "´".
//   A1 in ZENT: first place A-Lager 20 + 1, current 14.6 (B-Lager 100 is not read); order 100 issued 5
//      of 6, 2 back; order 102 only ordered (status 2); repair 7 open, repair 8 not (status 2)
//   A1 in NORD: 3, current 1; order 101 issued 2, nothing returned (NULL)
//   A1 in O´ST: 4, current 4;  A1 in WEST: 1, current 2;  nothing in ALT, SUED, TRANS
//   K´3 in ZENT: 7, current 7; order 103 booked 1, nothing issued
const QStringList kFixture{
    QStringLiteral("insert into FILIALEN (FILIALE, STATUSNR) values ('ZENT', 0), ('NORD', 0), ('SUED', 0), "
                   "('WEST', 0), ('TRANS', 0), ('ALT', 1), ('O''ST', 0)"),
    QStringLiteral("insert into MARTFILBESTAND (ID, ARTNR, FILIALE, LAGERORT, BESTANDSOLL, BESTANDNICHTDISP, "
                   "BESTANDAKT) values "
                   "(1, 'A1', 'ZENT', 'B-Lager', 100, 0, 100), (2, 'A1', 'ZENT', 'A-Lager', 20, 1, 14.6), "
                   "(3, 'A1', 'NORD', 'N', 3, NULL, 1), (4, 'A1', 'O´ST', 'O', 4, 0, 4), "
                   "(5, 'A1', 'WEST', 'W', 1, NULL, 2), (6, 'K´3', 'ZENT', 'K', 7, 0, 7)"),
    QStringLiteral("insert into MAUFKO (AUFTRNR, ADRKURZNAME, VERANSTNAME) values "
                   "(100, 'Müller & <Söhne>', 'Fest \"A\"'), (101, 'Berg', NULL), (102, 'Kurz', 'Messe'), "
                   "(103, 'Kabel & Co', 'Aufbau')"),
    QStringLiteral("insert into MAUFPO (AUFTRNR, POSNR, UNTPOSNR, ARTNR, STATUSNR, FILIALE, DATVON, DATBIS, "
                   "AUFTRMENGE, AKTAUSGMENGE, BISHRUECKMENGE) values "
                   "(100, 1, 1, 'A1', 1, 'ZENT', '2026-03-02', '2026-03-05 14:30:00', 6, 5, 2), "
                   "(101, 1, 1, 'A1', 1, 'NORD', '2026-03-10', '2026-03-12', 2, 2, NULL), "
                   "(102, 1, 1, 'A1', 2, 'ZENT', '2026-03-10', '2026-03-12', 9, 0, 0), "
                   "(103, 1, 1, 'K´3', 1, 'ZENT', '2026-04-01', '2026-04-02', 1, 0, 0)"),
    QStringLiteral("insert into REPAUF (REPNR, STATUSNR, ARTNR, FILIALE, REPKURZNAME, FEHLERKURZ, ERFDAT, "
                   "FERTIGSOLLDAT) values "
                   "(7, 1, 'A1', 'ZENT', 'Werk', 'Kabel <lose>', '2026-03-01', NULL), "
                   "(8, 2, 'A1', 'ZENT', 'Werk', 'Gehäuse', '2026-03-01', '2026-03-09'), "
                   "(9, 1, 'X9', 'NORD', 'Werk', 'anderer Artikel', '2026-03-01', NULL)"),
};

// Filler cell text: the helpers pad every expected row with it up to nine cells.
const QString kSp = QStringLiteral("&nbsp;");

class BranchStockPage : public testing::Test
{
protected:
    // Every test starts on a database filled with kFixture; FailedStatementKeepsThePreviousPage
    // reopens with a table dropped.
    void SetUp() override { open(kFixture); }
    // The page functions read the global database type, so each test leaves it at dbtNone as the
    // plain tests do by hand.
    void TearDown() override { SetDatabaseTypeAndPrefix(dbtNone, QString()); }

    // Creates a new file on each call (suite1.sqlite, suite2.sqlite, …) after closing
    // m_connection, so the setup connection never writes into a file the test connection still
    // holds.
    void open(const QStringList& statements, const QStringList& dropped = {})
    {
        m_connection.close();
        const QString file = m_dir.path(QStringLiteral("suite%1.sqlite").arg(++m_files));
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("stockPage"));
            db.setDatabaseName(file);
            ASSERT_TRUE(db.open());
            // Empty prefix: table names match the unprefixed names in kFixture.
            ApplySchema(db, SqlDialect::SQLite, QString());
            QSqlQuery q(db);
            for (const QString& statement : statements)
                ASSERT_TRUE(q.exec(statement)) << statement.toStdString();
            // Dropping after the inserts keeps the other tables filled, so the build fails only at
            // the dropped table's statement.
            for (const QString& table : dropped)
                ASSERT_TRUE(q.exec(QStringLiteral("drop table ") + table));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("stockPage"));
        // The test connection opens the file only after the setup connection is removed; the order
        // matters because both reach the same file.
        ASSERT_TRUE(OpenSuiteFile(m_connection, file));
    }

    // The type text holds "<" and a quote to test HTML escaping, and the fixed time appears as
    // "Stand: 04.03.2026 09:05:07". Pass multi as false for the single-warehouse layout.
    BranchStockPageInput input(const QString& artNr, bool multi = true) const
    {
        return {artNr, QStringLiteral("Topteil <12\">"), multi, QDateTime(QDate(2026, 3, 4), QTime(9, 5, 7)),
                QString()};
    }

    // Same name that FailedStatementKeepsThePreviousPage writes beforehand, so the page under test
    // replaces that file.
    QString page() const { return m_dir.path(QStringLiteral("TempMArtFilBest.htm")); }

    QStringList build(const BranchStockPageInput& in)
    {
        EXPECT_TRUE(BuildBranchStockPage(&m_connection, in, page()));
        const QString text = QString::fromUtf8(TempFolder::read(page()));
        // Any line feed not preceded by a carriage return means a line was written without CRLF.
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
        // SkipEmptyParts drops the empty piece after the final CRLF, so lines holds only written
        // lines.
        return text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    // The list's rows after the head: "class of the first cell: text|text|…".
    static QStringList Rows(const QStringList& lines)
    {
        // The cell text is everything between ">" and " </td>", kept unescaped, so expected rows
        // must carry entities such as &amp; and &nbsp;.
        static const QRegularExpression cell(QStringLiteral("^   <td  class=\"([^\"]*)\" [^>]*>(.*) </td>$"));
        QStringList rows;
        const qsizetype head = lines.indexOf(QStringLiteral("</thead>"));
        EXPECT_GT(head, 0);
        QString cls;
        QStringList texts;
        for (qsizetype i = head + 1; i < lines.size() && lines[i] != QLatin1String("</table>"); ++i) {
            const QRegularExpressionMatch m = cell.match(lines[i]);
            if (lines[i] == QLatin1String("<tr>")) {
                texts.clear();
                cls.clear();
            } else if (lines[i] == QLatin1String("</tr>")) {
                // Nine cells match the nine head columns; a short or long row is reported with its
                // texts.
                EXPECT_EQ(texts.size(), 9) << texts.join(QLatin1Char('|')).toStdString();
                rows << cls + QStringLiteral(": ") + texts.join(QLatin1Char('|'));
            } else if (m.hasMatch()) {
                // Later cells may have other classes (e.g. right-aligned figures), but only the
                // first cell's class names the row.
                if (texts.isEmpty())
                    cls = m.captured(1);
                texts << m.captured(2);
            } else {
                ADD_FAILURE() << "unexpected line " << lines[i].toStdString();
            }
        }
        return rows;
    }

    // The rows of one branch: its branch row up to the next branch row.
    static QStringList Section(const QStringList& rows, const QString& branch)
    {
        const QString branchRows = QStringLiteral("ZwiSumme: ");
        qsizetype i = 0;
        // The "|" after the code keeps a code from matching a longer code that starts with it; a
        // missing branch leaves i at the end and returns an empty list.
        while (i < rows.size() && !rows[i].startsWith(branchRows + branch + QLatin1Char('|')))
            ++i;
        QStringList section;
        // The first row is the branch row itself, so the stop test applies only once section holds
        // it.
        for (; i < rows.size() && (section.isEmpty() || !rows[i].startsWith(branchRows)); ++i)
            section << rows[i];
        return section;
    }

    // Branch code, six fillers, "GesBest." and the computed stock: nine cells, the computed stock
    // rounded.
    static QString BranchRow(const QString& branch, const QString& total)
    {
        return QStringLiteral("ZwiSumme: ") + branch + QLatin1Char('|') +
               QStringList(6, kSp).join(QLatin1Char('|')) + QStringLiteral("|GesBest.|") + total;
    }
    // Seven fillers, then the label with the branch code and the stored current stock rounded:
    // ZENT's 14.6 shows as 15.
    static QString SumRow(const QString& branch, const QString& current)
    {
        return QStringLiteral("kleinnormal: ") + QStringList(7, kSp).join(QLatin1Char('|')) +
               QStringLiteral("|Akt.Best.") + branch + QStringLiteral(":|") + current;
    }
    // Computed minus stored stock, rounded; the row appears even when that rounds to 0, as for
    // ZENT's 0.4.
    static QString CheckRow(const QString& difference)
    {
        return QStringLiteral("achtung: &nbsp;|Differenz berechnet/gespeichert!|") +
               QStringList(5, kSp).join(QLatin1Char('|')) + QStringLiteral("|Diff.|") + difference;
    }
    // Issued 5 minus 2 returned leaves 3 as the rest; the customer and event names come out
    // escaped, and the end date keeps its time.
    static const QString& Order100()
    {
        static const QString row =
            QStringLiteral("kleinnormal: 100|Müller &amp; &lt;Söhne&gt;|Fest "
                           "&quot;A&quot;&nbsp;|02.03.2026|05.03.2026 14:30:00|6|5|2|3");
        return row;
    }
    // NULL returned shows as 0, so the rest is the whole issued 2; a NULL event name leaves only
    // the filler.
    static const QString& Order101()
    {
        static const QString row =
            QStringLiteral("kleinnormal: 101|Berg|&nbsp;|10.03.2026|12.03.2026|2|2|0|2");
        return row;
    }
    // The end date is NULL, so that cell is empty; the repair counts 1 against its branch's stock.
    static const QString& Repair7()
    {
        static const QString row =
            QStringLiteral("kleinnormal: REPA 7|Werk|Kabel &lt;lose&gt;&nbsp;|01.03.2026||1|1|0|1");
        return row;
    }

    TempFolder m_dir;
    DatabaseConnection m_connection{QStringLiteral("stockPageTest")};
    RecordingFeedback m_feedback;
    // Numbers the database files created by open().
    int m_files = 0;
};

// A cell of the list's head as the page writes it.
QString Head(const QString& width, const QString& title)
{
    // The two spaces after "<td" and the space before "</td>" belong to the expected text, as in
    // Rows' pattern.
    return QStringLiteral("   <td  class=\"klein\"  width=\"%1\" ALIGN=center VALIGN=center>%2 </td>")
        .arg(width, title);
}

TEST_F(BranchStockPage, HeadAndArticleBlockAndPageEnd)
{
    const QStringList lines = build(input(QStringLiteral("A1")));
    const qsizetype body = lines.indexOf(QStringLiteral("<body>"));
    // Fixed index of the "<body>" line; with no report folder the head holds no logo lines.
    ASSERT_EQ(body, 41); // no report folder: no logos
    const QStringList expected{
        QStringLiteral("<h3>Filialbestandsliste</h3>"),
        QStringLiteral("<p>Stand: 04.03.2026 09:05:07</p>"),
        QStringLiteral("<table align=\"left\" border=\"0\" width=\"100%\">"),
        QStringLiteral("<tr> <td width=\"100%\" align=\"left\">"),
        QStringLiteral("<table align=\"left\" border=\"0\" width=\"100%\">"),
        QStringLiteral("<tr>"),
        QStringLiteral("   <td  class=\"cell\"  width=\"15%\" ALIGN=left VALIGN=center>Artikel-Nr.: </td>"),
        QStringLiteral("   <td  class=\"cell\"  width=\"85%\" ALIGN=left VALIGN=center>A1 </td>"),
        QStringLiteral("</tr>"),
        QStringLiteral("<tr>"),
        QStringLiteral("   <td  class=\"cell\"  width=\"15%\" ALIGN=left VALIGN=center>Typ: </td>"),
        QStringLiteral(
            "   <td  class=\"cell\"  width=\"85%\" ALIGN=left VALIGN=center>Topteil &lt;12&quot;&gt; </td>"),
        QStringLiteral("</tr>"),
        QStringLiteral("</table>"),
        QStringLiteral("</td> <tr>"),
        QStringLiteral("<tr> <td width=\"100%\" align=\"left\">"),
        QStringLiteral("<table align=\"left\" width=100% border=\"1\" bordercolorlight=\"#e1e1e1\" "
                       "bordercolordark=\"#828282\">"),
        QStringLiteral("<thead>"),
        QStringLiteral("<tr>"),
        Head(QStringLiteral("9%"), QStringLiteral("AuftrNr.")),
        Head(QStringLiteral("14%"), QStringLiteral("Kunde")),
        Head(QStringLiteral("14%"), QStringLiteral("VA-&#8288;Name")),
        Head(QStringLiteral("8%"), QStringLiteral("Dat.von")),
        Head(QStringLiteral("8%"), QStringLiteral("Dat.bis")),
        Head(QStringLiteral("10%"), QStringLiteral("Auftr-&#8288;Menge")),
        Head(QStringLiteral("7%"), QStringLiteral("Ausg")),
        Head(QStringLiteral("8%"), QStringLiteral("Zurück")),
        Head(QStringLiteral("12%"), QStringLiteral("Bestand/&#8288;Rest")),
        QStringLiteral("</tr>"),
        QStringLiteral("</thead>"),
    };
    // Title and timestamp, the article block with escaped type text, then the list head with its
    // nine columns.
    EXPECT_EQ(lines.mid(body + 1, expected.size()), expected);
    EXPECT_EQ(
        lines.mid(lines.size() - 5),
        (QStringList{QStringLiteral("</table>"), QStringLiteral("</td> </tr>"), QStringLiteral("</table>"),
                     QStringLiteral("</body>"), QStringLiteral("</html>")}));
    // ZENT's branch row total; the class is ZwiSumme, matching the branch rows parsed by Rows.
    EXPECT_TRUE(lines.contains(QStringLiteral(
        "   <td  class=\"ZwiSumme\"  ALIGN=right VALIGN=top>21 </td>"))); // the figures align right
    EXPECT_TRUE(m_feedback.messages.empty());
}

// Every branch of FILIALEN in code order; orders in their own branch (multi-warehouse).
TEST_F(BranchStockPage, MultiWarehouseSections)
{
    // NORD: 3 - 2 issued = 1, equal to the stored 1, so no check row. WEST: 1 against a stored 2
    // gives -1. Order 102 (status 2), repair 8 (status 2) and repair 9 (another article) never
    // appear.
    const QStringList rows = Rows(build(input(QStringLiteral("A1"))));
    const QStringList expected{
        // Without stock, orders or repairs: still the branch row and the sum row.
        BranchRow(QStringLiteral("ALT"), QStringLiteral("0")),
        SumRow(QStringLiteral("ALT"), QStringLiteral("0")),
        // Nothing returned (NULL) leaves the whole issued quantity as the rest; computed = stored.
        BranchRow(QStringLiteral("NORD"), QStringLiteral("3")),
        Order101(),
        SumRow(QStringLiteral("NORD"), QStringLiteral("1")),
        // The branch code with a quote finds its rows.
        BranchRow(QStringLiteral("O'ST"), QStringLiteral("4")),
        SumRow(QStringLiteral("O'ST"), QStringLiteral("4")),
        BranchRow(QStringLiteral("SUED"), QStringLiteral("0")),
        SumRow(QStringLiteral("SUED"), QStringLiteral("0")),
        BranchRow(QStringLiteral("TRANS"), QStringLiteral("0")),
        SumRow(QStringLiteral("TRANS"), QStringLiteral("0")),
        BranchRow(QStringLiteral("WEST"), QStringLiteral("1")),
        SumRow(QStringLiteral("WEST"), QStringLiteral("2")),
        CheckRow(QStringLiteral("-1")),
        // The first storage place (A-Lager) counts: 20 + 1. Computed 21 - 5 (the whole issued quantity,
        // though 2 are back) - 1 repair = 15 against the stored 14.6: a difference of 0.4 shows as 0.
        BranchRow(QStringLiteral("ZENT"), QStringLiteral("21")),
        Order100(),
        Repair7(),
        SumRow(QStringLiteral("ZENT"), QStringLiteral("15")),
        CheckRow(QStringLiteral("0")),
    };
    EXPECT_EQ(rows, expected);
    EXPECT_TRUE(m_feedback.messages.empty());
}

// Single warehouse: every branch lists every open order of the article; repairs stay in their branch.
TEST_F(BranchStockPage, SingleWarehouseListsAllOrdersInEveryBranch)
{
    // Each branch subtracts the issued quantities of all open orders, here 5 + 2. NORD: 3 - 7 = -4
    // against a stored 1 gives -5. ALT: 0 - 7 = -7 against 0.
    const QStringList rows = Rows(build(input(QStringLiteral("A1"), false)));
    const QStringList expected{
        BranchRow(QStringLiteral("ALT"), QStringLiteral("0")),
        Order100(),
        Order101(),
        SumRow(QStringLiteral("ALT"), QStringLiteral("0")),
        CheckRow(QStringLiteral("-7")),
        BranchRow(QStringLiteral("NORD"), QStringLiteral("3")),
        Order100(),
        Order101(),
        SumRow(QStringLiteral("NORD"), QStringLiteral("1")),
        CheckRow(QStringLiteral("-5")),
        BranchRow(QStringLiteral("O'ST"), QStringLiteral("4")),
        Order100(),
        Order101(),
        SumRow(QStringLiteral("O'ST"), QStringLiteral("4")),
        CheckRow(QStringLiteral("-7")),
        BranchRow(QStringLiteral("SUED"), QStringLiteral("0")),
        Order100(),
        Order101(),
        SumRow(QStringLiteral("SUED"), QStringLiteral("0")),
        CheckRow(QStringLiteral("-7")),
        BranchRow(QStringLiteral("TRANS"), QStringLiteral("0")),
        Order100(),
        Order101(),
        SumRow(QStringLiteral("TRANS"), QStringLiteral("0")),
        CheckRow(QStringLiteral("-7")),
        BranchRow(QStringLiteral("WEST"), QStringLiteral("1")),
        Order100(),
        Order101(),
        SumRow(QStringLiteral("WEST"), QStringLiteral("2")),
        CheckRow(QStringLiteral("-8")),
        // 21 - 5 - 2 - 1 = 13 against 14.6: -1.6 shows as -2.
        BranchRow(QStringLiteral("ZENT"), QStringLiteral("21")),
        Order100(),
        Order101(),
        Repair7(),
        SumRow(QStringLiteral("ZENT"), QStringLiteral("15")),
        CheckRow(QStringLiteral("-2")),
    };
    EXPECT_EQ(rows, expected);
}

// The article number with a quote reaches every statement as a literal and finds the rows stored with
// the suite's accent; on the page it stays as typed.
TEST_F(BranchStockPage, ArticleWithQuote)
{
    // The fixture stores K'3 with the suite's accent, so any row found here proves the quote was
    // translated in the statements.
    const QStringList lines = build(input(QStringLiteral("K'3")));
    EXPECT_TRUE(lines.contains(
        QStringLiteral("   <td  class=\"cell\"  width=\"85%\" ALIGN=left VALIGN=center>K'3 </td>")));
    // Order 103 booked 1 and issued nothing, so the rest is 0. Computed 7 - 0 equals the stored 7,
    // so no check row.
    EXPECT_EQ(Section(Rows(lines), QStringLiteral("ZENT")),
              (QStringList{BranchRow(QStringLiteral("ZENT"), QStringLiteral("7")),
                           QStringLiteral(
                               "kleinnormal: 103|Kabel &amp; Co|Aufbau&nbsp;|01.04.2026|02.04.2026|1|0|0|0"),
                           SumRow(QStringLiteral("ZENT"), QStringLiteral("7"))}));
    EXPECT_TRUE(m_feedback.messages.empty());
}

// A statement that fails ends the list: reported, and the previous page stays as it was.
TEST_F(BranchStockPage, FailedStatementKeepsThePreviousPage)
{
    // Old content that must survive every failed build untouched.
    m_dir.write(QStringLiteral("TempMArtFilBest.htm"), "vorige Seite");
    // Dropping REPAUF, MAUFKO or FILIALEN makes a different statement fail each time.
    for (const QString& table :
         {QStringLiteral("REPAUF"), QStringLiteral("MAUFKO"), QStringLiteral("FILIALEN")}) {
        open(kFixture, {table});
        // open() itself may leave messages; clearing them makes the count below belong to this
        // build alone.
        m_feedback.messages.clear();
        EXPECT_FALSE(BuildBranchStockPage(&m_connection, input(QStringLiteral("A1")), page()))
            << table.toStdString();
        EXPECT_EQ(TempFolder::read(page()), QByteArray("vorige Seite")) << table.toStdString();
        // Exactly one warning per failed build, not one per remaining statement.
        ASSERT_EQ(m_feedback.messages.size(), 1u) << table.toStdString();
        EXPECT_EQ(m_feedback.messages[0].kind, MsgKind::Warning);
        // The shared report file must be closed after a failure, or the next build would find it
        // still open.
        EXPECT_FALSE(HtmlReportFile::instance().isOpen());
    }
    // No temporary or half-written page is left beside the old one; the filter skips the suite
    // database files.
    EXPECT_EQ(QDir(m_dir.path()).entryList({QStringLiteral("*.htm*")}, QDir::Files),
              QStringList{QStringLiteral("TempMArtFilBest.htm")});
}

TEST_F(BranchStockPage, FileThatCannotBeCreated)
{
    // The folder "fehlt" does not exist, so the page file cannot be created.
    const QString file = m_dir.path(QStringLiteral("fehlt/TempMArtFilBest.htm"));
    EXPECT_FALSE(BuildBranchStockPage(&m_connection, input(QStringLiteral("A1")), file));
    ASSERT_EQ(m_feedback.messages.size(), 1u);
    // The message names the path it could not create.
    EXPECT_TRUE(m_feedback.messages[0].text.startsWith(QStringLiteral("Die Temporäre HTML-Datei \"") + file));
    EXPECT_FALSE(HtmlReportFile::instance().isOpen());
}

TEST(BranchStockGrid, StatementAndDifferenceColumn)
{
    SetDatabaseTypeAndPrefix(dbtSQLite, QString());
    // The quote in O'NEIL reaches the statement as the accent.
    EXPECT_EQ(
        BranchStockGridStatement(QStringLiteral("O'NEIL")),
        (QStringList{QStringLiteral("select * FROM ~MARTFILBESTAND"), QStringLiteral("WHERE ARTNR='O´NEIL'"),
                     QStringLiteral("ORDER BY FILIALE,LAGERORT")}));
    SetDatabaseTypeAndPrefix(dbtNone, QString());

    // Planned quantity, owned quantity and the difference expected between them.
    struct Case
    {
        QVariant soll;
        QVariant owned;
        double expected;
    };
    // Difference is planned minus owned, e.g. 26 - 24 = 2 and -1 - 2 = -3. A null value or a
    // non-numeric string gives 0, while the numeric string "4" converts: 4 - 1.5 = 2.5.
    const Case cases[] = {
        {26.0, 24.0, 2.0},
        {8, 6.5, 1.5},
        {QVariant(), 3.0, 0.0},
        {3.0, QVariant(), 0.0},
        {QStringLiteral("x"), 1.0, 0.0},
        {QStringLiteral("4"), 1.5, 2.5},
        {-1.0, 2.0, -3.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(BranchStockDifference(c.soll, c.owned), c.expected)
            << c.soll.toString().toStdString() << " " << c.owned.toString().toStdString();
}

TEST(BranchStockFormats, WholeNumbersAndDates)
{
    // Halves round away from zero (2.5 to 3, -2.5 to -3). -0.4 prints "0", not "-0", and a million
    // prints without exponent or grouping.
    const std::pair<double, const char*> numbers[] = {
        {0.4, "0"},  {-0.4, "0"},  {0.5, "1"}, {-0.5, "-1"}, {2.5, "3"},       {-2.5, "-3"},
        {1.49, "1"}, {14.6, "15"}, {21, "21"}, {-7, "-7"},   {1e6, "1000000"}, {0, "0"},
    };
    for (const auto& [value, text] : numbers)
        EXPECT_EQ(RoundedQuantityText(value), QLatin1String(text)) << value;

    // Midnight prints the date alone; any other time appends it with seconds.
    EXPECT_EQ(ListDateText(QDateTime(QDate(2026, 3, 2), QTime(0, 0))), QStringLiteral("02.03.2026"));
    EXPECT_EQ(ListDateText(QDateTime(QDate(2026, 3, 2), QTime(14, 30, 5))),
              QStringLiteral("02.03.2026 14:30:05"));
    // An invalid date and time prints as empty text.
    EXPECT_EQ(ListDateText(QDateTime()), QString());
}

} // namespace

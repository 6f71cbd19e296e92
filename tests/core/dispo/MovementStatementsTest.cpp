/*
 * Checks the SQL text that the movement statements build from a MovementContext and its
 * DispoOptions. StatusList and RentalSaleCondition produce fragments that the statements embed.
 * PositionStatement, RepairStatement and OrderListStatement each return their statement as a
 * QStringList of lines, so the tests compare whole lines or slices of that list. Literal formats
 * depend on the database type set through SetDatabaseTypeAndPrefix, a setting outside the context,
 * so each test sets it before building statements and resets it to dbtNone at its end.
 */
#include "core/dispo/MovementStatements.h"

#include "core/data/DatabaseType.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Builds a DispoOptions with each listed option switched on and every other option left as a
// default-constructed DispoOptions has it; a repeated option is simply set twice.
DispoOptions Options(std::initializer_list<DispoOption> on)
{
    DispoOptions o;
    for (DispoOption option : on)
        o.set(option, true);
    return o;
}

// The expected lists give the status numbers in ascending order, comma-separated with no spaces.
// MietVerkauf alone selects no status, so the list is empty rather than a stray separator.
// RentalSaleCondition widens the KENNZMIETEVERKAUF filter to two values only when it is passed
// true.
TEST(MovementStatements, StatusListFollowsTheShownKinds)
{
    using enum DispoOption;
    EXPECT_EQ(StatusList(Options({Aktiv, Auftr, Intern})), QStringLiteral("1,2,4"));
    EXPECT_EQ(StatusList(Options({Aktiv, Auftr, Angebote, Abgeschl})), QStringLiteral("1,2,3,6"));
    EXPECT_EQ(StatusList(Options({MietVerkauf})), QString());
    EXPECT_EQ(RentalSaleCondition(true), QStringLiteral("(KENNZMIETEVERKAUF=1 or KENNZMIETEVERKAUF=3)"));
    EXPECT_EQ(RentalSaleCondition(false), QStringLiteral("KENNZMIETEVERKAUF=1"));
}

TEST(MovementStatements, PositionStatementLines)
{
    // MSSQL dates appear as quoted dd.MM.yyyy literals, which the expected lines below rely on.
    SetDatabaseTypeAndPrefix(dbtMSSQL, QString());
    MovementContext c;
    // The apostrophe comes back as an acute accent in the literal, as the expected WHERE line
    // shows, so the quoted text holds no escaped quote.
    c.artNr = QStringLiteral("O'Neil");
    c.lfdNr = 3;
    c.from = QDate(2015, 12, 24);
    c.to = QDate(2015, 12, 31);
    c.branch = QStringLiteral("NORD");
    // With bMultiLager set, a real branch name adds a FILIALE condition.
    c.bMultiLager = true;
    c.options = Options({DispoOption::Aktiv, DispoOption::Auftr});
    const QStringList s = PositionStatement(c);
    // mid(13, 13) takes the thirteen lines from index 13 on, from the FROM line to the status
    // filter. The first date branch takes status 1 rows that ended before the period; the second
    // takes rows overlapping from..to. (1,2) is what StatusList gives for Aktiv and Auftr.
    EXPECT_EQ(s.mid(13, 13), (QStringList{
                                 QStringLiteral("FROM ~MAUFPO"),
                                 QStringLiteral("WHERE (ARTNR = 'O´Neil' ) AND KENNZMIETEVERKAUF=1 AND"),
                                 QStringLiteral("FILIALE='NORD' AND "),
                                 QStringLiteral("POSNR < 9000 AND "),
                                 QStringLiteral("(LFDNR = 3) AND"),
                                 QStringLiteral("("),
                                 QStringLiteral("            (DATBIS < '24.12.2015') AND (STATUSNR = 1) "),
                                 QStringLiteral("      OR "),
                                 QStringLiteral("           ("),
                                 QStringLiteral("             (DATVON <= '31.12.2015')"),
                                 QStringLiteral("              AND "),
                                 QStringLiteral("             (DATBIS >= '24.12.2015')"),
                                 QStringLiteral("AND (STATUSNR IN (1,2))"),
                             }));
    // Transporte is off, so no transport part is joined to the statement.
    EXPECT_FALSE(s.contains(QStringLiteral("UNION")));

    // "*" filters nothing for positions and repairs, while transports still compare with it.
    c.branch = QStringLiteral("*");
    // This flag removes the branch that takes status 1 rows ended before the period, which the
    // missing "STATUSNR = 1" line below shows.
    c.bDispoCheckOhneVergangene = true;
    c.options.set(DispoOption::Transporte, true);
    const QStringList all = PositionStatement(c);
    EXPECT_TRUE(all.filter(QStringLiteral("FILIALE=")).isEmpty());
    EXPECT_TRUE(all.filter(QStringLiteral("STATUSNR = 1")).isEmpty());
    EXPECT_TRUE(all.contains(QStringLiteral("        (ERST_TRANSP_FILIALE = '*')")));
    EXPECT_TRUE(RepairStatement(c).filter(QStringLiteral("FILIALE")).isEmpty());
    // Restores the shared database type so that later tests start from dbtNone.
    SetDatabaseTypeAndPrefix(dbtNone, QString());
}

// Each database reads its own date and text literals; the table marker stays for the query layer.
TEST(MovementStatements, LiteralsFollowTheDatabaseType)
{
    // One database type, with the literals it must write for c.from, c.to and the quoted article
    // number.
    struct Case
    {
        TDatabaseType type;
        const char* from;
        const char* to;
        const char* article;
    };
    const Case cases[] = {
        {dbtMSSQL, "'24.12.2015'", "'31.12.2015'", R"('C:\O´Neil')"},
        {dbtMySQL, "'2015/12/24'", "'2015/12/31'", R"('C:\\O´Neil')"},
        {dbtSQLite, "'2015-12-24'", "'2015-12-31'", R"('C:\O´Neil')"},
        {dbtOracle, "TO_DATE('24.12.2015','DD.MM.YYYY')", "TO_DATE('31.12.2015','DD.MM.YYYY')",
         R"('C:\O´Neil')"},
    };
    MovementContext c;
    // Leading and trailing blanks plus a backslash. Every expected literal is trimmed, only MySQL
    // doubles the backslash, and the apostrophe becomes an acute accent for every type.
    c.artNr = QStringLiteral(R"( C:\O'Neil )");
    c.lfdNr = 2;
    c.from = QDate(2015, 12, 24);
    c.to = QDate(2015, 12, 31);
    c.options = Options({DispoOption::Aktiv, DispoOption::Intern, DispoOption::Transporte});
    for (const Case& k : cases) {
        // A non-empty prefix is set on purpose: the last check proves that no statement writes it.
        SetDatabaseTypeAndPrefix(k.type, QStringLiteral("dbo"));
        const QString from = QString::fromUtf8(k.from), to = QString::fromUtf8(k.to);
        const QString article = QString::fromUtf8(k.article);
        const QStringList positions = PositionStatement(c);
        const QStringList repairs = RepairStatement(c);
        const QStringList list = OrderListStatement(c);
        // The lines are joined with newlines so each table line can be matched together with its
        // line end, which shows that nothing follows the ~ name.
        const QString all = (positions + repairs + list).join(QLatin1Char('\n'));
        // Names the database case in any failure message.
        SCOPED_TRACE(k.from);
        // The date conditions are expected at both indents the position statement uses; (1,4) is
        // what StatusList gives for Aktiv and Intern.
        const QStringList lines{
            "             (DATVON <= " + to + ")", "             (DATBIS >= " + from + ")",
            "        (DATVON <= " + to + ")",      "        (DATBIS >= " + from + ")",
            "      (ARTNR = " + article + ")",     QStringLiteral("AND (STATUSNR IN (1,4))")};
        for (const QString& line : lines)
            EXPECT_TRUE(positions.contains(line)) << line.toStdString();
        EXPECT_TRUE(positions.contains("WHERE (ARTNR = " + article + " ) AND KENNZMIETEVERKAUF=1 AND"));
        // The repair statement compares ERFDAT with the period end.
        EXPECT_TRUE(repairs.contains("( ERFDAT <= " + to + ")"));
        EXPECT_TRUE(repairs.contains("WHERE (ARTNR = " + article + ") AND"));
        EXPECT_TRUE(list.contains("AND (PO.DATVON <= " + to + ")"));
        EXPECT_TRUE(list.contains("AND ( (PO.DATBIS >= " + from + " and PO.STATUSNR IN (1,4) )"));
        // Every statement names its tables behind the ~ marker; the order list joins MAUFPO and
        // MAUFKO under the aliases PO and KO.
        for (const char* table :
             {"FROM ~MAUFPO", "FROM ~TRANSPO", "FROM ~REPAUF", "FROM ~MAUFPO PO,~MAUFKO KO"})
            EXPECT_TRUE(all.contains(QLatin1String(table) + QLatin1Char('\n'))) << table;
        EXPECT_FALSE(all.contains(QStringLiteral("dbo"))) << "the prefix is the query layer's business";
    }
    SetDatabaseTypeAndPrefix(dbtNone, QString());
}

// With no option that maps to a status, the order list leaves the status condition out instead of
// writing an empty IN list. WerkstattOhneVorAuftr then adds its own status 1 condition.
TEST(MovementStatements, OrderListWithoutShownKindsLeavesTheStatusConditionOut)
{
    MovementContext c;
    c.artNr = QStringLiteral("A");
    c.from = QDate(2020, 1, 1);
    c.to = QDate(2020, 2, 1);
    c.options = Options({DispoOption::MietVerkauf});
    const QString text = OrderListStatement(c).join(QLatin1Char('\n'));
    EXPECT_FALSE(text.contains(QStringLiteral("IN ()")));
    // The statement still ends with its ORDER BY, so no dangling condition follows the last
    // filter.
    EXPECT_TRUE(text.endsWith(QStringLiteral("ORDER BY DATVON,AUFTRNR")));
    c.options.set(DispoOption::WerkstattOhneVorAuftr, true);
    EXPECT_TRUE(OrderListStatement(c).contains(QStringLiteral(" AND ( STATUSNR=1 ) ")));
}

} // namespace

#include "core/dispo/MovementStatements.h"

#include "core/data/DatabaseType.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

DispoOptions Options(std::initializer_list<DispoOption> on)
{
    DispoOptions o;
    for (DispoOption option : on)
        o.set(option, true);
    return o;
}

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
    SetDatabaseTypeAndPrefix(dbtMSSQL, QString());
    MovementContext c;
    c.artNr = QStringLiteral("O'Neil");
    c.lfdNr = 3;
    c.from = QDate(2015, 12, 24);
    c.to = QDate(2015, 12, 31);
    c.branch = QStringLiteral("NORD");
    c.bMultiLager = true;
    c.options = Options({DispoOption::Aktiv, DispoOption::Auftr});
    const QStringList s = PositionStatement(c);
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
    EXPECT_FALSE(s.contains(QStringLiteral("UNION")));

    // "*" filters nothing for positions and repairs, while transports still compare with it.
    c.branch = QStringLiteral("*");
    c.bDispoCheckOhneVergangene = true;
    c.options.set(DispoOption::Transporte, true);
    const QStringList all = PositionStatement(c);
    EXPECT_TRUE(all.filter(QStringLiteral("FILIALE=")).isEmpty());
    EXPECT_TRUE(all.filter(QStringLiteral("STATUSNR = 1")).isEmpty());
    EXPECT_TRUE(all.contains(QStringLiteral("        (ERST_TRANSP_FILIALE = '*')")));
    EXPECT_TRUE(RepairStatement(c).filter(QStringLiteral("FILIALE")).isEmpty());
    SetDatabaseTypeAndPrefix(dbtNone, QString());
}

TEST(MovementStatements, OrderListWithoutShownKindsLeavesTheStatusConditionOut)
{
    MovementContext c;
    c.artNr = QStringLiteral("A");
    c.from = QDate(2020, 1, 1);
    c.to = QDate(2020, 2, 1);
    c.options = Options({DispoOption::MietVerkauf});
    const QString text = OrderListStatement(c).join(QLatin1Char('\n'));
    EXPECT_FALSE(text.contains(QStringLiteral("IN ()")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("ORDER BY DATVON,AUFTRNR")));
    c.options.set(DispoOption::WerkstattOhneVorAuftr, true);
    EXPECT_TRUE(OrderListStatement(c).contains(QStringLiteral(" AND ( STATUSNR=1 ) ")));
}

} // namespace

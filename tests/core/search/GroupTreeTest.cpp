/*
 * Checks how the group tree is read from ARTGRUPP, AGRUPPEN and AGRUPP2 through LoadGroupTree and
 * through BackgroundGroupTree. It also checks the three statement builders and
 * GroupSelectionFromNode. Render flattens the nodes to "text:marker(children)". The expected
 * strings show the root "*" marked 2, top groups marked 17, groups 16 and sub groups 15. SetUp
 * loads the kGroups rows; some tests open again with extra statements appended. A failing
 * statement ends the reading, but the nodes read so far are kept and complete is false.
 */
#include "core/search/GroupTree.h"

#include "SearchFixture.h"
#include "core/search/BackgroundGroupTree.h"
#include "support/QtPrinters.h"

namespace {

// "text:marker(children)", siblings separated by "," ("|" on the first level).
QString Render(const std::vector<GroupNode>& nodes, QChar separator = QLatin1Char(','))
{
    QStringList parts;
    for (const GroupNode& node : nodes) {
        QString part = node.text + QLatin1Char(':') + QString::number(node.marker);
        // Brackets appear only when there are children, so a leaf shows as "text:marker" alone.
        if (!node.children.empty())
            part += QLatin1Char('(') + Render(node.children) + QLatin1Char(')');
        parts << part;
    }
    return parts.join(separator);
}

// Leer has no groups. The Ohne group's only sub group has an empty name and produces no node.
// Klinke and Schuko name their parents in other cases and still land under Kabel, Signal and
// Strom.
const QStringList kGroups{
    QStringLiteral("insert into ARTGRUPP values ('Kabel', 10), ('Leer', 20), ('+Neu', 30)"),
    QStringLiteral("insert into AGRUPPEN values ('Kabel', 'Strom', 10), ('Kabel', 'Signal', 20), "
                   "('Kabel', 'Ohne', 30), ('+Neu', 'Neuheiten', 10)"),
    // Sub groups name their group and top group in any case: both are found as the servers compare.
    QStringLiteral(
        "insert into AGRUPP2 values ('Kabel', 'STROM', 'Schuko', 5), ('Kabel', 'Strom', 'CEE', 10), "
        "('Kabel', 'Signal', 'XLR', 10), ('Kabel', 'Ohne', '', 10), ('kabel', 'Signal', 'Klinke', 1), "
        "('+Neu', 'Neuheiten', 'Demo', 10)"),
};

class GroupTreeTest : public SearchDatabase
{
protected:
    void SetUp() override { open(kGroups); }
};

TEST_F(GroupTreeTest, LevelsLeavesAndSortColumns)
{
    struct Case
    {
        GroupSortColumns sort;
        const char* expected;
    };
    // By SORTKENNZ: the top groups come in order 10, 20, 30, Schuko (5) comes before CEE (10), and
    // Klinke (1) comes before XLR (10).
    const char* bySortKey =
        "*:2|Kabel:17(Strom:16(Schuko:15,CEE:15),Signal:16(Klinke:15,XLR:15),Ohne:16)|Leer:17|"
        "+Neu:17(Neuheiten:16(Demo:15))";
    const Case cases[] = {
        {{}, bySortKey},
        {{QStringLiteral("gruppenbez"), QStringLiteral("GRUPPE"), QStringLiteral(" untgruppe ")},
         "*:2|+Neu:17(Neuheiten:16(Demo:15))|Kabel:17(Ohne:16,Signal:16(Klinke:15,XLR:15),"
         "Strom:16(CEE:15,Schuko:15))|Leer:17"},
        // A parameter naming no column of its table sorts by SORTKENNZ.
        {{QStringLiteral("SORTKENNZ; DROP TABLE ARTGRUPP"), QString(), QStringLiteral("1")}, bySortKey},
    };
    for (const Case& c : cases) {
        const GroupTreeData tree = LoadGroupTree(&m_connection, c.sort);
        EXPECT_TRUE(tree.complete);
        EXPECT_EQ(Render(tree.nodes, QLatin1Char('|')), QString::fromUtf8(c.expected));
    }
    EXPECT_EQ(takeMessages(), QStringList());
    const GroupTreeData tree = LoadGroupTree(&m_connection, {});
    EXPECT_TRUE(tree.nodes.back().bold());
    EXPECT_FALSE(tree.nodes[1].bold());
}

TEST_F(GroupTreeTest, StatementsQuoteTheGroupTexts)
{
    // The sort parameter comes out in upper case, and ~ARTGRUPP is the table marker.
    EXPECT_EQ(TopGroupStatement(QStringLiteral("sortkennz")),
              QStringLiteral("SELECT * FROM ~ARTGRUPP ORDER BY SORTKENNZ"));
    EXPECT_EQ(GroupStatement(QStringLiteral("O'Brien"), QStringLiteral("gruppe")),
              QString::fromUtf8("SELECT * FROM ~AGRUPPEN WHERE OBERGRUPPE='O´Brien' ORDER BY GRUPPE"));
    EXPECT_EQ(
        SubGroupStatement(QStringLiteral("Bühne"), QStringLiteral("Strom'x"), QStringLiteral("UNTGRUPPE")),
        (QStringList{QStringLiteral("SELECT * FROM ~AGRUPP2"), QString::fromUtf8("WHERE OBERGRUPPE='Bühne'"),
                     QString::fromUtf8("AND   VMDISPO_UPPER(GRUPPE)='STROM´X'  ORDER BY UNTGRUPPE")}));
    // After switching to MySQL with no prefix, the backslash is doubled and UPPER is used instead
    // of VMDISPO_UPPER. An empty sort gives SORTKENNZ.
    SetDatabaseTypeAndPrefix(dbtMySQL, QString());
    EXPECT_EQ(SubGroupStatement(QStringLiteral("A\\B"), QStringLiteral("bühne"), QString()).mid(1),
              (QStringList{QStringLiteral("WHERE OBERGRUPPE='A\\\\B'"),
                           QString::fromUtf8("AND   UPPER(GRUPPE)='BÜHNE'  ORDER BY SORTKENNZ")}));
}

TEST_F(GroupTreeTest, HostileGroupTextsKeepTheirOwnSubGroups)
{
    // A group name of 10000 characters, put into the rows through %1.
    const QString longGroup = QStringLiteral("G").repeated(10000);
    // The doubled quotes in the SQL literals store the text "' OR '1'='1" itself.
    open(kGroups +
         QStringList{
             QStringLiteral("insert into ARTGRUPP values ('Sonder\\', 40)"),
             QStringLiteral("insert into AGRUPPEN values ('Sonder\\', '~AGRUPP2', 1), "
                            "('Sonder\\', 'DROP DATA', 2), ('Sonder\\', ''' OR ''1''=''1', 3), "
                            "('Sonder\\', '%1', 4)")
                 .arg(longGroup),
             QStringLiteral("insert into AGRUPP2 values ('Sonder\\', '~AGRUPP2', 'x', 1), "
                            "('Sonder\\', 'DROP DATA', 'y', 1), ('Sonder\\', ''' OR ''1''=''1', 'z', 1), "
                            "('Sonder\\', '%1', 'lang', 1)")
                 .arg(longGroup),
         });
    const GroupTreeData tree = LoadGroupTree(&m_connection, {});
    EXPECT_TRUE(tree.complete);
    ASSERT_EQ(tree.nodes.size(), 5u);
    // The statement guard refuses the statement naming "DROP DATA"; a quote becomes the acute accent, as
    // the suite stores it, so the raw quote finds nothing. No group gets another group's sub groups.
    EXPECT_EQ(Render({tree.nodes[4]}),
              QStringLiteral("Sonder\\:17(~AGRUPP2:16(x:15),DROP DATA:16,' OR '1'='1:16,") + longGroup +
                  QStringLiteral(":16(lang:15))"));
    const QStringList messages = takeMessages();
    // The single message comes from the refused statement for DROP DATA; every other group is read
    // without a message.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Unzulässige Anweisung"))) << messages[0].toStdString();
}

TEST_F(GroupTreeTest, FailedStatementKeepsTheNodesSoFar)
{
    // Without AGRUPP2, the first sub group statement fails. Reading stops after Kabel and Strom,
    // with one message.
    open(kGroups + QStringList{QStringLiteral("drop table AGRUPP2")});
    const GroupTreeData tree = LoadGroupTree(&m_connection, {});
    EXPECT_FALSE(tree.complete);
    EXPECT_EQ(Render(tree.nodes, QLatin1Char('|')), QStringLiteral("*:2|Kabel:17(Strom:16)"));
    EXPECT_EQ(takeMessages().size(), 1);
}

// Read in the background, the tree is the one read in the caller's thread; its messages are kept for
// whoever takes the tree, not shown on the way.
TEST_F(GroupTreeTest, ReadInTheBackgroundItIsTheSameTree)
{
    const GroupTreeData here = LoadGroupTree(&m_connection, {});
    // Reads on the same connection; waitUntilDone blocks until the tree is read.
    BackgroundGroupTree background(m_connection, {});
    background.waitUntilDone();
    EXPECT_TRUE(background.isDone());
    EXPECT_EQ(Render(background.tree().nodes, QLatin1Char('|')), Render(here.nodes, QLatin1Char('|')));
    EXPECT_TRUE(background.messages().empty());

    open(kGroups + QStringList{QStringLiteral("drop table AGRUPP2")});
    BackgroundGroupTree failing(m_connection, {});
    failing.waitUntilDone();
    EXPECT_EQ(Render(failing.tree().nodes, QLatin1Char('|')), QStringLiteral("*:2|Kabel:17(Strom:16)"));
    ASSERT_EQ(failing.messages().size(), 1u);
    // The failing background read keeps its message in messages() and shows nothing through the
    // fixture.
    EXPECT_EQ(takeMessages(), QStringList());
}

TEST(GroupSelection, FromTheClickedNode)
{
    struct Case
    {
        int marker;
        QStringList path;
        std::optional<GroupSelection> expected;
    };
    const QString top = QStringLiteral("Kabel");
    const QString group = QStringLiteral("Strom");
    const QString sub = QStringLiteral("Schuko");
    // The path must have as many entries as the marker's level has: one for a top group, up to
    // three for a sub group. A sub group path of only two entries, or the marker 3, gives no
    // selection. The root gives an empty selection.
    const Case cases[] = {
        {kGroupRootMarker, {QStringLiteral("*")}, GroupSelection{}},
        {kTopGroupMarker, {top}, GroupSelection{top, {}, {}}},
        {kGroupMarker, {top, group}, GroupSelection{top, group, {}}},
        {kSubGroupMarker, {top, group, sub}, GroupSelection{top, group, sub}},
        {kSubGroupMarker, {group, sub}, std::nullopt},
        {3, {top}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GroupSelectionFromNode(c.marker, c.path), c.expected) << c.marker << " " << c.path.size();
}

} // namespace

#include "ui/lists/ListColumnProxy.h"

#include "core/data/DatabaseConnection.h"
#include "core/data/DatabaseType.h"
#include "core/data/Query.h"
#include "core/data/ValueHelpers.h"
#include "support/RecordingFeedback.h"
#include "support/SqliteSuite.h"
#include "support/SuiteFixture.h"
#include "support/TempFiles.h"
#include "ui/lists/ListTableModel.h"

#include <gtest/gtest.h>

namespace {

// A list whose first column the statement does not deliver: its text is made from KIND, which the list
// does not show. NAME comes last in the list and first in the result.
constexpr ListColumn kColumns[] = {
    {"KIND_TEXT", "Art", 10},
    {"CODE", "Code", 4, ColumnKind::Integer},
    {"NAME", "Name", 10},
};

class ListColumnProxyTest : public testing::Test
{
protected:
    void SetUp() override
    {
        const QString file = m_dir.path(QStringLiteral("proxy.sqlite"));
        WriteSuiteDatabase(file);
        ASSERT_TRUE(OpenSuiteFile(m_connection, file));
        Query query(&m_connection, QStringLiteral("qryProxy"));
        ASSERT_TRUE(OpenQuerySQL(query, {QStringLiteral("select 'Kran' as NAME, 7 as CODE, 2 as KIND"),
                                         QStringLiteral("union select 'Hubsteiger', 8, null"),
                                         QStringLiteral("order by CODE")}));
        m_model.load(query);
        CloseQuery(&query);
        ASSERT_EQ(m_model.rowCount(), 2);
    }
    void TearDown() override { SetDatabaseTypeAndPrefix(dbtNone, QString()); }

    QVariant cell(int row, int column, int role = Qt::DisplayRole) const
    {
        return m_proxy.index(row, column).data(role);
    }

    TempFolder m_dir;
    RecordingFeedback m_feedback;
    DatabaseConnection m_connection{QStringLiteral("listColumnProxy")};
    ListTableModel m_model{kColumns};
    ListColumnProxy m_proxy{&m_model};
};

TEST_F(ListColumnProxyTest, ComputedTextComesFromItsSourceField)
{
    m_proxy.setComputedText(QStringLiteral("KIND_TEXT"), QStringLiteral("kind"), [](const QVariant& kind) {
        const std::optional<int> k = IntFromValue(kind);
        return k ? QStringLiteral("Art %1").arg(*k) : QStringLiteral("ohne Art");
    });
    m_proxy.setText(QStringLiteral("CODE"),
                    [](const QVariant& code) { return QStringLiteral("#") + code.toString(); });
    EXPECT_EQ(cell(0, 0).toString(), QStringLiteral("Art 2"));
    EXPECT_EQ(cell(1, 0).toString(), QStringLiteral("ohne Art"));
    EXPECT_EQ(cell(0, 1).toString(), QStringLiteral("#7"));
    // The other columns and the titles as the list has them.
    EXPECT_EQ(cell(0, 2).toString(), QStringLiteral("Kran"));
    EXPECT_EQ(m_proxy.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Art"));
    // Without a computed text the column stays empty.
    ListColumnProxy plain(&m_model);
    EXPECT_EQ(plain.index(0, 0).data().toString(), QString());
}

} // namespace

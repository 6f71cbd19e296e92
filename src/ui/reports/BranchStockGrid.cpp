/*
 * A proxy model that lists an article's stock per branch. Rows are loaded from a query into a
 * ListTableModel with the eight columns of kColumns, and the proxy passes them through unchanged
 * except for the display text of the difference column. That text is worked out from two other
 * fields of the same row. The object also creates the table view that shows the proxy, and it
 * restores and saves that view's column layout in the profile section kLayoutSection. Call the
 * constructor first, then LoadBranchStockGrid for each article, then saveLayout when the dialog
 * closes.
 */
#include "ui/reports/BranchStockGrid.h"

#include "core/app/UserFeedback.h"
#include "core/data/MsgBox.h"
#include "core/data/Query.h"
#include "core/data/SilentAbort.h"
#include "core/lists/TimelineQuantity.h"
#include "core/reports/BranchStockPage.h"
#include "ui/lists/ListLayout.h"
#include "ui/lists/ListTableModel.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableView>
#include <array>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(BranchStockGrid)
};

// The profile section under which RestoreListLayout and SaveListLayout keep the column widths and
// order.
const QString kLayoutSection = QStringLiteral("DlgMartFilBestandGrdMartFilBestand");
// Must match the field of a kColumns entry, because the constructor looks up its column index with
// columnOf and data() compares against that index.
const QString kDifferenceField = QStringLiteral("BESTAND_UNTERSCHIED_BERECHNETESFELD");

constexpr std::array<ListColumn, 8> kColumns{{
    {"FILIALE", QT_TRANSLATE_NOOP("ListColumns", "Lager/Filiale"), 10},
    {"BESTANDSOLL", QT_TRANSLATE_NOOP("ListColumns", "Miete~disponierbar"), 10, ColumnKind::Quantity},
    {"BESTANDNICHTDISP", QT_TRANSLATE_NOOP("ListColumns", "Miete~nicht disponierb."), 13,
     ColumnKind::Quantity},
    {"BESTANDAKT", QT_TRANSLATE_NOOP("ListColumns", "Miete~Aktuell"), 10, ColumnKind::Quantity},
    {"BESTANDAKTVERK", QT_TRANSLATE_NOOP("ListColumns", "Verkaufs-~Bestand"), 10, ColumnKind::Quantity},
    {"LAGERORT", QT_TRANSLATE_NOOP("ListColumns", "Lager-Ort"), 17},
    {"ARTIKEL_BESITZER_BESTANDSOLL",
     QT_TRANSLATE_NOOP("ListColumns", "Artikel Eigentümer Bestand~(Artikel-Besitzer-Bestand)"), 10,
     ColumnKind::Quantity},
    {"BESTAND_UNTERSCHIED_BERECHNETESFELD",
     QT_TRANSLATE_NOOP("ListColumns", "Aktuelle Artikel Diferenz~ (entstanden z.B. durch Transport)"), 10,
     ColumnKind::Quantity},
}};

} // namespace

std::span<const ListColumn> BranchStockColumns()
{
    return kColumns;
}

BranchStockGrid::BranchStockGrid(DatabaseConnection* connection, const QString& gridProfile, QWidget* parent)
    : QIdentityProxyModel(parent), m_gridProfile(gridProfile)
{
    // The query is parented to the proxy, and m_query is a QPointer, so it reads as null once the
    // query object is deleted.
    m_query = new Query(connection, QStringLiteral("qryMArtFilBestand"), this);
    m_rows = new ListTableModel(kColumns, this);
    setSourceModel(m_rows);
    m_differenceColumn = m_rows->columnOf(kDifferenceField);
    // The view is parented to the given widget because the proxy is not a widget. The view shows
    // the proxy rather than m_rows, so the data() override applies to what it displays.
    m_view = new QTableView(parent);
    m_view->setObjectName(QStringLiteral("grdMartFilBestand"));
    m_view->setModel(this);
    SetUpListView(*m_view, kColumns);
}

void BranchStockGrid::LoadBranchStockGrid(const QString& artNr)
{
    // The old result is closed and the rows cleared before the new SQL is set, so a failed query
    // leaves an empty grid rather than the previous article's rows.
    CloseQuery(m_query);
    m_rows->clear();
    m_query->sql() = BranchStockGridStatement(artNr);
    try {
        if (OpenQuery(*m_query, true))
            m_rows->load(*m_query);
    } catch (const SilentAbort& error) {
        Feedback().beep();
        MsgBox(Text::tr("Die Abfrage Filialbestand war nicht erfolgreich:") + QLatin1Char('\n') +
                   error.message(),
               {}, MsgKind::Warning);
    }
    // The first row is selected only when there is one.
    if (m_rows->rowCount() > 0)
        m_view->selectRow(0);
    // The saved layout is applied again after every load.
    RestoreListLayout(*m_view, kColumns, m_gridProfile, kLayoutSection);
}

void BranchStockGrid::saveLayout() const
{
    SaveListLayout(*m_view, kColumns, m_gridProfile, kLayoutSection);
}

QVariant BranchStockGrid::data(const QModelIndex& index, int role) const
{
    // Invalid indexes and every column other than the difference column pass straight through to
    // the source.
    if (index.column() != m_differenceColumn || !index.isValid())
        return QIdentityProxyModel::data(index, role);
    // Only the display text is calculated. Other roles of the difference column, such as
    // alignment, still come from the source model.
    if (role == Qt::DisplayRole) {
        const int row = index.row();
        return FormatQuantity(
            BranchStockDifference(m_rows->value(row, QStringLiteral("BESTANDSOLL")),
                                  m_rows->value(row, QStringLiteral("ARTIKEL_BESITZER_BESTANDSOLL"))));
    }
    return QIdentityProxyModel::data(index, role);
}

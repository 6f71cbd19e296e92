#pragma once

#include "core/lists/ListCellColors.h"
#include "core/lists/ListColumns.h"

#include <QAbstractTableModel>
#include <QHash>
#include <functional>
#include <vector>

class Query;

// A read-only table over the rows of a query, shown through the columns of a list (title, width,
// kind). Every field of the result is kept, so the colour rules may read fields the list does not
// show. The rows are copied when loaded: the query may be closed or reused afterwards.
class ListTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // Decides a cell's colours from its row; empty: the list's own colours.
    using ColourRule =
        std::function<CellColors(const ListTableModel& model, int row, const ListColumn& column)>;

    explicit ListTableModel(std::span<const ListColumn> columns, QObject* parent = nullptr);

    void setColourRule(ColourRule rule);
    // How the titles stand in the header; centred unless a list says otherwise.
    void setTitleAlignment(Qt::Alignment alignment) { m_titleAlignment = alignment; }
    // Replaces the rows by those of the open query (dates, numbers and texts read as the query layer
    // reads them); the query is left on its first row.
    void load(Query& query);
    void clear();

    // A field of a row by its name (any case), typed as loaded; null when unknown.
    QVariant value(int row, const QString& field) const;
    int intValue(int row, const QString& field) const;
    QDate dateValue(int row, const QString& field) const;
    // The first row with these values, -1 when none.
    int findRow(const std::vector<std::pair<QString, int>>& keys) const;
    const ListColumn& column(int index) const { return m_columns[static_cast<size_t>(index)]; }
    // The column showing `field`, -1 when the list does not show it.
    int columnOf(const QString& field) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString displayText(const QVariant& value, ColumnKind kind) const;

    std::span<const ListColumn> m_columns;
    std::vector<int> m_fieldOfColumn; // index into a row, -1 when the result lacks the field
    QHash<QString, int> m_fieldIndex; // upper-cased field name → index into a row
    std::vector<std::vector<QVariant>> m_rows;
    ColourRule m_colourRule;
    Qt::Alignment m_titleAlignment = Qt::AlignCenter;
};

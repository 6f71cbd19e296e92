#pragma once

#include "ui/search/ArticleColumns.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QStyledItemDelegate>
#include <vector>

class Query;

// The article search's rows over its open query. Rows are taken from the query page by page as the
// view asks for them, so a large result shows at once while the user keeps typing. The query must stay
// open, and unmoved by others, until clear().
class ArticleTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int kPageSize = 200;

    explicit ArticleTableModel(QObject* parent = nullptr);

    void load(Query& query);
    void clear();

    // A field of a loaded row by name (any case); null when unknown.
    QVariant value(int row, const QString& field) const;
    ArticleRowFacts facts(int row) const;
    // The first row whose ARTNR starts with `artNr` (any case), taking further pages as needed; -1 when none.
    int rowOfArtNr(const QString& artNr);
    // Takes the rest of the result (a move to the last row needs it).
    void fetchAll();

    // The title marked as sorted: exact, case-sensitive match of the column's name.
    void setSortColumn(const QString& name);
    // The column showing `field` (any case), -1 when none.
    static int columnOf(const QString& field);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    QVariant displayValue(int row, const ListColumn& column) const;

    Query* m_query = nullptr;
    QHash<QString, int> m_fieldIndex; // upper-cased field name → index into a row
    int m_fieldCount = 0;
    std::vector<std::vector<QVariant>> m_rows;
    QString m_sortColumn;
};

// Draws every cell with the colour rules of the search list, including highlighted cells.
class ArticleCellDelegate : public QStyledItemDelegate
{
public:
    ArticleCellDelegate(const ArticleSessionFlags& flags, QObject* parent)
        : QStyledItemDelegate(parent), m_flags(flags)
    {
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    ArticleSessionFlags m_flags;
};

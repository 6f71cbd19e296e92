#pragma once

#include "ui/search/ArticleColumns.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QStyledItemDelegate>

// The article search's rows as the background query hands them over. The view takes them page by page
// as it needs them, so a large result shows at once while the user keeps typing. A result may be the
// first rows of a longer one: when the view wants more than have arrived, moreRowsWanted() asks for the
// whole result, which then takes the place of the first rows without moving the view.
class ArticleTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int kPageSize = 200;

    explicit ArticleTableModel(QObject* parent = nullptr);

    // The first rows of a new result replace the rows shown; later rows are added.
    void startResult(const QStringList& fieldNames, const QVariantList& rows);
    void addRows(const QVariantList& rows);
    // The first rows of the whole result in place of the rows shown, which keep their places.
    void replaceResult(const QStringList& fieldNames, const QVariantList& rows);
    // Whether the server holds rows beyond those that arrived.
    void setMoreOnServer(bool more);
    bool moreOnServer() const { return m_moreOnServer; }
    void clear();

    // A field of a shown row by name (any case); null when unknown.
    QVariant value(int row, const QString& field) const;
    ArticleRowFacts facts(int row) const;
    // The first row whose ARTNR starts with `artNr` (any case), showing further rows as needed; -1 when
    // none has arrived.
    int rowOfArtNr(const QString& artNr);
    // Shows every row that has arrived (a move to the last row needs them).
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

signals:
    void moreRowsWanted();

private:
    void setFields(const QStringList& fieldNames);
    QVariant displayValue(int row, const ListColumn& column) const;

    QHash<QString, int> m_fieldIndex; // upper-cased field name → index into a row
    int m_fieldCount = 0;
    QVariantList m_values; // every row that has arrived, m_fieldCount values each
    int m_arrived = 0;
    int m_shown = 0;
    bool m_moreOnServer = false;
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

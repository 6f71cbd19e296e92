#include "ui/search/ArticleTableModel.h"

#include "core/data/Query.h"
#include "core/lists/TimelineQuantity.h"
#include "core/search/ArticleQuery.h"

#include <QApplication>
#include <QBrush>
#include <QFont>
#include <QLocale>
#include <QPainter>
#include <QStyle>

ArticleTableModel::ArticleTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void ArticleTableModel::load(Query& query)
{
    clear();
    m_query = &query;
    m_fieldIndex.clear();
    const QStringList fields = query.fieldNames();
    m_fieldCount = static_cast<int>(fields.size());
    for (int i = 0; i < fields.size(); ++i)
        m_fieldIndex.insert(fields[i].toUpper(), i);
    query.first();
    fetchMore({});
}

// Rows are removed rather than the model reset: a reset would drop the user's column widths and order.
void ArticleTableModel::clear()
{
    if (!m_rows.empty()) {
        beginRemoveRows({}, 0, static_cast<int>(m_rows.size()) - 1);
        m_rows.clear();
        endRemoveRows();
    }
    m_query = nullptr;
}

bool ArticleTableModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && m_query && m_query->isOpen() && !m_query->eof();
}

void ArticleTableModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    const int fieldCount = m_fieldCount;
    std::vector<std::vector<QVariant>> page;
    for (int n = 0; n < kPageSize && !m_query->eof(); ++n, m_query->next()) {
        std::vector<QVariant> row;
        row.reserve(static_cast<size_t>(fieldCount));
        for (int i = 0; i < fieldCount; ++i)
            row.push_back(m_query->value(i));
        page.push_back(std::move(row));
    }
    if (page.empty())
        return;
    const int first = static_cast<int>(m_rows.size());
    beginInsertRows({}, first, first + static_cast<int>(page.size()) - 1);
    for (auto& row : page)
        m_rows.push_back(std::move(row));
    endInsertRows();
}

void ArticleTableModel::fetchAll()
{
    while (canFetchMore({}))
        fetchMore({});
}

QVariant ArticleTableModel::value(int row, const QString& field) const
{
    const int index = m_fieldIndex.value(field.toUpper(), -1);
    if (row < 0 || row >= rowCount() || index < 0)
        return {};
    return m_rows[static_cast<size_t>(row)][static_cast<size_t>(index)];
}

ArticleRowFacts ArticleTableModel::facts(int row) const
{
    ArticleRowFacts facts;
    facts.artikelArt = value(row, QStringLiteral("ARTIKELART")).toInt();
    facts.set = value(row, QStringLiteral("EINHEIT")).toString().toUpper() == QLatin1String("SET");
    facts.bestandSoll = value(row, QStringLiteral("BESTANDSOLL")).toDouble();
    facts.bestandAkt = value(row, QStringLiteral("BESTANDAKT")).toDouble();
    facts.bestandAktVerk = value(row, QStringLiteral("BESTANDAKTVERK")).toDouble();
    return facts;
}

int ArticleTableModel::rowOfArtNr(const QString& artNr)
{
    for (int row = 0;; ++row) {
        if (row >= rowCount()) {
            if (!canFetchMore({}))
                return -1;
            fetchMore({});
            if (row >= rowCount())
                return -1;
        }
        if (value(row, QStringLiteral("ARTNR")).toString().startsWith(artNr, Qt::CaseInsensitive))
            return row;
    }
}

void ArticleTableModel::setSortColumn(const QString& name)
{
    m_sortColumn = name;
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

int ArticleTableModel::columnOf(const QString& field)
{
    const auto columns = ArticleSearchColumns();
    for (size_t i = 0; i < columns.size(); ++i) {
        if (field.compare(QLatin1String(columns[i].field), Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

int ArticleTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ArticleTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(ArticleSearchColumns().size());
}

QVariant ArticleTableModel::displayValue(int row, const ListColumn& column) const
{
    const QString field = QLatin1String(column.field);
    const ArticleColumnKind kind = ArticleColumnKindOf(field);
    if (kind == ArticleColumnKind::Calculated)
        return ArtikelArt2(value(row, QStringLiteral("ARTIKELART")).toInt(),
                           value(row, QStringLiteral("EINZELARTIKEL")).toInt());
    const QVariant v = value(row, field);
    if (v.isNull() || kind == ArticleColumnKind::Check)
        return {};
    if (kind == ArticleColumnKind::Money)
        return QLocale(QLocale::German, QLocale::Germany).toString(v.toDouble(), 'f', 2);
    if (kind == ArticleColumnKind::Number)
        return FormatQuantity(v.toDouble());
    return v.toString();
}

QVariant ArticleTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const ListColumn& column = ArticleSearchColumns()[static_cast<size_t>(index.column())];
    const ArticleColumnKind kind = ArticleColumnKindOf(QLatin1String(column.field));
    switch (role) {
    case Qt::DisplayRole:
        return displayValue(index.row(), column);
    case Qt::CheckStateRole:
        if (kind != ArticleColumnKind::Check)
            return {};
        return value(index.row(), QLatin1String(column.field)).toInt() == 1 ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
        return kind == ArticleColumnKind::Number || kind == ArticleColumnKind::Money
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant ArticleTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const ListColumn& column = ArticleSearchColumns()[static_cast<size_t>(section)];
    const bool sorted = m_sortColumn == QLatin1String(column.field);
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromUtf8(column.title).replace(QLatin1Char('~'), QLatin1Char('\n'));
    case Qt::TextAlignmentRole:
        return Qt::AlignCenter;
    case Qt::BackgroundRole:
        return sorted ? QVariant(QBrush(Qt::white)) : QVariant();
    case Qt::DecorationRole:
        return sorted ? QVariant(QApplication::style()->standardIcon(QStyle::SP_ArrowUp)) : QVariant();
    default:
        return {};
    }
}

void ArticleCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const auto* model = qobject_cast<const ArticleTableModel*>(index.model());
    if (model) {
        const bool selected = opt.state.testFlag(QStyle::State_Selected);
        const QColor own = opt.palette.color(selected ? QPalette::Highlight : QPalette::Base);
        const QString field =
            QLatin1String(ArticleSearchColumns()[static_cast<size_t>(index.column())].field);
        const ArticleCellLook look = ArticleCellColours(model->facts(index.row()), field, selected, m_flags,
                                                        own, opt.palette.color(QPalette::Button));
        if (look.background.isValid()) {
            if (selected)
                opt.palette.setColor(QPalette::Highlight, look.background);
            else
                opt.backgroundBrush = look.background;
        }
        if (look.text.isValid())
            opt.palette.setColor(selected ? QPalette::HighlightedText : QPalette::Text, look.text);
        if (look.bold)
            opt.font.setBold(true);
        if (look.calculatedFont) {
            opt.font = QFont(QStringLiteral("Courier New"), 8);
            opt.font.setBold(true);
            opt.font.setItalic(true);
        }
    }
    const QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
}

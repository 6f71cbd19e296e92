/*
 * Keeps every row a query has delivered in one flat value list and lets the view see it a page at
 * a time. startResult or replaceResult open a result, addRows appends later chunks, and fetchMore
 * raises the shown count m_shown towards the arrived count m_arrived by up to kPageSize. Only when
 * the two counts are equal and the server holds more does fetchMore ask for the whole result,
 * through moreRowsWanted. value and facts read the flat list at row times field count plus field
 * index, and the delegate passes those facts to ArticleCellColours for each cell it paints.
 */
#include "ui/search/ArticleTableModel.h"

#include "core/app/DisplayFormat.h"
#include "core/data/ValueHelpers.h"
#include "core/lists/TimelineQuantity.h"
#include "core/search/ArticleQuery.h"

#include <QApplication>
#include <QBrush>
#include <QCoreApplication>
#include <QFont>
#include <QLocale>
#include <QPainter>
#include <QStyle>

ArticleTableModel::ArticleTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void ArticleTableModel::setFields(const QStringList& fieldNames)
{
    // Names are stored upper-cased. Of two fields whose names differ only in case, value finds the
    // first.
    m_fieldIndex.clear();
    m_fieldCount = static_cast<int>(fieldNames.size());
    for (int i = 0; i < m_fieldCount; ++i) {
        if (!m_fieldIndex.contains(fieldNames[i].toUpper()))
            m_fieldIndex.insert(fieldNames[i].toUpper(), i);
    }
}

void ArticleTableModel::startResult(const QStringList& fieldNames, const QVariantList& rows)
{
    clear();
    setFields(fieldNames);
    addRows(rows);
}

void ArticleTableModel::addRows(const QVariantList& rows)
{
    // Without field names the values cannot be split into rows, so they are dropped.
    if (m_fieldCount == 0)
        return;
    m_values.append(rows);
    // Example: 10 fields and 2010 values give 201 rows arrived. The first fetchMore then shows 200
    // of them and leaves canFetchMore true.
    m_arrived = static_cast<int>(m_values.size() / m_fieldCount);
    // Only the first chunk of a result is shown straight away; later chunks wait until the view
    // scrolls towards them.
    if (m_shown == 0)
        fetchMore({});
}

void ArticleTableModel::replaceResult(const QStringList& fieldNames, const QVariantList& rows)
{
    setFields(fieldNames);
    m_values = rows;
    m_arrived = m_fieldCount > 0 ? static_cast<int>(m_values.size() / m_fieldCount) : 0;
    // If the new result is shorter, the surplus shown rows are removed. Otherwise the shown count
    // stays, and rows beyond it wait for the next fetchMore.
    if (m_shown > m_arrived) {
        beginRemoveRows({}, m_arrived, m_shown - 1);
        m_shown = m_arrived;
        endRemoveRows();
    }
    // The rows still shown take the new content in place, so the view keeps its scroll position
    // and current row.
    if (m_shown > 0)
        emit dataChanged(index(0, 0), index(m_shown - 1, columnCount() - 1));
}

void ArticleTableModel::setMoreOnServer(bool more)
{
    m_moreOnServer = more;
}

// Rows are removed rather than the model reset: a reset would drop the user's column widths and order.
void ArticleTableModel::clear()
{
    if (m_shown > 0) {
        beginRemoveRows({}, 0, m_shown - 1);
        m_shown = 0;
        endRemoveRows();
    }
    m_values.clear();
    m_arrived = 0;
    // A cleared model claims nothing more on the server, so fetchMore cannot request the rest of a
    // query that is gone.
    m_moreOnServer = false;
}

bool ArticleTableModel::canFetchMore(const QModelIndex& parent) const
{
    // Also true when every arrived row is shown but the server has more. The view's scrolling then
    // reaches fetchMore, which asks for the rest.
    return !parent.isValid() && (m_shown < m_arrived || m_moreOnServer);
}

void ArticleTableModel::fetchMore(const QModelIndex& parent)
{
    if (parent.isValid())
        return;
    if (m_shown == m_arrived) {
        // The flag is cleared before the signal is sent, so moreRowsWanted goes out once per
        // result even when the view calls fetchMore again and again.
        if (std::exchange(m_moreOnServer, false))
            emit moreRowsWanted();
        return;
    }
    // count is at least 1 here, because m_shown is below m_arrived.
    const int count = std::min(kPageSize, m_arrived - m_shown);
    beginInsertRows({}, m_shown, m_shown + count - 1);
    m_shown += count;
    endInsertRows();
}

void ArticleTableModel::fetchAll()
{
    // Inserts all remaining arrived rows in one step. fetchMore then asks for the server's rest,
    // if there is any.
    if (m_shown < m_arrived) {
        beginInsertRows({}, m_shown, m_arrived - 1);
        m_shown = m_arrived;
        endInsertRows();
    }
    fetchMore({});
}

QVariant ArticleTableModel::value(int row, const QString& field) const
{
    const int index = m_fieldIndex.value(field.toUpper(), -1);
    // Rows that have arrived but are not yet shown read as null, as do unknown fields.
    if (row < 0 || row >= m_shown || index < 0)
        return {};
    return m_values[static_cast<qsizetype>(row) * m_fieldCount + index];
}

ArticleRowFacts ArticleTableModel::facts(int row) const
{
    ArticleRowFacts facts;
    // A missing or non-numeric ARTIKELART counts as 0, which matches neither the type 1 nor the
    // type 2 colour rule.
    facts.artikelArt = IntFromValue(value(row, QStringLiteral("ARTIKELART"))).value_or(0);
    // EINHEIT is upper-cased first, so "Set" also marks a set.
    facts.set = value(row, QStringLiteral("EINHEIT")).toString().toUpper() == QLatin1String("SET");
    facts.bestandSoll = value(row, QStringLiteral("BESTANDSOLL")).toDouble();
    facts.bestandAkt = value(row, QStringLiteral("BESTANDAKT")).toDouble();
    facts.bestandAktVerk = value(row, QStringLiteral("BESTANDAKTVERK")).toDouble();
    return facts;
}

int ArticleTableModel::rowOfArtNr(const QString& artNr)
{
    const int index = m_fieldIndex.value(QStringLiteral("ARTNR"), -1);
    if (index < 0)
        return -1;
    // Searches all arrived rows, not only the shown ones, then shows pages until the found row is
    // in the view. Each fetchMore adds at least one row here, so the loop ends.
    for (int row = 0; row < m_arrived; ++row) {
        if (m_values[static_cast<qsizetype>(row) * m_fieldCount + index].toString().startsWith(
                artNr, Qt::CaseInsensitive)) {
            while (row >= m_shown)
                fetchMore({});
            return row;
        }
    }
    return -1;
}

void ArticleTableModel::setSortColumn(const QString& name)
{
    m_sortColumn = name;
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

int ArticleTableModel::columnOf(const QString& field)
{
    const auto columns = ArticleSearchColumns();
    // The index returned is the column's position in ArticleSearchColumns, which is also its
    // column in the view.
    for (size_t i = 0; i < columns.size(); ++i) {
        if (field.compare(QLatin1String(columns[i].field), Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

int ArticleTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_shown;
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
        return ArtikelArt2(IntFromValue(value(row, QStringLiteral("ARTIKELART"))).value_or(0),
                           IntFromValue(value(row, QStringLiteral("EINZELARTIKEL"))).value_or(0));
    const QVariant v = value(row, field);
    // Check columns show no text; their value goes out through CheckStateRole instead.
    if (v.isNull() || kind == ArticleColumnKind::Check)
        return {};
    if (kind == ArticleColumnKind::Money)
        return DisplayLocale().toString(v.toDouble(), 'f', 2);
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
        // IntFromValue gives an optional, so only a value of exactly 1 is Checked; null or 2 show
        // an empty box.
        return IntFromValue(value(index.row(), QLatin1String(column.field))) == 1 ? Qt::Checked
                                                                                  : Qt::Unchecked;
    case Qt::TextAlignmentRole:
        // Numbers and money are right-aligned, everything else left-aligned.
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
        // A "~" in the translated title breaks it onto a new line.
        return QCoreApplication::translate("ListColumns", column.title)
            .replace(QLatin1Char('~'), QLatin1Char('\n'));
    case Qt::TextAlignmentRole:
        return Qt::AlignCenter;
    case Qt::BackgroundRole:
        // The sorted column's title gets a white background and an up arrow.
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
    // For any other model the cell is drawn with the style's defaults.
    const auto* model = qobject_cast<const ArticleTableModel*>(index.model());
    if (model) {
        const bool selected = opt.state.testFlag(QStyle::State_Selected);
        // own is the colour hidden own-stock text takes when no rule set a background.
        const QColor own = opt.palette.color(selected ? QPalette::Highlight : QPalette::Base);
        const QString field =
            QLatin1String(ArticleSearchColumns()[static_cast<size_t>(index.column())].field);
        const ArticleCellLook look = ArticleCellColours(model->facts(index.row()), field, selected, m_flags,
                                                        own, opt.palette.color(QPalette::Button));
        if (look.background.isValid()) {
            // On a selected cell the rule's background replaces the highlight colour; on an
            // unselected one it fills the cell.
            if (selected)
                opt.palette.setColor(QPalette::Highlight, look.background);
            else
                opt.backgroundBrush = look.background;
        }
        if (look.text.isValid())
            opt.palette.setColor(selected ? QPalette::HighlightedText : QPalette::Text, look.text);
        if (look.bold)
            opt.font.setBold(true);
        // The calculated font replaces the whole font and is applied after bold, so it also
        // decides the weight.
        if (look.calculatedFont) {
            opt.font = QFont(QStringLiteral("Courier New"), 8);
            opt.font.setBold(true);
            opt.font.setItalic(true);
        }
    }
    const QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
}

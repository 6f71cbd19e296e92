/*
 * Holds the rows of a query as a read-only Qt table and renders them through a span of ListColumn
 * descriptions. load() copies every field of every row, reading shown fields by their column kind
 * and the rest as the driver gives them, and records which row index each column reads. data()
 * formats cells from those copies, and an optional colour rule decides background, text colour and
 * bold per cell. Field lookups by name go through one upper-cased index, so they ignore case. The
 * column span only refers to the table, which must outlive the model.
 */
#include "ui/lists/ListTableModel.h"

#include "core/data/Query.h"
#include "core/data/ShortDate.h"
#include "core/data/ValueHelpers.h"
#include "core/lists/DayView.h"
#include "core/lists/PlannerColors.h"
#include "core/lists/TimelineQuantity.h"
#include "ui/dispo/DispoGridPainter.h"

#include <QApplication>
#include <QBrush>
#include <QCoreApplication>
#include <QFont>
#include <QPalette>

namespace {

// A colour of the rules as the widgets draw it; system colours come from the palette.
QColor ToColor(int colour, QPalette::ColorRole systemRole)
{
    if (IsSystemColor(colour))
        return QApplication::palette().color(systemRole);
    return DispoColor(colour);
}

QVariant ReadField(const Query& query, const QString& field, ColumnKind kind)
{
    switch (kind) {
    case ColumnKind::Date: {
        // The field is read as a date and time and only its date is kept; an invalid one becomes a
        // null value, which displayText shows as empty.
        const QDateTime value = FieldDateTime(query, field);
        return value.isValid() ? QVariant(value.date()) : QVariant();
    }
    case ColumnKind::Integer:
    case ColumnKind::WorkshopState:
        return FieldInt(query, field);
    case ColumnKind::Quantity:
        return FieldFloat(query, field);
    case ColumnKind::Text:
    case ColumnKind::Time:
        return FieldStr(query, field);
    }
    return {};
}

} // namespace

ListTableModel::ListTableModel(std::span<const ListColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), m_columns(columns)
{
}

void ListTableModel::setColourRule(ColourRule rule)
{
    m_colourRule = std::move(rule);
}

void ListTableModel::load(Query& query)
{
    beginResetModel();
    m_rows.clear();
    m_fieldIndex.clear();
    const QStringList fields = query.fieldNames();
    for (int i = 0; i < fields.size(); ++i)
        m_fieldIndex.insert(fields[i].toUpper(), i);
    // Shown fields are read typed; the others as the driver gives them.
    std::vector<ColumnKind> kinds(static_cast<size_t>(fields.size()), ColumnKind::Text);
    std::vector<bool> typed(static_cast<size_t>(fields.size()), false);
    m_fieldOfColumn.clear();
    // When two columns show the same field, the field is read with the later column's kind.
    for (const ListColumn& c : m_columns) {
        const int index = m_fieldIndex.value(QString::fromLatin1(c.field).toUpper(), -1);
        m_fieldOfColumn.push_back(index);
        // A column whose field the result lacks stays at -1 and shows no text.
        if (index >= 0) {
            kinds[static_cast<size_t>(index)] = c.kind;
            typed[static_cast<size_t>(index)] = true;
        }
    }
    for (query.first(); !query.eof(); query.next()) {
        std::vector<QVariant> row;
        row.reserve(static_cast<size_t>(fields.size()));
        for (int i = 0; i < fields.size(); ++i)
            row.push_back(typed[static_cast<size_t>(i)]
                              ? ReadField(query, fields[i], kinds[static_cast<size_t>(i)])
                              : query.value(i));
        m_rows.push_back(std::move(row));
    }
    // The read loop ends at eof; this puts the query back on its first row.
    query.first();
    endResetModel();
}

void ListTableModel::clear()
{
    // Only the rows go; the field index and the column mapping stay, so value() keeps resolving
    // names until the next load.
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

QVariant ListTableModel::value(int row, const QString& field) const
{
    const int index = m_fieldIndex.value(field.toUpper(), -1);
    // Out-of-range rows and unknown fields both give a null QVariant.
    if (row < 0 || row >= rowCount() || index < 0)
        return {};
    return m_rows[static_cast<size_t>(row)][static_cast<size_t>(index)];
}

int ListTableModel::intValue(int row, const QString& field) const
{
    // 0 whenever IntFromValue yields no number.
    return IntFromValue(value(row, field)).value_or(0);
}

QDate ListTableModel::dateValue(int row, const QString& field) const
{
    return value(row, field).toDate();
}

int ListTableModel::findRow(const std::vector<std::pair<QString, int>>& keys) const
{
    for (int row = 0; row < rowCount(); ++row) {
        // Every key must match. With an empty key list std::all_of is true, so row 0 is returned,
        // or -1 on an empty model.
        const bool matches = std::all_of(keys.begin(), keys.end(), [&](const auto& key) {
            return intValue(row, key.first) == key.second;
        });
        if (matches)
            return row;
    }
    return -1;
}

int ListTableModel::columnOf(const QString& field) const
{
    for (size_t i = 0; i < m_columns.size(); ++i) {
        if (field.compare(QLatin1String(m_columns[i].field), Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

int ListTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ListTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QString ListTableModel::displayText(const QVariant& value, ColumnKind kind) const
{
    // A null value is empty text for every kind, so a missing date or quantity shows blank rather
    // than 0.
    if (value.isNull())
        return QString();
    switch (kind) {
    case ColumnKind::Date:
        return ShortDateText(value.toDate());
    case ColumnKind::Quantity:
        return FormatQuantity(value.toDouble());
    case ColumnKind::WorkshopState:
        return WorkshopProcessingText(IntFromValue(value).value_or(0));
    case ColumnKind::Time:
        return ShortTimeText(value.toString());
    case ColumnKind::Integer:
    case ColumnKind::Text:
        return value.toString();
    }
    return QString();
}

QVariant ListTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const ListColumn& c = m_columns[static_cast<size_t>(index.column())];
    // Before the first load the mapping is empty, so every cell shows no text.
    const int field = m_fieldOfColumn.empty() ? -1 : m_fieldOfColumn[static_cast<size_t>(index.column())];
    switch (role) {
    case Qt::DisplayRole:
        return field < 0 ? QVariant()
                         : displayText(m_rows[static_cast<size_t>(index.row())][static_cast<size_t>(field)],
                                       c.kind);
    case Qt::TextAlignmentRole:
        // Text, time and workshop-state columns are left aligned; integers, quantities and dates
        // are right aligned; all are vertically centred.
        return c.kind == ColumnKind::Text || c.kind == ColumnKind::Time || c.kind == ColumnKind::WorkshopState
                   ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
    case Qt::FontRole: {
        if (!m_colourRule)
            return {};
        // The rule runs once for each role asked for, so a cell queried for all three roles calls
        // it three times.
        const CellColors colours = m_colourRule(*this, index.row(), c);
        if (role == Qt::BackgroundRole)
            return QBrush(ToColor(colours.background, QPalette::Base));
        if (role == Qt::ForegroundRole)
            return QBrush(ToColor(colours.text, QPalette::Text));
        // Without bold no font is returned, and the view's own font applies.
        if (!colours.bold)
            return {};
        QFont font;
        font.setBold(true);
        return font;
    }
    default:
        return {};
    }
}

QVariant ListTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical sections and out-of-range sections fall back to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return QCoreApplication::translate("ListColumns", m_columns[static_cast<size_t>(section)].title)
            .replace(QLatin1Char('~'), QLatin1Char('\n'));
    if (role == Qt::TextAlignmentRole)
        return QVariant(m_titleAlignment);
    return {};
}

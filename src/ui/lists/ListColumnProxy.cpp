/*
 * Overrides how chosen columns of a ListTableModel are drawn and passes everything else through
 * unchanged. Each setter finds the column for a field name and stores or updates a Look under that
 * column number. data() then consults that Look for the display, picture, tool tip and alignment
 * roles, and defers to the source for any role or column the Look does not cover. Setters may be
 * called in any order and combine on one Look.
 */
#include "ui/lists/ListColumnProxy.h"

#include "ui/lists/ListTableModel.h"

ListColumnProxy::ListColumnProxy(ListTableModel* list, QObject* parent)
    : QIdentityProxyModel(parent), m_list(list)
{
    setSourceModel(list);
}

// A field the list does not show has column -1, so its Look is stored under -1, which no valid
// index ever reaches.
ListColumnProxy::Look& ListColumnProxy::look(const QString& field)
{
    return m_looks[m_list->columnOf(field)];
}

void ListColumnProxy::setText(const QString& field, TextOf text)
{
    look(field).text = std::move(text);
}

void ListColumnProxy::setComputedText(const QString& field, const QString& sourceField, TextOf text)
{
    Look& l = look(field);
    l.text = std::move(text);
    l.source = sourceField;
}

void ListColumnProxy::setPicture(const QString& field, PictureOf picture, TextOf toolTip)
{
    Look& l = look(field);
    l.picture = std::move(picture);
    l.text = std::move(toolTip);
    l.alignment = Qt::AlignCenter;
}

void ListColumnProxy::setAlignment(const QString& field, Qt::Alignment alignment)
{
    look(field).alignment = alignment;
}

QVariant ListColumnProxy::data(const QModelIndex& index, int role) const
{
    const auto found = index.isValid() ? m_looks.constFind(index.column()) : m_looks.constEnd();
    if (found == m_looks.constEnd())
        return QIdentityProxyModel::data(index, role);
    const Look& l = *found;
    const auto value = [&] {
        const QString field =
            l.source.isEmpty() ? QString::fromLatin1(m_list->column(index.column()).field) : l.source;
        return m_list->value(index.row(), field);
    };
    switch (role) {
    case Qt::DisplayRole:
        if (l.picture)
            return QVariant();
        return l.text ? QVariant(l.text(value())) : QIdentityProxyModel::data(index, role);
    case Qt::DecorationRole:
        return l.picture ? QVariant(l.picture(value())) : QIdentityProxyModel::data(index, role);
    case Qt::ToolTipRole:
        return l.picture && l.text ? QVariant(l.text(value())) : QIdentityProxyModel::data(index, role);
    case Qt::TextAlignmentRole:
        // An unset alignment is zero, so the source's alignment stands; a set one is always
        // vertically centred as well.
        return !l.alignment ? QIdentityProxyModel::data(index, role)
                            : QVariant(l.alignment | Qt::AlignVCenter);
    default:
        return QIdentityProxyModel::data(index, role);
    }
}

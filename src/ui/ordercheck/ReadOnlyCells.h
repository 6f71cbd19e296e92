#pragma once

#include "core/lists/TimelineQuantity.h"

#include <QStandardItem>

// Cells of the order check's read-only tables: text vertically centred, numbers to the right.
inline QStandardItem* Cell(const QString& text, Qt::Alignment alignment = Qt::AlignLeft)
{
    auto* item = new QStandardItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setEditable(false);
    return item;
}

inline QStandardItem* NumberCell(double value)
{
    return Cell(FormatQuantity(value), Qt::AlignRight);
}

#pragma once

#include "core/lists/ListColumns.h"

#include <QString>

class QTableView;

// The user's column layout of a list (order and widths) in the grid-profile file (.GGP), one section
// per list with one key, "Spalten": "FIELD:visual position:width in pixels" for every shown field, comma
// separated. One key means one write of the shared file per change.

// The widths of the column table, in characters of the view's font.
void ApplyColumnWidths(QTableView& view, std::span<const ListColumn> columns);
// A read-only list with one selected row, two-line centred titles the user may move, and the columns'
// widths.
void SetUpListView(QTableView& view, std::span<const ListColumn> columns);
void SaveListLayout(const QTableView& view, std::span<const ListColumn> columns, const QString& gridProfile,
                    const QString& section);
// Fields the entry does not name keep their place; unknown fields and bad values are ignored.
void RestoreListLayout(QTableView& view, std::span<const ListColumn> columns, const QString& gridProfile,
                       const QString& section);

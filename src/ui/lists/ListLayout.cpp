/*
 * Sizes, saves and restores the columns of a QTableView that shows a ListColumn table.
 * SetUpListView configures the view and calls ApplyColumnWidths, which derives pixel widths from
 * the table. SaveListLayout writes each column's field, visual position and width into one key of
 * the profile's section. RestoreListLayout reads that key back and matches entries to columns by
 * field name regardless of case. Column i of the table is taken throughout as the view's logical
 * section i.
 */
#include "ui/lists/ListLayout.h"

#include "core/app/IniFile.h"
#include "core/app/WindowState.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStringList>
#include <QTableView>
#include <algorithm>
#include <map>

namespace {

constexpr int kCellPadding = 10;
constexpr int kMinWidth = 12;
constexpr int kMaxWidth = 2000;
const QString kKey = QStringLiteral("Spalten");

int ColumnOf(std::span<const ListColumn> columns, const QString& field)
{
    for (size_t i = 0; i < columns.size(); ++i) {
        if (field.compare(QLatin1String(columns[i].field), Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace

// The suite's widths are counted in a narrow font; a title is never cut either.
void ApplyColumnWidths(QTableView& view, std::span<const ListColumn> columns)
{
    const int charWidth = view.fontMetrics().averageCharWidth();
    // Some styles draw the titles bold.
    QFont titleFont = view.horizontalHeader()->font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    for (size_t i = 0; i < columns.size(); ++i) {
        int titleWidth = 0;
        // Titles break at '~' and the header shows them on separate lines, so only the widest line
        // counts.
        for (const QString& line :
             QCoreApplication::translate("ListColumns", columns[i].title).split(QLatin1Char('~')))
            titleWidth = std::max(titleWidth, metrics.horizontalAdvance(line));
        // A date keeps its year, a time is hours and minutes.
        int valueWidth = columns[i].widthChars * charWidth;
        if (columns[i].kind == ColumnKind::Date)
            valueWidth =
                std::max(valueWidth, view.fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000")));
        else if (columns[i].kind == ColumnKind::Time)
            valueWidth = std::max(valueWidth, view.fontMetrics().horizontalAdvance(QStringLiteral("00:00")));
        // Example: widthChars 8 with an average character of 7 pixels gives 56; if the widest bold
        // title line is 62, the column becomes 62 + 10 = 72 pixels.
        view.setColumnWidth(static_cast<int>(i), std::max(valueWidth, titleWidth) + kCellPadding);
    }
}

void SaveListLayout(const QTableView& view, std::span<const ListColumn> columns, const QString& gridProfile,
                    const QString& section)
{
    // Nothing is written without a profile file or when UserStateStored() is false; restoring has
    // no such second check.
    if (gridProfile.isEmpty() || !UserStateStored())
        return;
    const QHeaderView* header = view.horizontalHeader();
    QStringList entries;
    for (size_t i = 0; i < columns.size(); ++i) {
        const int logical = static_cast<int>(i);
        // Every column gets an entry, including one whose width the user never changed.
        entries << QStringLiteral("%1:%2:%3")
                       .arg(QLatin1String(columns[i].field))
                       .arg(header->visualIndex(logical))
                       .arg(header->sectionSize(logical));
    }
    IniFile(gridProfile).writeString(section, kKey, entries.join(QLatin1Char(',')));
}

void RestoreListLayout(QTableView& view, std::span<const ListColumn> columns, const QString& gridProfile,
                       const QString& section)
{
    if (gridProfile.isEmpty())
        return;
    const QString stored = IniFile(gridProfile).readString(section, kKey);
    QHeaderView* header = view.horizontalHeader();
    std::map<int, int> columnAtPosition;
    for (const QString& entry : stored.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split(QLatin1Char(':'));
        // An entry needs exactly three parts and a known field; anything else is dropped whole.
        const int column = parts.size() == 3 ? ColumnOf(columns, parts[0].trimmed()) : -1;
        if (column < 0)
            continue;
        bool positionOk = false;
        bool widthOk = false;
        const int position = parts[1].toInt(&positionOk);
        const int width = parts[2].toInt(&widthOk);
        // Width and position are checked apart: a bad position still lets a good width apply, and
        // the reverse.
        if (widthOk && width >= kMinWidth && width <= kMaxWidth)
            header->resizeSection(column, width);
        if (positionOk && position >= 0 && position < static_cast<int>(columns.size()))
            columnAtPosition.emplace(position, column);
    }
    // From the first position on, so that a later move does not undo an earlier one.
    for (const auto& [position, column] : columnAtPosition)
        header->moveSection(header->visualIndex(column), position);
}

void SetUpListView(QTableView& view, std::span<const ListColumn> columns)
{
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setSelectionMode(QAbstractItemView::SingleSelection);
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    view.verticalHeader()->hide();
    // Rows are one text line plus 4 pixels; the header holds two lines so that titles split at '~'
    // fit.
    view.verticalHeader()->setDefaultSectionSize(view.fontMetrics().height() + 4);
    QHeaderView* header = view.horizontalHeader();
    header->setMinimumHeight(2 * view.fontMetrics().height() + 8);
    header->setSectionsMovable(true);
    header->setDefaultAlignment(Qt::AlignCenter);
    ApplyColumnWidths(view, columns);
}

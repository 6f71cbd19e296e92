/*
 * Arranges its items in rows and works out the height this takes. arrange does both jobs:
 * heightForWidth calls it only to measure, and setGeometry calls it to place the items and to
 * store the row count that lineCount returns. Empty items are skipped everywhere.
 */
#include "ui/app/FlowLayout.h"

#include <QWidget>
#include <algorithm>

FlowLayout::FlowLayout(QWidget* parent, int horizontalSpacing, int verticalSpacing)
    : QLayout(parent), m_horizontalSpacing(horizontalSpacing), m_verticalSpacing(verticalSpacing)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    // The layout owns its items; the loop stops because takeAt returns null once the list is
    // empty.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

int FlowLayout::count() const
{
    return static_cast<int>(m_items.size());
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    // Grows in no direction of its own; its height comes from heightForWidth.
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

// As narrow as the widest item: everything else goes onto further lines.
QSize FlowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem* item : m_items) {
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    }
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

// Everything on one line.
QSize FlowLayout::sizeHint() const
{
    int width = 0;
    int height = 0;
    int shown = 0;
    for (const QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        width += hint.width();
        height = std::max(height, hint.height());
        ++shown;
    }
    width += std::max(0, shown - 1) * m_horizontalSpacing;
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true, &m_lines);
}

int FlowLayout::arrange(const QRect& rect, bool apply, int* lines) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    struct Placed
    {
        QLayoutItem* item;
        QSize size;
    };
    std::vector<std::vector<Placed>> rows(1);
    int x = 0;
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        // An item wider than the whole line gives way down to its minimum.
        QSize size = item->sizeHint();
        // Example with a 300-wide area: a hint of 400 and a minimum of 120 give 300; a minimum of
        // 350 gives 350, wider than the line.
        size.setWidth(std::max(item->minimumSize().width(), std::min(size.width(), area.width())));
        // The first item of a row never moves on, so an item wider than the line gets a row of its
        // own and no row is left empty.
        if (!rows.back().empty() && x + m_horizontalSpacing + size.width() > area.width()) {
            rows.emplace_back();
            x = 0;
        }
        x += (rows.back().empty() ? 0 : m_horizontalSpacing) + size.width();
        rows.back().push_back({item, size});
    }

    int y = area.top();
    for (const auto& row : rows) {
        int height = 0;
        int used = 0;
        for (const Placed& placed : row) {
            height = std::max(height, placed.size.height());
            used += placed.size.width();
        }
        // The gaps between items; a row of n items has n-1 of them.
        used += std::max<int>(0, static_cast<int>(row.size()) - 1) * m_horizontalSpacing;
        if (apply) {
            int left = area.left();
            bool pushedRight = false;
            for (const Placed& placed : row) {
                // Only the first right-aligned item takes the leftover room; the items after it
                // follow it directly.
                if (!pushedRight && (placed.item->alignment() & Qt::AlignRight)) {
                    left += std::max(0, area.width() - used);
                    pushedRight = true;
                }
                // Every item in a row gets the row's full height.
                placed.item->setGeometry(QRect(QPoint(left, y), QSize(placed.size.width(), height)));
                left += placed.size.width() + m_horizontalSpacing;
            }
        }
        y += height + m_verticalSpacing;
    }
    if (lines)
        *lines = static_cast<int>(rows.size());
    const QMargins margins = contentsMargins();
    // The last row adds a spacing that is taken off again. With no shown items, the one empty row
    // gives 0 plus the margins.
    return y - m_verticalSpacing - area.top() + margins.top() + margins.bottom();
}

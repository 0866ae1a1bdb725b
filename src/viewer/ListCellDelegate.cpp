#include "viewer/ListCellDelegate.h"

#include "viewer/ListAppearance.h"
#include "viewer/ListPaintRules.h"

#include <QPainter>

namespace {

// The view hands the delegate the cell without the grid line below it; the
// rules want the cell's whole area, grid line included.
constexpr int kGridLine = 1;

void FillCell(QPainter *painter, const QRect &cellRect, int row, bool selected, bool dark)
{
    const QSize area(cellRect.width(), cellRect.height() + kGridLine);
    const ListPaintRules::CellBackground rules = ListPaintRules::Cell(row, selected, dark, area);
    if (!rules.painted)
        return;
    painter->fillRect(rules.fill.translated(cellRect.topLeft()), QColor::fromRgba(rules.color));
}

} // namespace

void ListCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    QStyleOptionViewItem cell(option);
    // No focus frame around the current cell: the selection shows the row.
    cell.state &= ~QStyle::State_HasFocus;
    FillCell(painter, cell.rect, index.row(), cell.state & QStyle::State_Selected,
             ListAppearance::IsDarkMode());
    QStyledItemDelegate::paint(painter, cell, index);
}

void ListCellDelegate::PaintEmptyRow(QPainter *painter, const QRect &rowRect, int row, bool dark)
{
    FillCell(painter, rowRect, row, false, dark);
}

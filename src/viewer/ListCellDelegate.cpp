// SPDX-License-Identifier: Apache-2.0
#include "viewer/ListCellDelegate.h"

#include "viewer/ListAppearance.h"
#include "viewer/ListPaintRules.h"
#include "viewer/NameListModel.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

#include <algorithm>

namespace {

// The view hands the delegate the cell without the grid line below it; the
// rules want the cell's whole area, grid line included.
constexpr int kGridLine = 1;
// A tooltip line up to this long is never wrapped; a longer one wraps to the
// tooltip's width.
constexpr qsizetype kWholeLineChars = 100;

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
    // The selection shows in full colour only while the list takes the keys,
    // so a keyboard user can tell where the focus is.
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    if ((cell.state & QStyle::State_Selected) && view && !view->hasFocus()) {
        const QColor highlight = cell.palette.color(QPalette::Active, QPalette::Highlight);
        const QColor base = cell.palette.color(QPalette::Active, QPalette::Base);
        const qreal share = 0.35;
        const QColor muted = QColor::fromRgbF(
            float(highlight.redF() * share + base.redF() * (1 - share)),
            float(highlight.greenF() * share + base.greenF() * (1 - share)),
            float(highlight.blueF() * share + base.blueF() * (1 - share)));
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            cell.palette.setColor(group, QPalette::Highlight, muted);
            cell.palette.setColor(group, QPalette::HighlightedText,
                                  cell.palette.color(group, QPalette::Text));
        }
    }
    FillCell(painter, cell.rect, index.row(), cell.state & QStyle::State_Selected,
             ListAppearance::IsDarkMode());
    QStyledItemDelegate::paint(painter, cell, index);
}

void ListCellDelegate::PaintEmptyRow(QPainter *painter, const QRect &rowRect, int row, bool dark)
{
    FillCell(painter, rowRect, row, false, dark);
}

bool ListCellDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                 const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (!event || !view || event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);

    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    QStyle *style = view->style();
    const int margins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, &cell, view) + 1);
    const int room = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, view).width() - margins;
    const bool cut = !cell.text.isEmpty() && cell.fontMetrics.horizontalAdvance(cell.text) > room;
    // A cell's note: what an ID means, and what is wrong with the record.
    const QString note = index.data(Qt::ToolTipRole).toString();
    if (!cut && note.isEmpty()) {
        QToolTip::hideText();
        return true;
    }
    // As rich text the tooltip wraps a long value (a licence, a description)
    // instead of running off the screen; escaping keeps every character as is.
    // The tooltip narrows itself to a pleasing shape and would break even a
    // short line ("English (United / States)"): lines that fit stay whole.
    QStringList paragraphs;
    if (cut)
        paragraphs << cell.text;
    if (!note.isEmpty())
        paragraphs << note;
    QString tip;
    for (const QString &paragraph : std::as_const(paragraphs)) {
        const QStringList lines = paragraph.split(QLatin1Char('\n'));
        const bool fits = std::all_of(lines.cbegin(), lines.cend(),
                                      [](const QString &line) { return line.size() <= kWholeLineChars; });
        tip += QStringLiteral("<p style='white-space:%1'>%2</p>")
                   .arg(fits ? QLatin1String("pre") : QLatin1String("pre-wrap"), paragraph.toHtmlEscaped());
    }
    QToolTip::showText(event->globalPos(), tip, view->viewport(), view->visualRect(index));
    return true;
}

void ListCellDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.column() != 0 || index.data(NameListModel::kProblemRole).toString().isEmpty())
        return;
    const QStyle *style = option->widget ? option->widget->style() : QApplication::style();
    const int side = style->pixelMetric(QStyle::PM_SmallIconSize, option, option->widget);
    option->features |= QStyleOptionViewItem::HasDecoration;
    const bool error = index.data(NameListModel::kProblemIsErrorRole).toBool();
    option->icon = style->standardIcon(error ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxWarning,
                                       option, option->widget);
    option->decorationSize = QSize(side, side);
}

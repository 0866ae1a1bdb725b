// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QStyledItemDelegate>

// Paints the record list's rows in alternating colours of the light or dark
// appearance, leaves selected rows to the view, and draws the cell texts.
class ListCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

    // A text cut short by its column shows in full as a tooltip; a record
    // with a problem shows the problem there too.
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

protected:
    // A record with a problem carries a mark in its first cell: the error
    // mark when one of its problems is an error, the warning mark otherwise,
    // as the problem list marks them.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

public:
    // Fills the background of a row that has no record (below the last one),
    // so the stripes continue to the bottom of the list.
    static void PaintEmptyRow(QPainter *painter, const QRect &rowRect, int row, bool dark);
};

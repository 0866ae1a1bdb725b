// SPDX-License-Identifier: Apache-2.0
#include "EdgeLockLayout.h"

#include <QWidget>

EdgeLockLayout::EdgeLockLayout(const QSize &designArea, QWidget *parent)
    : QLayout(parent)
    , mDesignArea(designArea)
{
    // With no margins or spacing, each design rectangle is measured from the corner of the
    // rectangle given to setGeometry.
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

EdgeLockLayout::~EdgeLockLayout()
{
    // The layout owns each item it holds and deletes it; takeAt removes the entry and gives the
    // item back to its caller.
    for (const Entry &entry : std::as_const(mEntries))
        delete entry.item;
}

void EdgeLockLayout::addWidget(QWidget *widget, const QRect &design, Qt::Edges locks)
{
    // The widget is made a child of the layout's parent widget before it is wrapped in an item.
    addChildWidget(widget);
    mEntries.append({new QWidgetItem(widget), EdgeLock(design, mDesignArea, locks)});
    invalidate();
}

void EdgeLockLayout::setDesign(QWidget *widget, const QRect &design)
{
    for (Entry &entry : mEntries) {
        if (entry.item->widget() == widget) {
            // The old locks are kept, but the distances are measured again from the new rectangle
            // against the same design area.
            entry.lock = EdgeLock(design, mDesignArea, entry.lock.locks());
            invalidate();
            // The new place is applied at once, over the parent's whole rectangle, rather than
            // waiting for the next resize.
            if (QWidget *parent = parentWidget())
                setGeometry(parent->rect());
            return;
        }
    }
}

void EdgeLockLayout::addItem(QLayoutItem *item)
{
    // An item added without a design rectangle stays where it is put first.
    const QRect design(QPoint(0, 0), item->sizeHint());
    // Locked to the left and top, with its size hint as its size, the item stays at the corner and
    // keeps that size.
    mEntries.append({item, EdgeLock(design, mDesignArea, Qt::LeftEdge | Qt::TopEdge)});
    invalidate();
}

QLayoutItem *EdgeLockLayout::itemAt(int index) const
{
    return index >= 0 && index < mEntries.size() ? mEntries.at(index).item : nullptr;
}

QLayoutItem *EdgeLockLayout::takeAt(int index)
{
    if (index < 0 || index >= mEntries.size())
        return nullptr;
    QLayoutItem *item = mEntries.takeAt(index).item;
    invalidate();
    return item;
}

int EdgeLockLayout::count() const
{
    return int(mEntries.size());
}

QSize EdgeLockLayout::sizeHint() const
{
    return mDesignArea;
}

QSize EdgeLockLayout::minimumSize() const
{
    // The minimum equals the design area, so a parent managed by this layout is not shrunk below
    // its design.
    return mDesignArea;
}

void EdgeLockLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    for (const Entry &entry : std::as_const(mEntries)) {
        // Example: a control designed at x 10 with width 80 in a 400-wide area, locked left and
        // right, keeps a far distance of 310. In a 500-wide area it therefore gets width 500 − 310
        // − 10 = 180, and is then moved by the rectangle's top-left.
        const QRect place = entry.lock.GeometryIn(rect.size()).translated(rect.topLeft());
        // A widget is placed exactly: a layout item would bend the rectangle
        // to the style's layout margins and the widget's size hints.
        if (QWidget *widget = entry.item->widget())
            widget->setGeometry(place);
        else
            entry.item->setGeometry(place);
    }
}

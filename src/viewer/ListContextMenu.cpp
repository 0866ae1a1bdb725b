// SPDX-License-Identifier: Apache-2.0
#include "ListContextMenu.h"

#include "common/Localized.h"
#include "viewer/myListBox.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QActionGroup>

// The checked sort item is read from the list's sort state when the menu is built, so a menu kept
// and shown again later still shows the order it had then.
ListContextMenu::ListContextMenu(myListBox *list, const QList<QAction *> &recordItems, QWidget *parent)
    : QMenu(parent)
    , mList(list)
{
    addActions(recordItems);
    addSeparator();

    QMenu *sorting = addMenu(kSortBy());
    // Parented to the submenu, the group goes with it and keeps the sort items exclusive, so one
    // click unchecks the item checked before.
    auto *orders = new QActionGroup(sorting);
    const QAbstractItemModel *model = mList->model();
    // Each column gets two items; a model of five columns gives ten, and Record Order makes
    // eleven.
    for (int column = 0; column < model->columnCount(); ++column) {
        const QString heading = model->headerData(column, Qt::Horizontal).toString();
        AddSort(sorting, orders, kSortAscending().arg(heading), column, Qt::AscendingOrder);
        AddSort(sorting, orders, kSortDescending().arg(heading), column, Qt::DescendingOrder);
    }
    sorting->addSeparator();
    // Column -1 stands for the order the records have in the font; the order argument does not
    // matter there.
    AddSort(sorting, orders, kRecordOrder(), -1, Qt::AscendingOrder);
}

void ListContextMenu::AddSort(QMenu *sorting, QActionGroup *orders, const QString &text, int column,
                              Qt::SortOrder order)
{
    QAction *item = sorting->addAction(text);
    item->setCheckable(true);
    item->setActionGroup(orders);
    // For column -1 the order is not compared, so Record Order is checked whenever the sort column
    // is -1. A list sorted by column 3 descending checks only column 3's descending item.
    const bool current = mList->SortColumn() == column && (column < 0 || mList->SortOrder() == order);
    item->setChecked(current);
    // The lambda holds the list and the values, not the menu, and the list is the context, so the
    // connection ends if the list is destroyed.
    connect(item, &QAction::triggered, mList, [list = mList, column, order] { list->SortByColumn(column, order); });
}

// The texts keep the ids they had while the window built this menu, so the
// translations still find them.
QString ListContextMenu::kSortBy()
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("Window1.kSortBy"), QStringLiteral("Sort By"));
}

QString ListContextMenu::kSortAscending()
{
    // The constructor puts the column's heading in place of %1.
    return Localized::GetLocalizedString(QT_TRID_NOOP("Window1.kSortAscending"), QStringLiteral("%1, Ascending"));
}

QString ListContextMenu::kSortDescending()
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("Window1.kSortDescending"), QStringLiteral("%1, Descending"));
}

QString ListContextMenu::kRecordOrder()
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("Window1.kRecordOrder"), QStringLiteral("Record Order"));
}

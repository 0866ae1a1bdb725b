// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QList>
#include <QMenu>

class QAction;
class myListBox;

// The record list's context menu: the owner's items that act on the selected
// record, then every order a heading click gives, reachable without the mouse,
// and the way back to the order of the font.
class ListContextMenu : public QMenu
{
    Q_OBJECT
public:
    ListContextMenu(myListBox *list, const QList<QAction *> &recordItems, QWidget *parent = nullptr);

    static QString kSortBy();
    static QString kSortAscending();
    static QString kSortDescending();
    static QString kRecordOrder();

private:
    void AddSort(QMenu *sorting, QActionGroup *orders, const QString &text, int column, Qt::SortOrder order);

    myListBox *mList;
};

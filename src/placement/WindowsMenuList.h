// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QMenu;
class QWidget;

// Lists the application's open windows at the end of a menu, by title, the
// active one checked; choosing one brings it to the front. The list follows
// windows as they open, close, change title and take turns being active.
class WindowsMenuList : public QObject
{
    Q_OBJECT
public:
    // Attaches a list to the menu once; later calls answer the same list.
    static WindowsMenuList *Attach(QMenu *menu);

    // The windows the list shows, in the order it shows them.
    static QList<QWidget *> ListedWindows();

    void Refresh();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit WindowsMenuList(QMenu *menu);
    void ScheduleRefresh();

    QMenu *m_menu;
    QList<QPointer<QAction>> m_items;
    bool m_refreshPending = false;
};

// SPDX-License-Identifier: Apache-2.0
#include "WindowsMenuList.h"

#include "common/FinderCompare.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

QString ShownTitle(const QWidget *window)
{
    // The native window holds the title as Qt shows it, its "[*]"
    // placeholder already resolved.
    const QWindow *handle = window->windowHandle();
    QString title = handle ? handle->title() : window->windowTitle();
    if (title.isEmpty())
        title = QGuiApplication::applicationDisplayName();
    return title;
}

} // namespace

WindowsMenuList *WindowsMenuList::Attach(QMenu *menu)
{
    if (!menu)
        return nullptr;
    if (auto *existing = menu->findChild<WindowsMenuList *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    auto *list = new WindowsMenuList(menu);
    list->Refresh();
    return list;
}

WindowsMenuList::WindowsMenuList(QMenu *menu)
    : QObject(menu), m_menu(menu)
{
    // Watching the application catches every window without each one having
    // to register; the menu is also brought up to date right before it shows.
    qApp->installEventFilter(this);
    connect(menu, &QMenu::aboutToShow, this, &WindowsMenuList::Refresh);
}

QList<QWidget *> WindowsMenuList::ListedWindows()
{
    QList<QWidget *> windows;
    const QWidgetList topLevels = QApplication::topLevelWidgets();
    for (QWidget *widget : topLevels) {
        // Documents windows only: no menus, tool tips, dialogs or message boxes.
        if (widget->isVisible() && widget->windowType() == Qt::Window)
            windows.append(widget);
    }
    // Qt answers its top-level widgets in no particular order; the title
    // gives one that stays put while the user looks for a window.
    std::stable_sort(windows.begin(), windows.end(), [](QWidget *a, QWidget *b) {
        return FinderCompare(ShownTitle(a), ShownTitle(b)) < 0;
    });
    return windows;
}

void WindowsMenuList::Refresh()
{
    m_refreshPending = false;
    for (const QPointer<QAction> &item : std::as_const(m_items)) {
        if (item) {
            m_menu->removeAction(item);
            delete item;
        }
    }
    m_items.clear();

    const QWidget *active = QApplication::activeWindow();
    const QList<QWidget *> windows = ListedWindows();
    for (QWidget *window : windows) {
        QAction *item = m_menu->addAction(ShownTitle(window));
        item->setCheckable(true);
        item->setChecked(window == active);
        QPointer<QWidget> target(window);
        connect(item, &QAction::triggered, this, [target] {
            if (!target)
                return;
            if (target->isMinimized())
                target->showNormal();
            target->raise();
            target->activateWindow();
        });
        m_items.append(item);
    }
}

void WindowsMenuList::ScheduleRefresh()
{
    // Several changes arrive together (a window shows and becomes active);
    // one rebuild after them is enough.
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    QMetaObject::invokeMethod(this, &WindowsMenuList::Refresh, Qt::QueuedConnection);
}

bool WindowsMenuList::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowTitleChange:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        if (watched->isWidgetType()
            && static_cast<QWidget *>(watched)->windowType() == Qt::Window)
            ScheduleRefresh();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

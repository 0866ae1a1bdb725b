// SPDX-License-Identifier: Apache-2.0
#include "DesktopQuitMenuItem.h"

#include <QApplication>
#include <QWidget>

DesktopQuitMenuItem::DesktopQuitMenuItem(QObject *parent)
    : DesktopMenuItem(parent)
{
    setMenuRole(QAction::QuitRole);
}

bool DesktopQuitMenuItem::DefaultAction()
{
    // Each window gets its close event, and any of them may refuse.
    QApplication::closeAllWindows();
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (const QWidget *window : windows) {
        // Popups, tooltips and the desktop widget do not count as windows left open.
        if (window->isVisible() && window->windowType() != Qt::Popup
            && window->windowType() != Qt::ToolTip && window->windowType() != Qt::Desktop)
            return true; // a window said no: stay
    }
    QCoreApplication::quit();
    return true;
}

bool DesktopQuitMenuItem::CanDoDefaultAction() const
{
    // Quit can always be done, so auto-enabling keeps the item enabled.
    return true;
}

// SPDX-License-Identifier: Apache-2.0
#include "CocoaMenuItem.h"

#include "menus/DesktopMenuBar.h"
#include "menus/NativeApplication.h"
#include "menus/ResponderChain.h"

#include <QMenu>
#include <QMenuBar>

namespace {

// The children of a menu node, in menu order.
QList<QAction *> ChildrenOf(const QObject *node)
{
    // The menu bar's children are its top-level actions.
    if (const auto *menuBar = qobject_cast<const QMenuBar *>(node))
        return menuBar->actions();
    if (const auto *action = qobject_cast<const QAction *>(node)) {
        // An action has children only when it opens a menu; a plain item is a leaf.
        if (const QMenu *menu = action->menu())
            return menu->actions();
    }
    return {};
}

} // namespace

CocoaMenuItem::CocoaMenuItem(QObject *parent)
    : DesktopMenuItem(parent)
{
}

QByteArray CocoaMenuItem::ActionSelector() const
{
    return Event_ActionSelectorName().toUtf8();
}

bool CocoaMenuItem::Event_Action()
{
    return false;
}

QString CocoaMenuItem::Event_ActionSelectorName() const
{
    return QString();
}

void CocoaMenuItem::Event_EnableMenu(QObject *)
{
}

QObject *CocoaMenuItem::Event_Target(QAction *)
{
    return nullptr;
}

QObject *CocoaMenuItem::Target(QAction *nativeItem)
{
    return Event_Target(nativeItem);
}

void CocoaMenuItem::MenuBarSelected()
{
    Event_MenuBarSelected();
}

bool CocoaMenuItem::MenuItemSelected()
{
    return Event_MenuItemSelected();
}

QObject *CocoaMenuItem::GetParentOf(const QObject *item)
{
    QMenuBar *menuBar = DesktopMenuBar::ApplicationMenuBar();
    if (!item || !menuBar)
        return nullptr;
    // Depth-first walk with an explicit stack from the menu bar; the first node holding the item
    // as a direct child is answered, so a top-level action's parent is the QMenuBar itself.
    QList<QObject *> stack{menuBar};
    while (!stack.isEmpty()) {
        QObject *menu = stack.takeLast();
        const QList<QAction *> children = ChildrenOf(menu);
        for (QAction *child : children) {
            if (!child)
                continue;
            if (child == item)
                return menu;
            // Only nodes with children are pushed, so leaves are never walked again.
            if (!ChildrenOf(child).isEmpty())
                stack.append(child);
        }
    }
    return nullptr;
}

QWidget *CocoaMenuItem::GetNSMenu(const QObject *item)
{
    if (!item)
        return nullptr;
    // The application's menu bar stands for the main menu.
    if (item == DesktopMenuBar::ApplicationMenuBar())
        return MainMenu();
    const auto *action = qobject_cast<const QAction *>(item);
    // Only an action found in the tree answers, and only its QMenu; a leaf action has none, so it
    // gives null.
    return action && GetParentOf(item) ? action->menu() : nullptr;
}

QAction *CocoaMenuItem::GetNSMenuItem(QObject *item)
{
    return GetParentOf(item) ? qobject_cast<QAction *>(item) : nullptr;
}

NativeApplication *CocoaMenuItem::NSApp()
{
    return NativeApplication::sharedApplication();
}

QMenuBar *CocoaMenuItem::MainMenu()
{
    return NSApp()->mainMenu();
}

void CocoaMenuItem::Event_MenuBarSelected()
{
    QAction *nativeItem = GetNSMenuItem(this);
    // The subclass's own target comes first; without one, the application is asked which object
    // would take the selector from this item.
    QObject *receiver = Target(nativeItem);
    if (!receiver)
        receiver = NSApp()->targetForAction(ActionSelector(), nullptr, nativeItem);

    if (!receiver) {
        // With no receiver, choosing the item could reach nothing, so it is disabled.
        setEnabled(false);
    } else {
        const QByteArray validateMenuItem = QByteArrayLiteral("validateMenuItem:");
        const QByteArray validateUserInterfaceItem = QByteArrayLiteral("validateUserInterfaceItem:");
        const bool hasMenuItemCheck = ResponderChain::RespondsToSelector(receiver, validateMenuItem);
        const bool hasInterfaceCheck = ResponderChain::RespondsToSelector(receiver, validateUserInterfaceItem);
        // A receiver with neither validation method takes every action, so the item is enabled.
        if (!hasMenuItemCheck && !hasInterfaceCheck) {
            setEnabled(true);
        } else {
            // Both are asked when both exist: either may allow the item.
            bool allowed = false;
            if (hasMenuItemCheck)
                allowed = ResponderChain::Validate(receiver, validateMenuItem, nativeItem) || allowed;
            if (hasInterfaceCheck)
                allowed = ResponderChain::Validate(receiver, validateUserInterfaceItem, nativeItem) || allowed;
            setEnabled(allowed);
        }
    }

    // Runs on every path, with the receiver null when the item was disabled for want of one.
    Event_EnableMenu(receiver);
}

bool CocoaMenuItem::Event_MenuItemSelected()
{
    // A choice the subclass handled itself answers false.
    if (Event_Action())
        return false;
    QAction *nativeItem = GetNSMenuItem(this);
    // The answer is whether sendAction delivered the selector.
    return NSApp()->sendAction(ActionSelector(), Target(nativeItem), nativeItem);
}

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
    if (const auto *menuBar = qobject_cast<const QMenuBar *>(node))
        return menuBar->actions();
    if (const auto *action = qobject_cast<const QAction *>(node)) {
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

qint64 CocoaMenuItem::Event_CocoaTag() const
{
    return 0;
}

void CocoaMenuItem::Event_EnableMenu(QObject *)
{
}

QObject *CocoaMenuItem::Event_Target(const NativeMenuItem &)
{
    return nullptr;
}

QObject *CocoaMenuItem::Target(const NativeMenuItem &nativeItem)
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
    QList<QObject *> stack{menuBar};
    while (!stack.isEmpty()) {
        QObject *menu = stack.takeLast();
        const QList<QAction *> children = ChildrenOf(menu);
        for (QAction *child : children) {
            if (!child)
                continue;
            if (child == item)
                return menu;
            if (!ChildrenOf(child).isEmpty())
                stack.append(child);
        }
    }
    return nullptr;
}

NativeMenu CocoaMenuItem::GetNSMenu(const QObject *item)
{
    if (!item)
        return NativeMenu();
    if (item == DesktopMenuBar::ApplicationMenuBar())
        return MainMenu();
    const NativeMenu parentMenu = GetNSMenu(GetParentOf(item));
    return parentMenu.itemWithTitle(TitleKey(item)).submenu();
}

NativeMenuItem CocoaMenuItem::GetNSMenuItem(const QObject *item)
{
    const NativeMenu parentMenu = GetNSMenu(GetParentOf(item));
    if (parentMenu.isNull())
        return NativeMenuItem();
    return parentMenu.itemWithTitle(TitleKey(item));
}

NativeApplication *CocoaMenuItem::NSApp()
{
    return NativeApplication::sharedApplication();
}

NativeMenu CocoaMenuItem::MainMenu()
{
    return NSApp()->mainMenu();
}

QString CocoaMenuItem::TitleKey(const QObject *item)
{
    // The key is the title the native menu shows, by construction.
    return NativeMenu::TitleOf(qobject_cast<const QAction *>(item));
}

void CocoaMenuItem::Event_MenuBarSelected()
{
    NativeMenuItem nativeItem = GetNSMenuItem(this);
    if (!nativeItem.isNull()) {
        nativeItem.setTarget(Target(nativeItem));
        nativeItem.setAction(ActionSelector());
        nativeItem.setTag(Event_CocoaTag());
    }

    QObject *receiver = Target(nativeItem);
    if (receiver)
        receiver = Target(nativeItem);
    else
        receiver = NSApp()->targetForAction(ActionSelector(), nullptr, nativeItem.qaction());

    if (!receiver) {
        setEnabled(false);
    } else {
        const QByteArray validateMenuItem = QByteArrayLiteral("validateMenuItem:");
        const QByteArray validateUserInterfaceItem = QByteArrayLiteral("validateUserInterfaceItem:");
        const bool hasMenuItemCheck = ResponderChain::RespondsToSelector(receiver, validateMenuItem);
        const bool hasInterfaceCheck = ResponderChain::RespondsToSelector(receiver, validateUserInterfaceItem);
        if (!hasMenuItemCheck && !hasInterfaceCheck) {
            setEnabled(true);
        } else {
            // Both are asked when both exist: either may allow the item.
            bool allowed = false;
            if (hasMenuItemCheck)
                allowed = ResponderChain::Validate(receiver, validateMenuItem, nativeItem.qaction()) || allowed;
            if (hasInterfaceCheck)
                allowed = ResponderChain::Validate(receiver, validateUserInterfaceItem, nativeItem.qaction()) || allowed;
            setEnabled(allowed);
        }
    }

    Event_EnableMenu(receiver);
}

bool CocoaMenuItem::Event_MenuItemSelected()
{
    NativeMenuItem nativeItem = GetNSMenuItem(this);
    nativeItem.setTag(Event_CocoaTag());
    if (Event_Action())
        return false;
    return NSApp()->sendAction(ActionSelector(), Target(nativeItem), nativeItem.qaction());
}

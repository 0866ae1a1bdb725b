// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QByteArray>

#include "menus/DesktopMenuItem.h"

class NativeApplication;
class QMenuBar;
class QWidget;

// A menu item that performs a standard action: choosing it sends the action
// selector its subclass names along the responder chain, and each time the
// menu bar is selected it enables itself by asking the object that would
// receive the action, through that object's validation methods. No handler
// of the program is involved.
//
// Qt shows an item by the very action that is the item, so the item is its
// own native counterpart: nothing is looked up by title or rewired, and a
// choice reaches the receiver by the item's one way in, MenuItemSelected.
class CocoaMenuItem : public DesktopMenuItem
{
    Q_OBJECT
public:
    explicit CocoaMenuItem(QObject *parent = nullptr);

    // The selector named by the subclass; empty when it names none.
    virtual QByteArray ActionSelector() const;

    void MenuBarSelected() override;
    bool MenuItemSelected() override;

    void Event_MenuBarSelected();
    bool Event_MenuItemSelected();

protected:
    // Hooks for subclasses; each default is the answer of a hook no subclass
    // implements.
    // True when the subclass handled the choice itself: nothing is sent.
    virtual bool Event_Action();
    virtual QString Event_ActionSelectorName() const;
    // Runs after the enabled state was set, with the receiver (may be null).
    virtual void Event_EnableMenu(QObject *receiver);
    // The object to send to; null sends along the responder chain.
    virtual QObject *Event_Target(QAction *nativeItem);

    QObject *Target(QAction *nativeItem);

    // A menu node is the application's menu bar (a QMenuBar) or an action of
    // its tree; a menu is the action that opens a QMenu.
    // The menu whose direct child the item is; null for the menu bar itself
    // and for anything outside the application's menu bar.
    static QObject *GetParentOf(const QObject *item);
    // The widget that shows the children of the menu bar or of a menu in it.
    static QWidget *GetNSMenu(const QObject *item);
    // The action that shows the item: the item itself while it is in the
    // application's menu bar, else null.
    static QAction *GetNSMenuItem(QObject *item);
    static NativeApplication *NSApp();
    static QMenuBar *MainMenu();
};

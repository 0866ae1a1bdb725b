#pragma once

#include <QByteArray>

#include "menus/DesktopMenuItem.h"
#include "menus/NativeMenu.h"
#include "menus/NativeMenuItem.h"

class NativeApplication;

// A menu item that performs a standard action: choosing it sends the action
// selector its subclass names along the responder chain, and each time the
// menu bar is selected it enables itself by asking the object that would
// receive the action, through that object's validation methods. No handler
// of the program is involved.
//
// The item finds its native counterpart by walking the menu bar and the
// native tree by title, and rewires it to carry target, selector and tag, so
// the item works whether the choice comes through the menu bar's dispatch or
// goes straight from the native item to its target.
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
    virtual qint64 Event_CocoaTag() const;
    // Runs after the enabled state was set, with the receiver (may be null).
    virtual void Event_EnableMenu(QObject *receiver);
    // The object to send to; null sends along the responder chain.
    virtual QObject *Event_Target(const NativeMenuItem &nativeItem);

    QObject *Target(const NativeMenuItem &nativeItem);

    // A menu node is the application's menu bar (a QMenuBar) or an action of
    // its tree; a menu is the action that opens a QMenu.
    // The menu whose direct child the item is; null for the menu bar itself
    // and for anything outside the application's menu bar.
    static QObject *GetParentOf(const QObject *item);
    // The native menu that shows the children of the menu bar or of a menu.
    static NativeMenu GetNSMenu(const QObject *item);
    // The native item that shows the item.
    static NativeMenuItem GetNSMenuItem(const QObject *item);
    static NativeApplication *NSApp();
    static NativeMenu MainMenu();

    // The item's text less its first "&".
    static QString TitleKey(const QObject *item);
};

// SPDX-License-Identifier: Apache-2.0
#include "MainMenuBar.h"

#include "menus/CocoaMenuItemClose.h"
#include "menus/CocoaMenuItemRedo.h"
#include "menus/CocoaMenuItemSelectAll.h"
#include "menus/CocoaMenuItemUndo.h"
#include "menus/DesktopApplicationMenuItem.h"
#include "menus/DesktopMenuItem.h"
#include "menus/DesktopQuitMenuItem.h"
#include "menus/LocalizedMenu.h"
#include "menus/MenuItemBringAllToFront.h"
#include "menus/MenuItemMinimize.h"
#include "menus/MenuItemZoom.h"

#include <QPointer>

MainMenuBar *MainMenuBar::Instance()
{
    // A QPointer, so that once the bar is deleted, for example with the window that took it, the
    // next call builds a new one instead of returning a dangling pointer.
    static QPointer<MainMenuBar> instance;
    if (!instance) {
        instance = new MainMenuBar;
        // Registers the new bar as the application's, and does so again each time a lost bar is
        // rebuilt.
        SetApplicationMenuBar(instance);
    }
    return instance;
}

QAction *MainMenuBar::WindowMenu()
{
    // Finds the menu's menuAction, which AddMenu named after the menu; null if no item has that
    // name.
    return Instance()->FindItem(QStringLiteral("WindowMenu"));
}

DesktopApplicationMenuItem *MainMenuBar::AppAbout()
{
    // qobject_cast gives null both when no item has the name and when the item is of another
    // class.
    return qobject_cast<DesktopApplicationMenuItem *>(Instance()->FindItem(QStringLiteral("AppAbout")));
}

MainMenuBar::MainMenuBar()
{
    setObjectName(QStringLiteral("MainMenuBar"));
    // Called from the constructor, these virtuals run MainMenuBar's own versions even in a
    // subclass. Menus appear in call order, and each AddMenu must come before its Add calls,
    // because AddItem adds nothing when no menu has the name.
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
}

template <class Item>
void MainMenuBar::Add(const QString &menuName, const QString &name, const QString &text,
                      const QString &shortcut, bool autoEnabled)
{
    // Parented to the bar first; AddItem then moves it under its menu.
    auto *item = new Item(this);
    item->SetName(name);
    item->SetAutoEnabled(autoEnabled);
    // A text of "-" turns the item into a separator, which Refresh skips.
    item->SetText(text);
    item->setVisible(true);
    // An empty shortcut gives an empty key sequence, so the item has no key equivalent.
    item->SetShortcut(shortcut);
    AddItem(menuName, item);
}

void MainMenuBar::Untitled0()
{
    const QString menu = QStringLiteral("FileMenu");
    AddMenu(menu, LocalizedMenu::kFile());
    Add<DesktopMenuItem>(menu, QStringLiteral("FileOpen"), LocalizedMenu::kFileOpen(), QStringLiteral("Cmd+O"));
    // Not auto-enabled, so Refresh leaves its enabled state to whoever set it.
    Add<DesktopMenuItem>(menu, QStringLiteral("FileCompare"), LocalizedMenu::kFileCompare(),
                         QStringLiteral("Cmd+Shift+O"), false);
    Add<CocoaMenuItemClose>(menu, QStringLiteral("FileClose"), LocalizedMenu::kFileClose(), QStringLiteral("Cmd+W"));
    // This separator is made with the application-specific role, unlike the plain separators of
    // the other menus.
    Add<DesktopApplicationMenuItem>(menu, QStringLiteral("FileSeparator1"), QStringLiteral("-"));
    // Quit's text is not localized, unlike the other File items.
    Add<DesktopQuitMenuItem>(menu, QStringLiteral("FileQuit"), QStringLiteral("&Quit"), QStringLiteral("Cmd+Q"));
}

void MainMenuBar::Untitled1()
{
    const QString menu = QStringLiteral("EditMenu");
    const QString separator = QStringLiteral("-");
    AddMenu(menu, LocalizedMenu::kEdit());
    Add<CocoaMenuItemUndo>(menu, QStringLiteral("EditUndo"), QStringLiteral("&Undo"), QStringLiteral("Cmd+Z"));
    Add<CocoaMenuItemRedo>(menu, QStringLiteral("EditRedo"), QStringLiteral("&Redo"), QStringLiteral("Cmd+Shift+Z"));
    Add<DesktopMenuItem>(menu, QStringLiteral("EditSeparator1"), separator);
    Add<DesktopMenuItem>(menu, QStringLiteral("EditCut"), LocalizedMenu::kCut(), QStringLiteral("Cmd+X"));
    Add<DesktopMenuItem>(menu, QStringLiteral("EditCopy"), LocalizedMenu::kCopy(), QStringLiteral("Cmd+C"));
    Add<DesktopMenuItem>(menu, QStringLiteral("EditCopyNameValue"), LocalizedMenu::kCopy_Name_value(),
                         QStringLiteral("Cmd+Option+C"), false);
    Add<DesktopMenuItem>(menu, QStringLiteral("EditPaste"), LocalizedMenu::kPaste(), QStringLiteral("Cmd+V"));
    Add<DesktopMenuItem>(menu, QStringLiteral("EditClear"), LocalizedMenu::kDelete());
    Add<CocoaMenuItemSelectAll>(menu, QStringLiteral("EditSelectAll"), LocalizedMenu::kSelectAll(), QStringLiteral("Cmd+A"));
    Add<DesktopMenuItem>(menu, QStringLiteral("UntitledSeparator"), separator);
    Add<DesktopMenuItem>(menu, QStringLiteral("EditFind"), LocalizedMenu::kFind(), QStringLiteral("Cmd+F"));
    Add<DesktopMenuItem>(menu, QStringLiteral("EditCheckNameTable"), LocalizedMenu::kCheckNameTable(), QStringLiteral("Cmd+K"));
}

void MainMenuBar::Untitled2()
{
    const QString menu = QStringLiteral("WindowMenu");
    const QString separator = QStringLiteral("-");
    AddMenu(menu, LocalizedMenu::kWindow());
    // FindItem returns the first match, so each separator needs its own name.
    Add<DesktopMenuItem>(menu, QStringLiteral("UntitledSeparator2"), separator);
    Add<MenuItemMinimize>(menu, QStringLiteral("WindowMinimize"), LocalizedMenu::kMinimize(), QStringLiteral("Cmd+M"));
    Add<MenuItemZoom>(menu, QStringLiteral("WindowZoom"), LocalizedMenu::kZoom());
    Add<DesktopMenuItem>(menu, QStringLiteral("UntitledSeparator4"), separator);
    Add<DesktopMenuItem>(menu, QStringLiteral("WindowAdjustPosition"), LocalizedMenu::kAdjustPosition());
    Add<DesktopMenuItem>(menu, QStringLiteral("WindowSeparator1"), separator);
    Add<MenuItemBringAllToFront>(menu, QStringLiteral("WindowBringAlltoFront"), LocalizedMenu::kBringAllToFront());
    Add<DesktopMenuItem>(menu, QStringLiteral("UntitledSeparator0"), separator);
    Add<DesktopMenuItem>(menu, QStringLiteral("UntitledSeparator1"), separator);
}

// Without an application menu, as on Linux desktops, About is looked for in
// Help; start-up gives it its text.
void MainMenuBar::Untitled3()
{
    const QString menu = QStringLiteral("HelpMenu");
    AddMenu(menu, LocalizedMenu::kHelp());
    Add<DesktopApplicationMenuItem>(menu, QStringLiteral("AppAbout"), QStringLiteral("About"));
    // AboutRole replaces the role the constructor set, so platforms with an application menu place
    // it as the About item.
    FindItem(QStringLiteral("AppAbout"))->setMenuRole(QAction::AboutRole);
}

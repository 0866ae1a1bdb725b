/*
 * Looks up a menu's children by the title they show, which is each action's text with its first
 * ampersand removed.
 */
#include "NativeMenu.h"

#include "menus/DesktopMenuItem.h"
#include "menus/NativeMenuItem.h"

#include <QAction>

NativeMenu::NativeMenu(QWidget *menuWidget)
    : mWidget(menuWidget)
{
}

NativeMenuItem NativeMenu::itemWithTitle(const QString &title) const
{
    if (!mWidget)
        return NativeMenuItem();
    const QList<QAction *> actions = mWidget->actions();
    // Titles are compared after that removal, so "Undo" finds an action whose text is "&Undo". The
    // first match in the widget's action order wins.
    for (QAction *action : actions) {
        if (TitleOf(action) == title)
            return NativeMenuItem(action);
    }
    return NativeMenuItem();
}

QString NativeMenu::TitleOf(const QAction *action)
{
    return action ? RemoveFirstAmpersand(DesktopMenuItem::TextOf(action)) : QString();
}

QString NativeMenu::RemoveFirstAmpersand(const QString &text)
{
    QString title = text;
    const qsizetype at = title.indexOf(QLatin1Char('&'));
    if (at >= 0)
        title.remove(at, 1);
    return title;
}

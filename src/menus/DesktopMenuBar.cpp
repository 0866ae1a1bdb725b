// SPDX-License-Identifier: Apache-2.0
#include "DesktopMenuBar.h"

#include "menus/DesktopMenuItem.h"
#include "menus/MenuHandlers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>

namespace {

QPointer<QMenuBar> &ApplicationMenuBarPointer()
{
    static QPointer<QMenuBar> menuBar;
    return menuBar;
}

void CollectItems(const QList<QAction *> &actions, QList<QAction *> &items)
{
    for (QAction *action : actions) {
        items.append(action);
        if (QMenu *menu = action->menu())
            CollectItems(menu->actions(), items);
    }
}

} // namespace

DesktopMenuBar::DesktopMenuBar(QWidget *parent)
    : QMenuBar(parent)
{
    connect(qApp, &QApplication::focusChanged, this, &DesktopMenuBar::Refresh);
    qApp->installEventFilter(this);
}

DesktopMenuBar::~DesktopMenuBar()
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

QMenuBar *DesktopMenuBar::ApplicationMenuBar()
{
    return ApplicationMenuBarPointer();
}

void DesktopMenuBar::SetApplicationMenuBar(QMenuBar *menuBar)
{
    ApplicationMenuBarPointer() = menuBar;
}

QAction *DesktopMenuBar::FindItem(const QString &name) const
{
    const QList<QAction *> items = AllItems();
    for (QAction *item : items) {
        if (item->objectName() == name)
            return item;
    }
    return nullptr;
}

QList<QAction *> DesktopMenuBar::AllItems() const
{
    QList<QAction *> items;
    CollectItems(actions(), items);
    return items;
}

QMenu *DesktopMenuBar::AddMenu(const QString &name, const QString &text)
{
    auto *menu = new QMenu(text, this);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    addMenu(menu);
    connect(menu, &QMenu::aboutToShow, this, &DesktopMenuBar::Refresh);
    return menu;
}

void DesktopMenuBar::AddItem(const QString &menuName, QAction *item)
{
    const QList<QAction *> menus = actions();
    for (QAction *menuAction : menus) {
        if (menuAction->objectName() == menuName && menuAction->menu()) {
            item->setParent(menuAction->menu());
            menuAction->menu()->addAction(item);
            return;
        }
    }
}

void DesktopMenuBar::Refresh()
{
    // An item's reaction may move the focus, which asks for another refresh.
    if (mRefreshing)
        return;
    mRefreshing = true;
    const QList<QAction *> items = AllItems();
    QList<DesktopMenuItem *> desktopItems;
    for (QAction *action : items) {
        auto *item = qobject_cast<DesktopMenuItem *>(action);
        if (!item || item->isSeparator())
            continue;
        desktopItems.append(item);
        if (item->AutoEnabled())
            item->setEnabled(MenuHandlers::HandlerInReach(item->Name()) || item->CanDoDefaultAction());
    }
    for (DesktopMenuItem *item : std::as_const(desktopItems))
        item->MenuBarSelected();
    mRefreshing = false;
    Q_EMIT MenuBarSelected();
}

bool DesktopMenuBar::HasShortcut(const QKeySequence &keys) const
{
    const QList<QAction *> items = AllItems();
    for (const QAction *item : items) {
        if (!item->shortcut().isEmpty() && item->shortcut() == keys)
            return true;
    }
    return false;
}

bool DesktopMenuBar::OpenFirstMenu()
{
    // Only a bar drawn in its own, active window: a global menu bar is the
    // desktop's to open, and a dialog keeps its keys.
    if (!isVisible() || window() != QApplication::activeWindow()
        || QApplication::activePopupWidget())
        return false;
    // As Alt, then Down, would: the bar takes the keys and gives them back
    // to the widget that had them once its menus close, and the items act
    // on that widget meanwhile.
    QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : window();
    QKeyEvent altDown(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
    QApplication::sendEvent(focus, &altDown);
    QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QApplication::sendEvent(focus, &altUp);
    if (hasFocus() && activeAction()) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(this, &down);
        return true;
    }
    // A style without Alt navigation: the first menu opens all the same.
    const QList<QAction *> menus = actions();
    for (QAction *menu : menus) {
        if (menu->isVisible() && menu->isEnabled() && menu->menu()) {
            setActiveAction(menu);
            return true;
        }
    }
    return false;
}

bool DesktopMenuBar::eventFilter(QObject *watched, QEvent *event)
{
    // F10 opens the first menu, as in the desktop's own applications; a
    // keyboard user reaches the menus without Alt and a mnemonic.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        const auto *keyEvent = static_cast<QKeyEvent *>(event);
        if (keyEvent->key() == Qt::Key_F10 && !(keyEvent->modifiers() & ~Qt::KeypadModifier)
            && OpenFirstMenu())
            return true;
    }
    // Shortcuts are matched right after this event, so a key equivalent never
    // acts on the enabled state of the last time a menu was opened.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *keyEvent = static_cast<QKeyEvent *>(event);
        if (HasShortcut(QKeySequence(keyEvent->keyCombination())))
            Refresh();
    }
    return QMenuBar::eventFilter(watched, event);
}

// SPDX-License-Identifier: Apache-2.0
#include "DesktopMenuBar.h"

#include "menus/DesktopMenuItem.h"
#include "menus/MenuHandlers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>

#include <algorithm>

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
    connect(menu, &QMenu::aboutToHide, this, [this] {
        QMetaObject::invokeMethod(this, &DesktopMenuBar::GiveKeysBack, Qt::QueuedConnection);
    });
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
    if (!isVisible() || window() != QApplication::activeWindow() || QApplication::activePopupWidget())
        return false;
    const QList<QAction *> menus = actions();
    const auto first = std::find_if(menus.cbegin(), menus.cend(), [](const QAction *menu) {
        return menu->isVisible() && menu->isEnabled() && menu->menu();
    });
    if (first == menus.cend())
        return false;
    // As Alt does: the bar takes the keys, so that the items act on the
    // widget that had them, which gets them back once the menus close.
    mKeysBefore = QApplication::focusWidget();
    setFocus(Qt::MenuBarFocusReason);
    setActiveAction(*first);
    return true;
}

void DesktopMenuBar::GiveKeysBack()
{
    // Moving from one menu to the next opens another at once; an item that
    // took the keys elsewhere (Find) keeps them there.
    const QWidget *focus = QApplication::focusWidget();
    if (QApplication::activePopupWidget() || (focus && focus != this))
        return;
    setActiveAction(nullptr);
    if (mKeysBefore)
        mKeysBefore->setFocus(Qt::MenuBarFocusReason);
    mKeysBefore = nullptr;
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

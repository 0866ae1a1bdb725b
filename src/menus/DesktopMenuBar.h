// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QMenuBar>
#include <QPointer>

class QMenu;

// A menu bar whose items are found by name and that refreshes their enabled
// state before the user can act on them: whenever one of its menus is about
// to show, whenever the focus widget changes, and before one of its
// shortcuts is matched. A refresh enables the auto-enabled items, lets every
// item of the tree react, then raises MenuBarSelected. F10 opens its first
// menu.
class DesktopMenuBar : public QMenuBar
{
    Q_OBJECT
public:
    explicit DesktopMenuBar(QWidget *parent = nullptr);
    ~DesktopMenuBar() override;

    // The menu bar the application shows; null until one is set.
    static QMenuBar *ApplicationMenuBar();
    static void SetApplicationMenuBar(QMenuBar *menuBar);

    // Any item, separator or menu of the tree by its name; a menu is found as
    // its QMenu's menuAction. Null when no item has the name.
    QAction *FindItem(const QString &name) const;

    // Every action of the tree, depth first in menu order.
    QList<QAction *> AllItems() const;

    // Adds a menu at the end of the bar; its menuAction carries the name.
    QMenu *AddMenu(const QString &name, const QString &text);
    // Adds the item at the end of the menu of that name among the bar's menus.
    void AddItem(const QString &menuName, QAction *item);

    void Refresh();

Q_SIGNALS:
    void MenuBarSelected();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool HasShortcut(const QKeySequence &keys) const;
    // Opens the bar's first menu from the keyboard; false when the bar is
    // not the one to answer (hidden, global, or its window not active).
    bool OpenFirstMenu();
    void GiveKeysBack();

    bool mRefreshing = false;
    // The widget that had the keys before F10 gave them to the bar.
    QPointer<QWidget> mKeysBefore;
};

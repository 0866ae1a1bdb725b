#pragma once

#include <QByteArray>
#include <QPointer>
#include <QString>

#include "menus/NativeMenu.h"

class QAction;

// The native side of a menu item: a light view over the QAction that shows
// it. Target, action (a selector such as "undo:") and tag are kept on the
// action itself, so every view of the same action sees them, and an action
// that carries a selector sends it when it is triggered directly. A null
// view ignores every setter and answers null, empty or 0.
class NativeMenuItem
{
public:
    explicit NativeMenuItem(QAction *action = nullptr);

    bool isNull() const { return mAction.isNull(); }
    QAction *qaction() const { return mAction; }

    QString title() const;
    NativeMenu submenu() const;

    void setTarget(QObject *target);
    QObject *target() const;
    void setAction(const QByteArray &selector);
    QByteArray action() const;
    void setTag(qint64 tag);
    qint64 tag() const;

    bool operator==(const NativeMenuItem &other) const { return mAction == other.mAction; }

private:
    QPointer<QAction> mAction;
};

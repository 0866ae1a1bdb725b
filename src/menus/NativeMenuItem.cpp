/*
 * Reads and writes an item's target, selector and tag through the NativeItemBinding child of its
 * QAction, so every view over one action shares them.
 */
#include "NativeMenuItem.h"

#include "menus/NativeItemBinding.h"

#include <QAction>
#include <QMenu>

NativeMenuItem::NativeMenuItem(QAction *action)
    : mAction(action)
{
}

QString NativeMenuItem::title() const
{
    return NativeMenu::TitleOf(mAction);
}

NativeMenu NativeMenuItem::submenu() const
{
    return NativeMenu(mAction ? mAction->menu() : nullptr);
}

void NativeMenuItem::setTarget(QObject *target)
{
    // Setters create the binding on first use. A null view, including one whose action has since
    // been deleted, sets nothing.
    if (mAction)
        NativeItemBinding::Of(mAction, true)->SetTarget(target);
}

QObject *NativeMenuItem::target() const
{
    // Getters never create a binding, so an action that was never given a value answers null,
    // empty or 0.
    const NativeItemBinding *binding = NativeItemBinding::Of(mAction, false);
    return binding ? binding->Target() : nullptr;
}

void NativeMenuItem::setAction(const QByteArray &selector)
{
    if (mAction)
        NativeItemBinding::Of(mAction, true)->SetSelector(selector);
}

QByteArray NativeMenuItem::action() const
{
    const NativeItemBinding *binding = NativeItemBinding::Of(mAction, false);
    return binding ? binding->Selector() : QByteArray();
}

void NativeMenuItem::setTag(qint64 tag)
{
    if (mAction)
        NativeItemBinding::Of(mAction, true)->SetTag(tag);
}

qint64 NativeMenuItem::tag() const
{
    const NativeItemBinding *binding = NativeItemBinding::Of(mAction, false);
    return binding ? binding->Tag() : 0;
}

/*
 * Keeps a menu item's target, selector and tag on a child object of its QAction, where Of finds it
 * again, and sends the selector through the shared application object each time the action is
 * triggered.
 */
#include "NativeItemBinding.h"

#include "menus/NativeApplication.h"

#include <QAction>

NativeItemBinding *NativeItemBinding::Of(QAction *action, bool create)
{
    if (!action)
        return nullptr;
    // Only direct children are searched, so a binding that belongs to some other object below the
    // action is never taken for this action's.
    auto *binding = action->findChild<NativeItemBinding *>(QString(), Qt::FindDirectChildrenOnly);
    if (!binding && create)
        binding = new NativeItemBinding(action);
    return binding;
}

NativeItemBinding::NativeItemBinding(QAction *action)
    : QObject(action)
    , mAction(action)
{
    connect(action, &QAction::triggered, this, &NativeItemBinding::Triggered);
}

void NativeItemBinding::Triggered()
{
    // An item without a selector is left to the menu bar's own dispatch.
    if (!mSelector.isEmpty())
        NativeApplication::sharedApplication()->sendAction(mSelector, mTarget, mAction);
}

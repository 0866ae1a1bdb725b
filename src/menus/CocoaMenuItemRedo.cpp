// SPDX-License-Identifier: Apache-2.0
#include "CocoaMenuItemRedo.h"

#include "menus/ResponderChain.h"

#include <QUndoStack>

// The action this item stands for, as a selector name.
QString CocoaMenuItemRedo::Event_ActionSelectorName() const
{
    return QStringLiteral("redo:");
}

void CocoaMenuItemRedo::Event_EnableMenu(QObject *receiver)
{
    // A null receiver, no undoManager, a null manager or nothing to redo each leave the item
    // disabled.
    if (receiver && ResponderChain::RespondsToSelector(receiver, QByteArrayLiteral("undoManager"))) {
        const QUndoStack *manager = ResponderChain::UndoManager(receiver);
        setEnabled(manager && manager->canRedo());
    } else {
        setEnabled(false);
    }
}

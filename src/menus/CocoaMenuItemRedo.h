// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "menus/CocoaMenuItem.h"

// Redoes in the focused widget; enabled only while the receiver's undo manager can redo.
class CocoaMenuItemRedo : public CocoaMenuItem
{
    Q_OBJECT
public:
    using CocoaMenuItem::CocoaMenuItem;

protected:
    QString Event_ActionSelectorName() const override;
    void Event_EnableMenu(QObject *receiver) override;
};

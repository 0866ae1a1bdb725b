// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "menus/CocoaMenuItem.h"

// Undoes in the focused widget; enabled as its validation decides.
class CocoaMenuItemUndo : public CocoaMenuItem
{
    Q_OBJECT
public:
    using CocoaMenuItem::CocoaMenuItem;

protected:
    QString Event_ActionSelectorName() const override;
};

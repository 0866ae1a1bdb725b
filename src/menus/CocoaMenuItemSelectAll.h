// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "menus/CocoaMenuItem.h"

// Selects everything in the focused widget.
class CocoaMenuItemSelectAll : public CocoaMenuItem
{
    Q_OBJECT
public:
    using CocoaMenuItem::CocoaMenuItem;

protected:
    QString Event_ActionSelectorName() const override;
};

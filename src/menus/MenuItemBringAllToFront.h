// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "menus/CocoaMenuItem.h"

// Raises all windows of the application.
class MenuItemBringAllToFront : public CocoaMenuItem
{
    Q_OBJECT
public:
    using CocoaMenuItem::CocoaMenuItem;

protected:
    QString Event_ActionSelectorName() const override;
};

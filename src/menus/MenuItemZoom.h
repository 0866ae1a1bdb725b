// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "menus/CocoaMenuItem.h"

// Maximizes the window in front, or restores it.
class MenuItemZoom : public CocoaMenuItem
{
    Q_OBJECT
public:
    using CocoaMenuItem::CocoaMenuItem;

protected:
    QString Event_ActionSelectorName() const override;
};

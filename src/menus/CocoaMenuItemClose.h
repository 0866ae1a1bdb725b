// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "menus/CocoaMenuItem.h"

// Closes the window in front.
class CocoaMenuItemClose : public CocoaMenuItem
{
    Q_OBJECT
public:
    using CocoaMenuItem::CocoaMenuItem;

protected:
    QString Event_ActionSelectorName() const override;
};

// SPDX-License-Identifier: Apache-2.0
#include "CocoaMenuItemUndo.h"

// No Event_EnableMenu override here, so enabling follows the base class.
QString CocoaMenuItemUndo::Event_ActionSelectorName() const
{
    return QStringLiteral("undo:");
}

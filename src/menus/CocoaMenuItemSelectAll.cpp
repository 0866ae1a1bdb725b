// SPDX-License-Identifier: Apache-2.0
#include "CocoaMenuItemSelectAll.h"

// The action selector for Select All, with its trailing colon.
QString CocoaMenuItemSelectAll::Event_ActionSelectorName() const
{
    return QStringLiteral("selectAll:");
}

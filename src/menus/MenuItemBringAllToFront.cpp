// SPDX-License-Identifier: Apache-2.0
#include "MenuItemBringAllToFront.h"

QString MenuItemBringAllToFront::Event_ActionSelectorName() const
{
    return QStringLiteral("arrangeInFront:");
}

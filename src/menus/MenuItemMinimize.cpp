// SPDX-License-Identifier: Apache-2.0
#include "MenuItemMinimize.h"

QString MenuItemMinimize::Event_ActionSelectorName() const
{
    return QStringLiteral("performMiniaturize:");
}

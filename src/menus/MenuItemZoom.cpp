// SPDX-License-Identifier: Apache-2.0
#include "MenuItemZoom.h"

QString MenuItemZoom::Event_ActionSelectorName() const
{
    return QStringLiteral("performZoom:");
}

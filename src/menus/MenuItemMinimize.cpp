#include "MenuItemMinimize.h"

QString MenuItemMinimize::Event_ActionSelectorName() const
{
    return QStringLiteral("performMiniaturize:");
}

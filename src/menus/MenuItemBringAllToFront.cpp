#include "MenuItemBringAllToFront.h"

QString MenuItemBringAllToFront::Event_ActionSelectorName() const
{
    return QStringLiteral("arrangeInFront:");
}

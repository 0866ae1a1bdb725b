#include "MenuItemZoom.h"

QString MenuItemZoom::Event_ActionSelectorName() const
{
    return QStringLiteral("performZoom:");
}

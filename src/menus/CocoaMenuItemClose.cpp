#include "CocoaMenuItemClose.h"

QString CocoaMenuItemClose::Event_ActionSelectorName() const
{
    return QStringLiteral("performClose:");
}

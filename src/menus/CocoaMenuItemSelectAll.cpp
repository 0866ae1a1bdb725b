#include "CocoaMenuItemSelectAll.h"

QString CocoaMenuItemSelectAll::Event_ActionSelectorName() const
{
    return QStringLiteral("selectAll:");
}

#include "CocoaMenuItemUndo.h"

QString CocoaMenuItemUndo::Event_ActionSelectorName() const
{
    return QStringLiteral("undo:");
}

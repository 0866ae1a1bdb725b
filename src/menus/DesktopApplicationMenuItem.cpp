#include "DesktopApplicationMenuItem.h"

DesktopApplicationMenuItem::DesktopApplicationMenuItem(QObject *parent)
    : DesktopMenuItem(parent)
{
    setMenuRole(QAction::ApplicationSpecificRole);
}

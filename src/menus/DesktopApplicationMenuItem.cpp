// SPDX-License-Identifier: Apache-2.0
#include "DesktopApplicationMenuItem.h"

DesktopApplicationMenuItem::DesktopApplicationMenuItem(QObject *parent)
    : DesktopMenuItem(parent)
{
    // Replaces the NoRole that DesktopMenuItem's constructor, which runs first, set.
    setMenuRole(QAction::ApplicationSpecificRole);
}

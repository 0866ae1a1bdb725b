// SPDX-License-Identifier: Apache-2.0
#include "CocoaMenuItemClose.h"

QString CocoaMenuItemClose::Event_ActionSelectorName() const
{
    // Sent to the front window through the target or responder chain.
    return QStringLiteral("performClose:");
}

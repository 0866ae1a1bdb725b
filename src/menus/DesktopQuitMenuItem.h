// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "menus/DesktopMenuItem.h"

// The Quit item. Quitting closes the windows first, so that each runs its
// closing; a window that refuses to close cancels the quit.
class DesktopQuitMenuItem : public DesktopMenuItem
{
    Q_OBJECT
public:
    explicit DesktopQuitMenuItem(QObject *parent = nullptr);

    bool DefaultAction() override;
    bool CanDoDefaultAction() const override;
};

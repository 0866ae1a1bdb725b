// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "menus/DesktopMenuItem.h"

// An item that belongs to the application rather than to the menu it sits
// in. Platforms with an application menu move it there; on Linux it stays
// where it was added.
class DesktopApplicationMenuItem : public DesktopMenuItem
{
    Q_OBJECT
public:
    explicit DesktopApplicationMenuItem(QObject *parent = nullptr);
};

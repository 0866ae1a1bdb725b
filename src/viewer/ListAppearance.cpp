// SPDX-License-Identifier: Apache-2.0
#include "viewer/ListAppearance.h"

#include "viewer/ListPaintRules.h"

#include <QGuiApplication>
#include <QPalette>

namespace ListAppearance {

bool IsDarkMode()
{
    // Qt 6.4 has no colour-scheme query; the window colour of the palette the
    // platform theme installed tells light from dark.
    const QColor window = QGuiApplication::palette().color(QPalette::Window);
    return ListPaintRules::IsDarkColor(window.rgb());
}

} // namespace ListAppearance

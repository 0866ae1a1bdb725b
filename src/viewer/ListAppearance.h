// SPDX-License-Identifier: Apache-2.0
#pragma once

// The appearance the record list paints for.
namespace ListAppearance {

// Whether the application's palette is a dark one now. Asked at every paint,
// so a switch of palette shows at the next repaint without any notification.
bool IsDarkMode();

} // namespace ListAppearance

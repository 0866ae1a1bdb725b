// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QtGlobal>

class QMenu;
class QScreen;
class QWidget;

// Keeps windows usable on the screens that are present.
namespace WindowEx {

// The screen holding the largest part of the window's frame; the primary
// screen when the frame is on none (its monitor was unplugged). Null only
// when there is no screen at all.
QScreen *GetWindowScreen(QWidget *window);

// Moves, and where it must shrinks, the window so that its frame lies inside
// the available area of its screen; a resizeable window first gets at least
// its minimum size. A window already inside is not touched.
void AdjustWindow(QWidget *window);

// Sets the frame, title bar included, to this rectangle in one step.
void SetWindowBounds(QWidget *window, qint64 left, qint64 top, qint64 width, qint64 height);

// Linux desktops do not group an application's windows into tabs on their
// own, so there is nothing to switch off.
void DisableAutoTabbing();

// Makes this menu, the menu bar's Window menu, list the application's
// windows. The application hands it over: placement knows no menu bar.
void AddWindowsMenu(QMenu *windowMenu);

} // namespace WindowEx

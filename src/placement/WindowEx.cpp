// SPDX-License-Identifier: Apache-2.0
#include "WindowEx.h"

#include "placement/DeferredFit.h"
#include "placement/FrameFitter.h"
#include "placement/ScreenChooser.h"
#include "placement/WidgetFrame.h"
#include "placement/WindowsMenuList.h"

#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace WindowEx {

QScreen *GetWindowScreen(QWidget *window)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    QList<QRect> areas;
    // The geometries keep the order of screens, so the index LargestOverlap returns points at the
    // same QScreen; whole geometries are compared, not available areas.
    areas.reserve(screens.size());
    for (const QScreen *screen : screens)
        areas.append(screen->geometry());
    const int index = ScreenChooser::LargestOverlap(QRectF(window->frameGeometry()), areas);
    return index >= 0 ? screens.at(index) : QGuiApplication::primaryScreen();
}

void AdjustWindow(QWidget *window)
{
    if (!window)
        return;
    QScreen *screen = GetWindowScreen(window);
    if (!screen)
        return;

    // Equal minimum and maximum sizes mean a fixed-size window, which is never resized here; the
    // height check sees the width the first resize set.
    const bool resizeable = window->minimumSize() != window->maximumSize();
    if (resizeable) {
        if (window->width() < window->minimumWidth())
            window->resize(window->minimumWidth(), window->height());
        if (window->height() < window->minimumHeight())
            window->resize(window->width(), window->minimumHeight());
    }

    WidgetFrame frame(window);
    FrameFitter::Fit(screen->availableGeometry(), frame);

    // Before the window is mapped its frame lacks the decorations, so the fit runs again on
    // exposure; Arm ignores a window that already has one pending.
    if (window->isWindow() && !window->testAttribute(Qt::WA_Mapped))
        DeferredFit::Arm(window);
}

void SetWindowBounds(QWidget *window, qint64 left, qint64 top, qint64 width, qint64 height)
{
    // Qt places and sizes a window by its content; the frame around it is
    // whatever the window manager last reported for this window.
    const QRect content = window->geometry();
    const QRect outer = window->frameGeometry();
    // Example: content at (108,130) inside a frame at (100,100) with right and bottom margins of 8
    // turns bounds (0,0,800,600) into setGeometry(8,30,784,562).
    const int marginLeft = content.left() - outer.left();
    const int marginTop = content.top() - outer.top();
    const int marginRight = outer.right() - content.right();
    const int marginBottom = outer.bottom() - content.bottom();

    // Keeps qint64 arithmetic from overflowing int; negative sizes were already raised to 0.
    const auto clampToInt = [](qint64 value) {
        return int(std::clamp<qint64>(value, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    };
    window->setGeometry(clampToInt(left + marginLeft), clampToInt(top + marginTop),
                        clampToInt(qMax<qint64>(0, width - marginLeft - marginRight)),
                        clampToInt(qMax<qint64>(0, height - marginTop - marginBottom)));
}

void DisableAutoTabbing()
{
}

void AddWindowsMenu(QMenu *windowMenu)
{
    WindowsMenuList::Attach(windowMenu);
}

} // namespace WindowEx

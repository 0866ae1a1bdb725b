// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QList>
#include <QRect>
#include <QRectF>

// Which screen a window is on, for screens that do not say so themselves:
// the one whose geometry holds the largest part of the window's frame.
class ScreenChooser
{
public:
    // Index into screens, or -1 when the frame meets none of them (a window
    // saved on a monitor that has since been unplugged). Ties go to the
    // earlier screen, so the primary wins when it is listed first.
    static int LargestOverlap(const QRectF &frame, const QList<QRect> &screens);
};

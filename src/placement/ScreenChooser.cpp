// SPDX-License-Identifier: Apache-2.0
#include "ScreenChooser.h"

// The strict comparison keeps the earlier screen on a tie and leaves -1 when every overlap has
// zero area, for example a frame that only touches a screen's edge.
int ScreenChooser::LargestOverlap(const QRectF &frame, const QList<QRect> &screens)
{
    int best = -1;
    double bestArea = 0.0;
    for (int i = 0; i < screens.size(); ++i) {
        const QRectF common = frame.intersected(QRectF(screens.at(i)));
        const double area = common.width() * common.height();
        if (area > bestArea) {
            bestArea = area;
            best = i;
        }
    }
    return best;
}

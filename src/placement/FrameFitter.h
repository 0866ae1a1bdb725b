// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QRect>

class FrameTarget;

// Brings a window's frame inside the available area of a screen: top edge,
// left edge, right edge, bottom edge, in that order, moving first and
// shrinking only what cannot fit. A frame that already lies inside is not
// touched at all, fractional coordinates included.
class FrameFitter
{
public:
    // available: the area windows may use, as left, top, width and height
    // (its right edge is left + width, not QRect::right()).
    static void Fit(const QRect &available, FrameTarget &window);
};

// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QRect>
#include <QSize>

// Where a window that works on another one goes (the list of a font's
// problems, which selects records in the window's list): beside that window,
// so that what it selects stays in sight. All rectangles are frames.
class CompanionPlacer
{
public:
    // available: the area windows may use; owner: the frame of the window
    // worked on; wanted: the companion's usual size; smallest: the least it
    // still works at.
    //
    // In the first free strip that holds it whole (below, right, left,
    // above), the companion keeps its size, lined up with the owner. Else it
    // shrinks into the strip where it keeps the most room, down to smallest.
    // Where no strip is wide enough even for that, it takes its smallest
    // depth against the edge of the area where it hides the least of the
    // owner, keeping its length along that edge.
    static QRect Place(const QRect &available, const QRect &owner, const QSize &wanted, const QSize &smallest);
};

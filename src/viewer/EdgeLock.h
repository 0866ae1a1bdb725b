// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QRect>
#include <QSize>
#include <Qt>

// Where a control goes when its container is resized: it keeps its distance
// to every locked edge of the container as it was in the design. Locking two
// opposite edges stretches the control; locking only the far edge moves it;
// locking neither keeps it where it was designed, like locking the near edge.
class EdgeLock
{
public:
    EdgeLock() = default;
    EdgeLock(const QRect &design, const QSize &designArea, Qt::Edges locks);

    QRect GeometryIn(const QSize &area) const;

    QRect design() const { return mDesign; }
    Qt::Edges locks() const { return mLocks; }

private:
    QRect mDesign;
    QSize mDesignArea;
    Qt::Edges mLocks;
};

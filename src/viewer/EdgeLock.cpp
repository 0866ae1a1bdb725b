// SPDX-License-Identifier: Apache-2.0
#include "EdgeLock.h"

namespace {

// One axis: the control's start and length in an area of the given length.
struct Span
{
    int start;
    int length;
};

Span Place(int start, int length, int designArea, int area, bool nearLocked, bool farLocked)
{
    // Distances are kept in integers so a resize by n moves or stretches by
    // exactly n, never by a rounded share of it.
    const int farDistance = designArea - (start + length);
    if (nearLocked && farLocked)
        return {start, area - farDistance - start};
    if (farLocked)
        return {area - farDistance - length, length};
    return {start, length};
}

} // namespace

EdgeLock::EdgeLock(const QRect &design, const QSize &designArea, Qt::Edges locks)
    : mDesign(design)
    , mDesignArea(designArea)
    , mLocks(locks)
{
}

QRect EdgeLock::GeometryIn(const QSize &area) const
{
    const Span h = Place(mDesign.x(), mDesign.width(), mDesignArea.width(), area.width(),
                         mLocks.testFlag(Qt::LeftEdge), mLocks.testFlag(Qt::RightEdge));
    const Span v = Place(mDesign.y(), mDesign.height(), mDesignArea.height(), area.height(),
                         mLocks.testFlag(Qt::TopEdge), mLocks.testFlag(Qt::BottomEdge));
    // A container squeezed below its design size must not give a control a
    // negative extent.
    return QRect(h.start, v.start, qMax(0, h.length), qMax(0, v.length));
}

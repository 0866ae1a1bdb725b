// SPDX-License-Identifier: Apache-2.0
#include "placement/CompanionPlacer.h"


#include <algorithm>

namespace {

enum class Side { Below, Right, Left, Above };

// The order sides are tried in: below and right are where a dialog beside a
// window is looked for first.
const Side kSides[] = {Side::Below, Side::Right, Side::Left, Side::Above};

// The part of the available area on that side of the owner; empty where the
// owner reaches the area's edge.
QRect Strip(const QRect &available, const QRect &owner, Side side)
{
    QRect strip = available;
    switch (side) {
    case Side::Below:
        strip.setTop(owner.bottom() + 1);
        break;
    case Side::Right:
        strip.setLeft(owner.right() + 1);
        break;
    case Side::Left:
        strip.setRight(owner.left() - 1);
        break;
    case Side::Above:
        strip.setBottom(owner.top() - 1);
        break;
    }
    return strip.intersected(available);
}

// A rectangle of that size inside the strip, against the owner and lined up
// with its left edge (below, above) or top edge (beside), moved along the
// strip as far as it must to stay inside.
QRect InStrip(const QRect &strip, const QRect &owner, Side side, const QSize &size)
{
    QRect box(QPoint(0, 0), size);
    const auto clamp = [](int wanted, int low, int high) { return std::max(low, std::min(wanted, high)); };
    switch (side) {
    case Side::Below:
        box.moveTopLeft(QPoint(clamp(owner.left(), strip.left(), strip.right() + 1 - size.width()), strip.top()));
        break;
    case Side::Above:
        box.moveBottomLeft(
            QPoint(clamp(owner.left(), strip.left(), strip.right() + 1 - size.width()), strip.bottom()));
        break;
    case Side::Right:
        box.moveTopLeft(QPoint(strip.left(), clamp(owner.top(), strip.top(), strip.bottom() + 1 - size.height())));
        break;
    case Side::Left:
        box.moveTopRight(
            QPoint(strip.right(), clamp(owner.top(), strip.top(), strip.bottom() + 1 - size.height())));
        break;
    }
    return box;
}

qint64 Area(const QRect &rect)
{
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

} // namespace

QRect CompanionPlacer::Place(const QRect &available, const QRect &owner, const QSize &wanted, const QSize &smallest)
{
    // Never larger than the area, nor the smallest larger than what is wanted.
    const QSize most = wanted.boundedTo(available.size());
    const QSize least = smallest.boundedTo(most);

    for (const Side side : kSides) {
        const QRect strip = Strip(available, owner, side);
        if (strip.width() >= most.width() && strip.height() >= most.height())
            return InStrip(strip, owner, side, most);
    }

    QRect best;
    for (const Side side : kSides) {
        const QRect strip = Strip(available, owner, side);
        if (strip.width() < least.width() || strip.height() < least.height())
            continue;
        const QRect box = InStrip(strip, owner, side, most.boundedTo(strip.size()));
        if (Area(box) > Area(best))
            best = box;
    }
    if (!best.isEmpty())
        return best;

    // Every strip is too narrow: the smallest depth, pushed against the edge
    // of the area on the side where it covers the least of the owner, and
    // along that edge as long as it likes.
    for (const Side side : kSides) {
        QRect strip = available;
        QSize size = least;
        switch (side) {
        case Side::Below:
            strip.setTop(available.bottom() + 1 - least.height());
            size.setWidth(most.width());
            break;
        case Side::Right:
            strip.setLeft(available.right() + 1 - least.width());
            size.setHeight(most.height());
            break;
        case Side::Left:
            strip.setRight(available.left() - 1 + least.width());
            size.setHeight(most.height());
            break;
        case Side::Above:
            strip.setBottom(available.top() - 1 + least.height());
            size.setWidth(most.width());
            break;
        }
        const QRect box = InStrip(strip, owner, side, size);
        if (best.isEmpty() || Area(box.intersected(owner)) < Area(best.intersected(owner)))
            best = box;
    }
    return best;
}

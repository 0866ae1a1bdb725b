// SPDX-License-Identifier: Apache-2.0
#include "FrameFitter.h"

#include "FrameTarget.h"

void FrameFitter::Fit(const QRect &available, FrameTarget &window)
{
    const qint64 aLeft = available.x();
    const qint64 aTop = available.y();
    const qint64 aWidth = available.width();
    const qint64 aHeight = available.height();
    const qint64 aRight = aLeft + aWidth;
    const qint64 aBottom = aTop + aHeight;

    // The integers the frame is set to: truncated toward zero once, then
    // carried from edge to edge so that each edge keeps what the one before
    // it decided.
    QRectF frame = window.Frame();
    qint64 L = static_cast<qint64>(frame.x());
    qint64 T = static_cast<qint64>(frame.y());
    qint64 W = static_cast<qint64>(frame.width());
    qint64 H = static_cast<qint64>(frame.height());

    // The comparisons stay in floating point: a frame at 100.7 is inside an
    // area that starts at 100 and must not be nudged by rounding.
    const auto right = [](const QRectF &r) { return r.x() + r.width(); };
    const auto bottom = [](const QRectF &r) { return r.y() + r.height(); };

    frame = window.Frame();
    if (frame.y() < double(aTop)) {
        T = aTop;
        if (bottom(frame) > double(aBottom))
            H = aHeight;
        window.SetBounds(L, T, W, H);
    }

    frame = window.Frame();
    if (frame.x() < double(aLeft)) {
        L = aLeft;
        if (right(frame) > double(aRight))
            W = aWidth;
        window.SetBounds(L, T, W, H);
    }

    frame = window.Frame();
    if (right(frame) > double(aRight)) {
        L = static_cast<qint64>(double(L) - (right(frame) - double(aRight)));
        if (L < aLeft) {
            L = aLeft;
            W = aWidth;
        }
        window.SetBounds(L, T, W, H);
    }

    frame = window.Frame();
    if (bottom(frame) > double(aBottom)) {
        T = static_cast<qint64>(double(T) - (bottom(frame) - double(aBottom)));
        if (T < aTop) {
            T = aTop;
            H = aHeight;
        }
        window.SetBounds(L, T, W, H);
    }
}

// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QRectF>
#include <QtGlobal>

// What the fitting rules need of a window: its outer frame, title bar
// included, and a way to set that frame in one step. A real window may refuse
// part of a frame it is given (its minimum or maximum size), which is why the
// rules read the frame again after every change instead of trusting their own
// arithmetic.
class FrameTarget
{
public:
    virtual ~FrameTarget() = default;

    virtual QRectF Frame() const = 0;
    virtual void SetBounds(qint64 left, qint64 top, qint64 width, qint64 height) = 0;
};

// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "placement/FrameTarget.h"

class QWidget;

// A top-level widget seen through its frame: what the user sees of the
// window, title bar and borders included, rather than Qt's content geometry.
class WidgetFrame : public FrameTarget
{
public:
    explicit WidgetFrame(QWidget *window);

    QRectF Frame() const override;
    void SetBounds(qint64 left, qint64 top, qint64 width, qint64 height) override;

private:
    QWidget *m_window;
};

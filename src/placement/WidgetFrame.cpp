// SPDX-License-Identifier: Apache-2.0
#include "WidgetFrame.h"

#include "placement/WindowEx.h"

#include <QWidget>

WidgetFrame::WidgetFrame(QWidget *window)
    : m_window(window)
{
}

QRectF WidgetFrame::Frame() const
{
    // frameGeometry includes the window manager's title bar and borders; as a QRectF it feeds the
    // fitter's floating-point comparisons.
    return QRectF(m_window->frameGeometry());
}

void WidgetFrame::SetBounds(qint64 left, qint64 top, qint64 width, qint64 height)
{
    // Goes through WindowEx so that converting frame to content happens in one place.
    WindowEx::SetWindowBounds(m_window, left, top, width, height);
}

// SPDX-License-Identifier: Apache-2.0
#include "DeferredFit.h"

#include "placement/WindowEx.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

void DeferredFit::Arm(QWidget *window)
{
    if (window->findChild<DeferredFit *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    new DeferredFit(window);
}

DeferredFit::DeferredFit(QWidget *window)
    : QObject(window), m_window(window)
{
    if (QWindow *handle = window->windowHandle())
        Watch(handle);
    else
        window->installEventFilter(this); // the handle comes with the first show
}

void DeferredFit::Watch(QWindow *handle)
{
    m_handle = handle;
    handle->installEventFilter(this);
}

bool DeferredFit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Show && !m_handle) {
        m_window->removeEventFilter(this);
        if (QWindow *handle = m_window->windowHandle())
            Watch(handle);
    } else if (watched == m_handle && event->type() == QEvent::Expose && m_handle->isExposed()) {
        m_handle->removeEventFilter(this);
        // After the exposure has been handled, when the window counts as
        // mapped and its frame is known.
        QTimer::singleShot(0, m_window, [window = m_window] { WindowEx::AdjustWindow(window); });
        deleteLater();
    }
    return QObject::eventFilter(watched, event);
}

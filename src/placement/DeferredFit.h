// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

// A window that is not on screen yet has no frame: the window manager adds
// the title bar and borders when it maps the window. A fit made before that
// sees only the content and may leave the title bar or the bottom edge off
// the screen, so the window is fitted once more as soon as it is exposed.
class DeferredFit : public QObject
{
    Q_OBJECT
public:
    // At most one pending fit per window; it goes away after it has run.
    static void Arm(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit DeferredFit(QWidget *window);
    void Watch(QWindow *handle);

    QPointer<QWidget> m_window;
    QPointer<QWindow> m_handle;
};

// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

// Stands for a window in the responder chain, right after the window's own
// widgets: it answers the window commands of the menus. There is one per
// window, made on demand and owned by the window.
class NativeWindow : public QObject
{
    Q_OBJECT
public:
    static NativeWindow *For(QWidget *window);

    QWidget *Window() const { return mWindow; }

    Q_INVOKABLE void performClose(QObject *sender);
    Q_INVOKABLE void performMiniaturize(QObject *sender);
    Q_INVOKABLE void performZoom(QObject *sender);
    // Zooming a window of fixed size does nothing, so its item is disabled.
    Q_INVOKABLE bool validateMenuItem(QObject *sender);

private:
    explicit NativeWindow(QWidget *window);

    QPointer<QWidget> mWindow;
};

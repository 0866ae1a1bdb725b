// SPDX-License-Identifier: Apache-2.0
#include "NativeWindow.h"

#include "menus/CocoaMenuItem.h"

NativeWindow *NativeWindow::For(QWidget *window)
{
    // Any widget maps to its top-level window. An existing direct-child NativeWindow is reused;
    // otherwise a new one is made, parented to the window so it dies with it.
    if (!window)
        return nullptr;
    window = window->window();
    auto *standIn = window->findChild<NativeWindow *>(QString(), Qt::FindDirectChildrenOnly);
    return standIn ? standIn : new NativeWindow(window);
}

NativeWindow::NativeWindow(QWidget *window)
    : QObject(window)
    , mWindow(window)
{
}

void NativeWindow::performClose(QObject *)
{
    if (mWindow)
        mWindow->close();
}

void NativeWindow::performMiniaturize(QObject *)
{
    if (mWindow)
        mWindow->showMinimized();
}

void NativeWindow::performZoom(QObject *)
{
    if (!mWindow)
        return;
    if (mWindow->isMaximized())
        mWindow->showNormal();
    else
        mWindow->showMaximized();
}

bool NativeWindow::validateMenuItem(QObject *sender)
{
    if (!mWindow)
        return false;
    // Only a CocoaMenuItem asking for performZoom: is checked against a fixed size (equal minimum
    // and maximum). Every other item is enabled while the window exists.
    const auto *item = qobject_cast<const CocoaMenuItem *>(sender);
    if (item && item->ActionSelector() == QByteArrayLiteral("performZoom:"))
        return mWindow->minimumSize() != mWindow->maximumSize();
    return true;
}

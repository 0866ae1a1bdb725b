// SPDX-License-Identifier: Apache-2.0
#include "NativeApplication.h"

#include "menus/DesktopMenuBar.h"
#include "menus/ResponderChain.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

NativeApplication *NativeApplication::sharedApplication()
{
    // The object is a child of the QCoreApplication, so it goes with it; the QPointer then turns
    // null and the next call makes a fresh one.
    static QPointer<NativeApplication> shared;
    if (!shared)
        shared = new NativeApplication;
    return shared;
}

NativeApplication::NativeApplication()
    : QObject(QCoreApplication::instance())
{
}

QMenuBar *NativeApplication::mainMenu() const
{
    // The bar registered through SetApplicationMenuBar; null before one is set.
    return DesktopMenuBar::ApplicationMenuBar();
}

QObject *NativeApplication::targetForAction(const QByteArray &selector, QObject *target, QObject *) const
{
    // An explicit target is used only if it answers the selector, with no fallback to the chain.
    if (target)
        return ResponderChain::RespondsToSelector(target, selector) ? target : nullptr;
    // Otherwise the first responder in the chain that answers the selector wins.
    const QList<QObject *> chain = ResponderChain::Chain();
    for (QObject *responder : chain) {
        if (ResponderChain::RespondsToSelector(responder, selector))
            return responder;
    }
    return nullptr;
}

bool NativeApplication::sendAction(const QByteArray &selector, QObject *target, QObject *sender)
{
    QObject *receiver = targetForAction(selector, target, sender);
    // False when no receiver answers or Perform reports failure.
    return receiver && ResponderChain::Perform(receiver, selector, sender);
}

void NativeApplication::arrangeInFront(QObject *)
{
    QWidget *active = QApplication::activeWindow();
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        // Hidden, minimized and popup windows are not raised, and the active window is raised
        // last.
        if (window->isVisible() && !window->isMinimized() && window->windowType() != Qt::Popup
            && window != active)
            window->raise();
    }
    // The window the user was working in stays in front of the others.
    if (active) {
        active->raise();
        active->activateWindow();
    }
}

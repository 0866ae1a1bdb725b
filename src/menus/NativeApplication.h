// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QByteArray>
#include <QObject>

class QMenuBar;

// The application object at the end of every responder chain: it finds the
// receiver of an action, sends actions, knows the main menu and answers
// "arrangeInFront:". There is one, owned by the QApplication.
class NativeApplication : public QObject
{
    Q_OBJECT
public:
    static NativeApplication *sharedApplication();

    // The menu tree the application shows: the application's menu bar.
    QMenuBar *mainMenu() const;

    // A target that responds to the selector answers itself (none when it
    // does not); with no target, the first object of the responder chain that
    // responds.
    QObject *targetForAction(const QByteArray &selector, QObject *target, QObject *sender) const;

    // True when an object received the action.
    bool sendAction(const QByteArray &selector, QObject *target, QObject *sender);

    Q_INVOKABLE void arrangeInFront(QObject *sender);

private:
    NativeApplication();
};

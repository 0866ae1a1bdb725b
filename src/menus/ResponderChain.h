// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QByteArray>
#include <QList>

class QObject;
class QUndoStack;
class QWidget;

// Action sending over Qt objects. A selector is an action name such as
// "selectAll:"; an object responds to it when its meta-object has an
// invokable method (slot or Q_INVOKABLE) named after the selector less its
// colon that takes no argument or one object pointer, the sender. So Qt's own
// widgets answer by their slots: a line edit "undo:", a table "selectAll:".
namespace ResponderChain {

// From the focused widget of the window the user works in (KeyWindow)
// through its parents to its window, then the object that stands for that
// window, then the application object. Popup menus are passed over: while a
// menu is open the chain is the one of the window behind it.
QList<QObject *> Chain();

// The window the user works in and its focused widget, seen through any
// open popup menu: while a menu of a window's menu bar is open, Qt may give
// the menu itself the focus and the activation.
QWidget *KeyWindow();
QWidget *FirstResponder();

bool RespondsToSelector(const QObject *object, const QByteArray &selector);

// Calls the method of the selector on the object with the sender; false when
// the object does not respond to it.
bool Perform(QObject *object, const QByteArray &selector, QObject *sender);

// Calls a validation method ("validateMenuItem:") that answers a bool; an
// object that does not respond, or whose method answers no bool, answers
// false.
bool Validate(QObject *object, const QByteArray &selector, QObject *sender);

// The object's "undoManager" answer, or null.
QUndoStack *UndoManager(QObject *object);

} // namespace ResponderChain

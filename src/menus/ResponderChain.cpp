// SPDX-License-Identifier: Apache-2.0
#include "ResponderChain.h"

#include "menus/DesktopMenuBar.h"
#include "menus/NativeApplication.h"
#include "menus/NativeWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMenu>
#include <QMetaMethod>
#include <QUndoStack>
#include <QWidget>

namespace ResponderChain {
namespace {

bool TakesObjectPointer(const QMetaMethod &method)
{
    return method.parameterCount() == 1
        && (method.parameterMetaType(0).flags() & QMetaType::PointerToQObject);
}

// The method that answers the selector; one that takes the sender wins over
// one that takes nothing, and a subclass's over its base class's.
QMetaMethod MethodFor(const QObject *object, const QByteArray &selector)
{
    if (!object || selector.isEmpty())
        return QMetaMethod();
    const QByteArray name = selector.endsWith(':') ? selector.chopped(1) : selector;
    if (name.isEmpty())
        return QMetaMethod();
    // Qt's item views keep their selectAll slot in every selection mode, but
    // one that selects a single item at most does nothing with it: it is no
    // receiver, so Select All is not offered where it would do nothing.
    if (name == "selectAll") {
        const auto *view = qobject_cast<const QAbstractItemView *>(object);
        if (view && (view->selectionMode() == QAbstractItemView::SingleSelection
                     || view->selectionMode() == QAbstractItemView::NoSelection))
            return QMetaMethod();
    }
    const QMetaObject *meta = object->metaObject();
    QMetaMethod withoutSender;
    for (int i = meta->methodCount() - 1; i >= 0; --i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() != QMetaMethod::Slot && method.methodType() != QMetaMethod::Method)
            continue;
        if (method.name() != name)
            continue;
        if (TakesObjectPointer(method))
            return method;
        if (method.parameterCount() == 0 && !withoutSender.isValid())
            withoutSender = method;
    }
    return withoutSender;
}

// Invokes the method with the sender where it takes one. A sender of another
// class than the parameter's is passed as null rather than as a wrong type.
bool Invoke(QObject *object, const QMetaMethod &method, QObject *sender,
            QGenericReturnArgument answer = QGenericReturnArgument())
{
    if (!method.isValid())
        return false;
    if (method.parameterCount() == 0)
        return method.invoke(object, Qt::DirectConnection, answer);
    const QMetaObject *wanted = method.parameterMetaType(0).metaObject();
    QObject *argument = (sender && wanted && sender->metaObject()->inherits(wanted)) ? sender : nullptr;
    const QByteArray typeName = method.parameterTypeName(0);
    return method.invoke(object, Qt::DirectConnection, answer,
                         QGenericArgument(typeName.constData(), &argument));
}

// The widget a popup menu was opened from: the menu bar or menu that shows
// its menu action, else its parent.
QWidget *OpenerOf(const QWidget *popup)
{
    if (const auto *menu = qobject_cast<const QMenu *>(popup)) {
        const QList<QObject *> owners = menu->menuAction()->associatedObjects();
        for (QObject *owner : owners) {
            auto *widget = qobject_cast<QWidget *>(owner);
            if (widget && widget != popup)
                return widget;
        }
    }
    return popup->parentWidget();
}

// A window closed a moment ago stays the active one, with the focus in it,
// until the window system activates another, which one without a window
// manager never does: a hidden window takes no command.
QWidget *ShownOrNull(QWidget *widget)
{
    return widget && widget->window()->isVisible() ? widget : nullptr;
}

QWidget *BehindPopups(QWidget *widget)
{
    // Bounded: a menu can be reached from itself through its own actions.
    for (int depth = 0; widget && widget->window()->windowType() == Qt::Popup; ++depth) {
        if (depth == 32)
            return nullptr;
        widget = OpenerOf(widget->window());
    }
    return widget ? widget->window() : nullptr;
}

} // namespace

QWidget *KeyWindow()
{
    QWidget *active = ShownOrNull(QApplication::activeWindow());
    if (active && active->windowType() != Qt::Popup)
        return active;
    if (QWidget *behind = BehindPopups(QApplication::activePopupWidget() ? QApplication::activePopupWidget() : active))
        return behind;
    QWidget *focus = ShownOrNull(QApplication::focusWidget());
    if (QWidget *behind = focus ? BehindPopups(focus) : nullptr)
        return behind;
    // Nothing is active (a session without a window manager does not
    // activate windows): the window that shows the application's menu bar.
    QMenuBar *menuBar = DesktopMenuBar::ApplicationMenuBar();
    if (menuBar && !menuBar->isWindow() && menuBar->window()->isVisible())
        return menuBar->window();
    return nullptr;
}

QWidget *FirstResponder()
{
    QWidget *focus = ShownOrNull(QApplication::focusWidget());
    if (focus && focus->window()->windowType() != Qt::Popup)
        return focus;
    QWidget *window = KeyWindow();
    if (!window)
        return nullptr;
    return window->focusWidget() ? window->focusWidget() : window;
}

QList<QObject *> Chain()
{
    QList<QObject *> chain;
    QWidget *window = nullptr;
    for (QWidget *widget = FirstResponder(); widget; widget = widget->parentWidget()) {
        chain.append(widget);
        if (widget->isWindow()) {
            window = widget;
            break;
        }
    }
    if (window)
        chain.append(NativeWindow::For(window));
    chain.append(NativeApplication::sharedApplication());
    return chain;
}

bool RespondsToSelector(const QObject *object, const QByteArray &selector)
{
    return MethodFor(object, selector).isValid();
}

bool Perform(QObject *object, const QByteArray &selector, QObject *sender)
{
    return Invoke(object, MethodFor(object, selector), sender);
}

bool Validate(QObject *object, const QByteArray &selector, QObject *sender)
{
    const QMetaMethod method = MethodFor(object, selector);
    if (method.returnMetaType() != QMetaType::fromType<bool>())
        return false;
    bool allowed = false;
    if (!Invoke(object, method, sender, QGenericReturnArgument(method.typeName(), &allowed)))
        return false;
    return allowed;
}

QUndoStack *UndoManager(QObject *object)
{
    const QMetaMethod method = MethodFor(object, QByteArrayLiteral("undoManager"));
    if (!(method.returnMetaType().flags() & QMetaType::PointerToQObject))
        return nullptr;
    QObject *manager = nullptr;
    if (!Invoke(object, method, nullptr, QGenericReturnArgument(method.typeName(), &manager)))
        return nullptr;
    return qobject_cast<QUndoStack *>(manager);
}

} // namespace ResponderChain

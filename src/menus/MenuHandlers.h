// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QString>
#include <functional>

class QObject;

// Menu handlers bound by item name. A scope is the application (qApp) or a
// window; choosing an item runs the handler bound in the active window and,
// when there is none or it answers false, the application's.
namespace MenuHandlers {

// Binds the handler in the scope, replacing one bound there before under the
// same name. The binding goes when the scope object goes.
void AddMenuHandler(QObject *scope, const QString &itemName, std::function<bool()> handler);

bool HasMenuHandler(const QObject *scope, const QString &itemName);

// Whether choosing the item now would reach a handler.
bool HandlerInReach(const QString &itemName);

// Runs the handlers in reach; true when one answered true.
bool Run(const QString &itemName);

} // namespace MenuHandlers

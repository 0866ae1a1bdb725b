// SPDX-License-Identifier: Apache-2.0
#include "MenuHandlers.h"

#include "menus/ResponderChain.h"

#include <QCoreApplication>
#include <QHash>
#include <QWidget>

namespace MenuHandlers {
namespace {

using Table = QHash<QString, std::function<bool()>>;

QHash<const QObject *, Table> &Scopes()
{
    // The handler tables are keyed by raw scope pointer. A scope's entry goes when its object is
    // destroyed, so a reused address never finds old handlers.
    static QHash<const QObject *, Table> scopes;
    return scopes;
}

// The scopes in the order they are asked: the active window, the application.
QList<const QObject *> ScopesInReach()
{
    QList<const QObject *> scopes;
    if (const QWidget *window = ResponderChain::KeyWindow())
        scopes.append(window);
    if (const QObject *application = QCoreApplication::instance())
        scopes.append(application);
    return scopes;
}

} // namespace

void AddMenuHandler(QObject *scope, const QString &itemName, std::function<bool()> handler)
{
    // A null scope or an empty function binds nothing.
    if (!scope || !handler)
        return;
    if (!Scopes().contains(scope)) {
        // Connected once per scope, on its first binding; the lambda uses the pointer only as a
        // key.
        QObject::connect(scope, &QObject::destroyed, [scope] { Scopes().remove(scope); });
    }
    // operator[] creates the scope's table on first use, and insert replaces a handler bound
    // before under that name.
    Scopes()[scope].insert(itemName, std::move(handler));
}

bool HasMenuHandler(const QObject *scope, const QString &itemName)
{
    const auto found = Scopes().constFind(scope);
    // constFind, unlike operator[], adds no empty table for an unknown scope.
    return found != Scopes().constEnd() && found->contains(itemName);
}

bool HandlerInReach(const QString &itemName)
{
    const QList<const QObject *> scopes = ScopesInReach();
    for (const QObject *scope : scopes) {
        if (HasMenuHandler(scope, itemName))
            return true;
    }
    return false;
}

bool Run(const QString &itemName)
{
    const QList<const QObject *> scopes = ScopesInReach();
    for (const QObject *scope : scopes) {
        if (!HasMenuHandler(scope, itemName))
            continue;
        // A copy: the handler may bind or unbind handlers while it runs.
        const std::function<bool()> handler = Scopes().value(scope).value(itemName);
        // A handler that answers false lets the next scope's handler try.
        if (handler())
            return true;
    }
    return false;
}

} // namespace MenuHandlers

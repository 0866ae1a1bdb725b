// SPDX-License-Identifier: Apache-2.0
#include "DesktopMenuItem.h"

#include "menus/MenuHandlers.h"
#include "menus/ResponderChain.h"
#include "menus/StandardEditActions.h"

DesktopMenuItem::DesktopMenuItem(QObject *parent)
    : QAction(parent)
{
    // No guessing from the text where an item belongs: the roles that matter
    // are set on purpose.
    setMenuRole(QAction::NoRole);
    // The one way in, whether the item was chosen in its menu or by its
    // shortcut.
    connect(this, &QAction::triggered, this, &DesktopMenuItem::Choose);
}

void DesktopMenuItem::SetText(const QString &text)
{
    const bool separator = text == QLatin1String("-");
    setSeparator(separator);
    setText(separator ? QString() : text);
}

QString DesktopMenuItem::TextOf(const QAction *action)
{
    if (!action)
        return QString();
    return action->isSeparator() ? QStringLiteral("-") : action->text();
}

void DesktopMenuItem::SetShortcut(const QString &words)
{
    mShortcut = words;
    setShortcut(KeySequenceFromWords(words));
    // The key equivalents act in every window of the application, as on a
    // desktop with one menu bar: Ctrl+W closes the About box or a record's
    // details, and Ctrl+Q quits from there too. A modal dialog still holds
    // them back.
    setShortcutContext(Qt::ApplicationShortcut);
}

QKeySequence DesktopMenuItem::KeySequenceFromWords(const QString &words)
{
    if (words.trimmed().isEmpty())
        return QKeySequence();
    QStringList parts = words.split(QLatin1Char('+'));
    for (QString &part : parts) {
        part = part.trimmed();
        if (part.compare(QLatin1String("Cmd"), Qt::CaseInsensitive) == 0)
            part = QStringLiteral("Ctrl");
        else if (part.compare(QLatin1String("Option"), Qt::CaseInsensitive) == 0)
            part = QStringLiteral("Alt");
        else if (part.compare(QLatin1String("Control"), Qt::CaseInsensitive) == 0)
            part = QStringLiteral("Meta");
    }
    return QKeySequence::fromString(parts.join(QLatin1Char('+')), QKeySequence::PortableText);
}

void DesktopMenuItem::MenuBarSelected()
{
}

bool DesktopMenuItem::MenuItemSelected()
{
    return false;
}

bool DesktopMenuItem::DefaultAction()
{
    return StandardEditActions::Perform(Name(), ResponderChain::FirstResponder());
}

bool DesktopMenuItem::CanDoDefaultAction() const
{
    return StandardEditActions::CanPerform(Name(), ResponderChain::FirstResponder());
}

bool DesktopMenuItem::Choose()
{
    if (MenuItemSelected())
        return true;
    if (MenuHandlers::Run(Name()))
        return true;
    return DefaultAction();
}

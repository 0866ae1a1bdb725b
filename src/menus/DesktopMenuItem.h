// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QString>

// A menu item of the menu bar: a QAction whose objectName is the item's name,
// by which handlers and lookups find it. Choosing it runs, until one answers
// true: the item's own MenuItemSelected, the menu handler bound to its name
// (the active window's, else the application's), then the item's default
// action (the standard edit actions for the edit items).
class DesktopMenuItem : public QAction
{
    Q_OBJECT
public:
    explicit DesktopMenuItem(QObject *parent = nullptr);

    QString Name() const { return objectName(); }
    void SetName(const QString &name) { setObjectName(name); }

    // An auto-enabled item is enabled whenever the menu bar refreshes while a
    // handler for it is in reach or its default action can be done.
    bool AutoEnabled() const { return mAutoEnabled; }
    void SetAutoEnabled(bool autoEnabled) { mAutoEnabled = autoEnabled; }

    // "-" makes a separator. A separator keeps "-" as its text here but shows
    // no text: a QMenu would draw it as a section title beside the line.
    QString Text() const { return TextOf(this); }
    void SetText(const QString &text);
    static QString TextOf(const QAction *action);

    // The shortcut in words: "Cmd+Shift+Z", "Cmd+Option+C". Cmd is Ctrl and
    // Option is Alt here.
    QString Shortcut() const { return mShortcut; }
    void SetShortcut(const QString &words);
    static QKeySequence KeySequenceFromWords(const QString &words);

    // The menu bar is being selected: a hook for items that enable
    // themselves. Runs after the auto-enabling.
    virtual void MenuBarSelected();
    // The user chose the item; true when the item did the work itself.
    virtual bool MenuItemSelected();
    // What choosing does when neither the item nor a handler took it.
    virtual bool DefaultAction();
    virtual bool CanDoDefaultAction() const;

    // Chooses the item as the menu bar does.
    bool Choose();

private:
    bool mAutoEnabled = true;
    QString mShortcut;
};

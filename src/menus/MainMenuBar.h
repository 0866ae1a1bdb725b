// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "menus/DesktopMenuBar.h"

class DesktopApplicationMenuItem;
class DesktopMenuItem;

// The application's one menu bar: File, Edit, Window and Help, with titles
// in the user's language. The application and the window share the single
// instance: the window takes it with setMenuBar(MainMenuBar::Instance()).
class MainMenuBar : public DesktopMenuBar
{
    Q_OBJECT
public:
    // Built on first use, with its titles looked up then.
    static MainMenuBar *Instance();

    // The two items the application reaches by name.
    static QAction *WindowMenu();
    static DesktopApplicationMenuItem *AppAbout();

protected:
    MainMenuBar();

    virtual void Untitled0();
    virtual void Untitled1();
    virtual void Untitled2();
    virtual void Untitled3();

private:
    template <class Item>
    void Add(const QString &menuName, const QString &name, const QString &text,
             const QString &shortcut = {}, bool autoEnabled = true);
};

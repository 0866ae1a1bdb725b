// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QApplication>
#include <QIcon>
#include <QPointer>
#include <QString>

class QMessageBox;
class TerminationSignals;

// The application object. It fixes the order of start-up (the system
// version, the dump tool, the menus, the settings, and only then the viewer
// window) and writes the settings back once when the application ends,
// however it was asked to end.
class App : public QApplication
{
    Q_OBJECT
public:
    App(int &argc, char **argv);
    ~App() override;

    // The name and version the application answers with, from the About box
    // to --version; set before any application object exists as well.
    static void SetIdentity();

    // The operating system's version as one integer (13.4 is 130400); 0
    // until start-up has read it.
    static qint64 SystemVer;
    static qint64 GetSystemVersionInt();
    // The integer for the system's own version text; a system that names no
    // version counts as a current one.
    static qint64 SystemVersionOf(const QString &productVersion);

    // The application's icon, also the window's and the About box's.
    static QIcon Icon();

    // The About item's text for an executable name and a language code.
    static QString AboutItemText(const QString &executableName, const QString &lang);

    // Binds the menu bar, runs Opening, opens the viewer window and runs the
    // event loop. A file path given here is read once the window is open, as
    // if it had been dropped on it. Answers the exit status.
    int Run(const QString &fileToOpen = QString());

    // The start-up steps before any window opens. False when the dump tool
    // is missing: the alert has been shown and the application must end with
    // status 0 without opening a window.
    bool Opening();

    // Writes the settings; runs once, whatever ends the application.
    void Closing();

    bool _AppAbout_Action();
    // The About box's lines in the user's language; kVersion takes the
    // version as %1.
    static QString kVersion();
    static QString kRights();
    void localizeAboutMenu();

    // A termination request or the session's end: the boxes up are
    // dismissed and no further one is shown; failures go to standard error.
    static void StopShowingBoxes();

private:
    void QuitFromOutside();

    bool m_closed = false;
    bool m_quitRequested = false;
    TerminationSignals *m_signals = nullptr;
    QPointer<QMessageBox> m_about;
};

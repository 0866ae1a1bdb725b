// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QApplication>
#include <QIcon>
#include <QPointer>
#include <QString>

class QMessageBox;
class SingleInstance;
struct HandOverMessage;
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
    // event loop. The files given here are opened once the window is open,
    // as if dropped on it together. Answers the exit status.
    //
    // When the application already runs in this session (with the same
    // settings), the files go to it instead, it comes to the front, and this
    // returns 0 at once, having read and written no settings.
    int Run(const QStringList &filesToOpen = {});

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

Q_SIGNALS:
    // A later launch handed these files over (none: it asked for the window).
    void HandedOver(const QStringList &files);

private:
    void QuitFromOutside();
    // Whether this process is the application: false when another took the
    // files; the status to end with is then in status.
    bool BecomeInstance(const QStringList &files, int &status);
    void TakeHandOver(const HandOverMessage &message);
    void OpenInWindow(const QStringList &files);

    bool m_closed = false;
    bool m_quitRequested = false;
    TerminationSignals *m_signals = nullptr;
    QPointer<QMessageBox> m_about;
    SingleInstance *m_instance = nullptr;
    // Files handed over before the window was made, opened with it.
    QStringList m_filesToOpen;
    bool m_windowMade = false;
};

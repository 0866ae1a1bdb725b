// SPDX-License-Identifier: Apache-2.0
#include "App.h"

#include "app/HandOverMessage.h"
#include "app/SingleInstance.h"
#include "app/SystemVersion.h"
#include "common/Localized.h"
#include "common/TerminationSignals.h"
#include "app/MessageBoxHandler.h"
#include "common/Messages.h"
#include "extraction/AFDKO.h"
#include "menus/DesktopApplicationMenuItem.h"
#include "menus/LocalizedMenu.h"
#include "menus/MainMenuBar.h"
#include "menus/MenuHandlers.h"
#include "placement/WindowEx.h"
#include "settings/Preferences.h"
#include "viewer/ListPaintRules.h"
#include "viewer/Window1.h"
#include "viewer/myListBox.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QSessionManager>
#include <QSysInfo>
#include <QTimer>

#include <cstdio>
#include <utility>

qint64 App::SystemVer = 0;

App::App(int &argc, char **argv)
    : QApplication(argc, argv)
{
    SetIdentity();
    setDesktopFileName(QStringLiteral("quorvane"));
    setWindowIcon(Icon());

    // Quitting with the last window is switched on by Opening, not before:
    // an alert shown during start-up must not end the application by closing.
    setQuitOnLastWindowClosed(false);

    connect(this, &QCoreApplication::aboutToQuit, this, &App::Closing);

    // The session ends the application through a quit request, which closes
    // the window and so reaches Closing; nothing is restored from a session.
    // Nobody may be there to answer a box once the session is ending.
    connect(this, &QGuiApplication::commitDataRequest, this, [](QSessionManager &manager) {
        manager.setRestartHint(QSessionManager::RestartNever);
        StopShowingBoxes();
    });
    connect(this, &QGuiApplication::saveStateRequest, this,
            [](QSessionManager &manager) { manager.setRestartHint(QSessionManager::RestartNever); });

    // The window restarts an interrupted call and takes the signals even when
    // started ignoring them; a second request at the very end is ignored.
    m_signals = new TerminationSignals({/*restartInterrupted*/ true, /*keepIgnored*/ false,
                                        /*ignoreAfterwards*/ true},
                                       this);
    connect(m_signals, &TerminationSignals::Received, this, &App::QuitFromOutside);
}

App::~App() = default;

void App::SetIdentity()
{
    setApplicationVersion(QStringLiteral(QUORVANE_VERSION));
    // The name, not the display name: window systems append a display name
    // to every window title, and the title must be the shown file's name.
    setApplicationName(QStringLiteral("Quorvane"));
}

qint64 App::GetSystemVersionInt()
{
    // The operating system's own record (VERSION_ID of os-release), never a
    // program found on PATH: start-up must not run whatever lies there.
    return SystemVersionOf(QSysInfo::productVersion());
}

qint64 App::SystemVersionOf(const QString &productVersion)
{
    // Rolling distributions (Arch, Debian sid) name no version; they are
    // current systems, and the headings take the current, flat style.
    const qint64 version = SystemVersion::Parse(productVersion);
    return version > 0 ? version : ListPaintRules::kFlatHeaderVersion;
}

QIcon App::Icon()
{
    return QIcon(QStringLiteral(":/quorvane/quorvane.svg"));
}

QString App::AboutItemText(const QString &executableName, const QString &lang)
{
    if (lang == QLatin1String("ja"))
        return executableName + QStringLiteral(" について");
    return QStringLiteral("About ") + executableName;
}

int App::Run(const QStringList &filesToOpen)
{
    int status = 0;
    if (!BecomeInstance(filesToOpen, status))
        return status;

    DesktopMenuBar::SetApplicationMenuBar(MainMenuBar::Instance());
    MenuHandlers::AddMenuHandler(this, QStringLiteral("AppAbout"), [this] { return _AppAbout_Action(); });

    if (!Opening())
        return 0;
    if (m_quitRequested) {
        // Asked to end while start-up was showing a message: the request
        // was taken by that message's event loop and would be lost to the
        // main one, so end here, with the settings written as usual.
        Closing();
        return 0;
    }

    // The window applies the settings Opening read, so it is made only now.
    Window1 *window = Window1::Instance();
    m_windowMade = true;
    // The list's heading follows the system's look, read by Opening.
    window->ListBox1()->SetSystemVersionReader([] { return SystemVer; });
    window->show();
    if (!m_filesToOpen.isEmpty()) {
        // Queued, so the window is on screen before spot runs.
        QTimer::singleShot(0, window, [this] { OpenInWindow(std::exchange(m_filesToOpen, {})); });
    }
    return exec();
}

bool App::BecomeInstance(const QStringList &files, int &status)
{
    // Relative paths mean the folder this launch started in, which the
    // running application does not share.
    HandOverMessage message;
    for (const QString &file : files)
        message.files.append(QFileInfo(file).absoluteFilePath());
    // The desktop's permission to bring a window forward, given to this
    // launch, is passed on to the window that comes forward.
    message.activationToken = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
    m_filesToOpen = message.files;

    m_instance = new SingleInstance(this);
    const SingleInstance::Role role = m_instance->Start(applicationName().toLower(), message);
    const QString program = QFileInfo(applicationFilePath()).fileName();
    switch (role) {
    case SingleInstance::Role::HandedOver:
        status = 0;
        return false;
    case SingleInstance::Role::NoAnswer:
        // Nothing has opened, and the user clicked for something: say why.
        std::fprintf(stderr, "%s: %s\n", qPrintable(program), qPrintable(m_instance->Failure()));
        Messages::Show({Messages::Icon::Stop, m_instance->Failure(), QString(), QString()});
        status = 1;
        return false;
    case SingleInstance::Role::First:
        break;
    }
    if (!m_instance->Failure().isEmpty()) {
        // Runs alone: later launches will open windows of their own.
        std::fprintf(stderr, "%s: %s\n", qPrintable(program), qPrintable(m_instance->Failure()));
    }
    connect(m_instance, &SingleInstance::Received, this, &App::TakeHandOver);
    return true;
}

void App::TakeHandOver(const HandOverMessage &message)
{
    Q_EMIT HandedOver(message.files);
    if (!m_windowMade) {
        // Still starting: the latest launch's files are the ones shown.
        if (!message.files.isEmpty())
            m_filesToOpen = message.files;
        return;
    }
    Window1 *window = Window1::Instance();
    if (!message.activationToken.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", message.activationToken.toUtf8());
    if (window->isMinimized())
        window->showNormal();
    window->show();
    window->raise();
    window->activateWindow();
    if (!message.files.isEmpty())
        OpenInWindow(message.files);
}

void App::OpenInWindow(const QStringList &files)
{
    Window1::Instance()->OpenFiles(files);
}

bool App::Opening()
{
    SystemVer = GetSystemVersionInt();
    if (!AFDKO::GetSpot()) {
        // The alert is gone once dismissed; a terminal or the session's log
        // keeps the reason.
        std::fprintf(stderr, "%s: %s\n", qPrintable(QFileInfo(applicationFilePath()).fileName()),
                     qPrintable(AFDKO::NoSpotReason()));
        return false;
    }
    setQuitOnLastWindowClosed(true);
    WindowEx::DisableAutoTabbing();
    QAction *windowMenu = MainMenuBar::WindowMenu();
    WindowEx::AddWindowsMenu(windowMenu ? windowMenu->menu() : nullptr);
    localizeAboutMenu();
    Preferences::Raed();
    return true;
}

void App::Closing()
{
    if (m_closed)
        return;
    m_closed = true;
    Preferences::Save();
}

bool App::_AppAbout_Action()
{
    if (m_about) {
        m_about->raise();
        m_about->activateWindow();
        return true;
    }
    auto *box = new QMessageBox(activeWindow());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->setWindowTitle(AboutItemText(applicationDisplayName(), LocalizedMenu::kLang()));
    box->setIconPixmap(Icon().pixmap(QSize(96, 96), box->devicePixelRatioF()));
    box->setTextFormat(Qt::RichText);
    box->setText(QStringLiteral("<p style=\"font-size:large\"><b>%1</b></p>").arg(applicationDisplayName()));
    box->setInformativeText(kVersion().arg(applicationVersion()) + QStringLiteral("\n\n") + kRights());
    box->setStandardButtons(QMessageBox::Ok);
    box->show();
    m_about = box;
    return true;
}

QString App::kVersion()
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("App.kVersion"), QStringLiteral("Version %1"));
}

QString App::kRights()
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("App.kRights"), QStringLiteral("© 2026 The Quorvane developers"));
}

void App::localizeAboutMenu()
{
    // The name people know the application by, not the lower-case name of
    // its executable.
    const QString name = applicationDisplayName();
    if (DesktopApplicationMenuItem *item = MainMenuBar::AppAbout())
        item->SetText(AboutItemText(name, LocalizedMenu::kLang()));
}

void App::StopShowingBoxes()
{
    // From here on a failure is written to standard error, which a desktop
    // session keeps in its journal, instead of waiting on a box.
    Messages::SetHandler({});
    MessageBoxHandler::CloseAll();
}

void App::QuitFromOutside()
{
    m_quitRequested = true;
    StopShowingBoxes();
    // As the Quit item does: the windows close first, so the viewer stores
    // its rectangle before Closing writes the settings.
    closeAllWindows();
    quit();
}

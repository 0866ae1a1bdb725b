#include "App.h"

#include "app/SystemVersion.h"
#include "app/TerminationSignals.h"
#include "extraction/AFDKO.h"
#include "menus/DesktopApplicationMenuItem.h"
#include "menus/LocalizedMenu.h"
#include "menus/MainMenuBar.h"
#include "menus/MenuHandlers.h"
#include "placement/WindowEx.h"
#include "settings/Preferences.h"
#include "viewer/Window1.h"
#include "viewer/myListBox.h"

#include <QAction>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QSessionManager>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTimer>

qint64 App::SystemVer = 0;

App::App(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationVersion(QStringLiteral(QUORVANE_VERSION));
    // The name, not the display name: window systems append a display name
    // to every window title, and the title must be the shown file's name.
    setApplicationName(QStringLiteral("Quorvane"));
    setDesktopFileName(QStringLiteral("quorvane"));
    setWindowIcon(Icon());

    // Quitting with the last window is switched on by Opening, not before:
    // an alert shown during start-up must not end the application by closing.
    setQuitOnLastWindowClosed(false);

    connect(this, &QCoreApplication::aboutToQuit, this, &App::Closing);

    // The session ends the application through a quit request, which closes
    // the window and so reaches Closing; nothing is restored from a session.
    connect(this, &QGuiApplication::commitDataRequest, this,
            [](QSessionManager &manager) { manager.setRestartHint(QSessionManager::RestartNever); });
    connect(this, &QGuiApplication::saveStateRequest, this,
            [](QSessionManager &manager) { manager.setRestartHint(QSessionManager::RestartNever); });

    m_signals = new TerminationSignals(this);
    connect(m_signals, &TerminationSignals::Received, this, &App::QuitFromOutside);
}

App::~App() = default;

qint64 App::GetSystemVersionInt()
{
    QString text;
    const QString swVers = QStandardPaths::findExecutable(QStringLiteral("sw_vers"));
    if (!swVers.isEmpty()) {
        QProcess process;
        process.start(swVers, {QStringLiteral("-productVersion")});
        process.waitForFinished(10000);
        text = QString::fromLocal8Bit(process.readAllStandardOutput());
    } else {
        // "12" on Debian 12; "unknown" elsewhere reads as 0.
        text = QSysInfo::productVersion();
    }
    return SystemVersion::Parse(text);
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

int App::Run(const QString &fileToOpen)
{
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
    // The list's heading follows the system's look, read by Opening.
    window->ListBox1()->SetSystemVersionReader([] { return SystemVer; });
    window->show();
    if (!fileToOpen.isEmpty()) {
        // Queued, so the window is on screen before spot runs.
        QTimer::singleShot(0, window, [window, fileToOpen] { window->OpenFile(fileToOpen); });
    }
    return exec();
}

bool App::Opening()
{
    SystemVer = GetSystemVersionInt();
    if (!AFDKO::GetSpot())
        return false;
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
    box->setInformativeText(QStringLiteral("Version %1\n\n© 2026 The Quorvane developers")
                                .arg(applicationVersion()));
    box->setStandardButtons(QMessageBox::Ok);
    box->show();
    m_about = box;
    return true;
}

void App::localizeAboutMenu()
{
    const QString name = QFileInfo(applicationFilePath()).fileName();
    if (DesktopApplicationMenuItem *item = MainMenuBar::AppAbout())
        item->SetText(AboutItemText(name, LocalizedMenu::kLang()));
}

void App::QuitFromOutside()
{
    m_quitRequested = true;
    // As the Quit item does: the windows close first, so the viewer stores
    // its rectangle before Closing writes the settings.
    closeAllWindows();
    quit();
}

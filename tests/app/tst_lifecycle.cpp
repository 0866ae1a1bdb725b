// SPDX-License-Identifier: Apache-2.0
#include "app/App.h"
#include "app/MessageBoxHandler.h"
#include "common/Messages.h"
#include "extraction/AFDKO.h"
#include "extraction/FontDocument.h"
#include "menus/DesktopApplicationMenuItem.h"
#include "menus/DesktopMenuItem.h"
#include "menus/MainMenuBar.h"
#include "common/Translations.h"
#include "placement/WindowsMenuList.h"
#include "settings/Preferences.h"
#include "viewer/Window1.h"

#include "TopLevels.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// Each start-up runs in a child process of this test, because an application
// starts only once per process. The child records what it sees at three
// moments (while the settings are read, when the viewer window first shows,
// and when the application is about to quit) and prints them as JSON.

namespace {

const char kChildVariable[] = "TST_LIFECYCLE_ENDING";
const char kArgumentVariable[] = "TST_LIFECYCLE_ARGUMENT";
const char kBoxChildVariable[] = "TST_LIFECYCLE_BOX";

QJsonObject Snapshot()
{
    const QList<Window1 *> windows = TopLevels<Window1>();
    Window1 *window = windows.isEmpty() ? nullptr : windows.last();
    QJsonArray ltwh;
    for (const qint64 value : std::as_const(Preferences::pWindowLTWH))
        ltwh.append(value);
    QMenu *windowMenu = MainMenuBar::WindowMenu() ? MainMenuBar::WindowMenu()->menu() : nullptr;
    return QJsonObject{
        {"systemVer", App::SystemVer},
        {"spot", AFDKO::spot},
        {"autoQuit", QApplication::quitOnLastWindowClosed()},
        {"windowsMenu", windowMenu && windowMenu->findChild<WindowsMenuList *>() != nullptr},
        {"about", MainMenuBar::AppAbout() ? MainMenuBar::AppAbout()->text() : QString()},
        {"prefs", Preferences::Prefs != nullptr},
        {"ltwh", ltwh},
        {"windowExists", window != nullptr},
        {"windowVisible", window && window->isVisible()},
        {"title", window ? window->windowTitle() : QString()},
    };
}

// Watches for the viewer window's first showing.
class ShowWatcher : public QObject
{
public:
    QJsonObject atShow;
    bool shown = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!shown && event->type() == QEvent::Show && qobject_cast<Window1 *>(watched)) {
            shown = true;
            atShow = Snapshot();
        }
        return QObject::eventFilter(watched, event);
    }
};

// Whether a process has a handler of its own for the signal: until then the
// signal would end it the default way.
bool CatchesSignal(qint64 pid, int signal)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    }
    return false;
}

int RunChild(App &app, const QString &ending, const QString &argument)
{
    QJsonObject report;
    QJsonArray messages;
    Messages::SetHandler([&](const Messages::Box &box) {
        messages.append(box.message);
        if (ending == "SIGTERM during a message") {
            // As a modal box would, run the events while it is up.
            std::raise(SIGTERM);
            QEventLoop loop;
            QTimer::singleShot(100, &loop, &QEventLoop::quit);
            loop.exec();
        }
    });
    // Reading the settings begins by asking for the reset keys: that is the
    // moment to look at what start-up has done so far.
    Preferences::SetModifierKeysReader(
        [&] {
            report.insert("atRaed", Snapshot());
            return false;
        },
        [] { return false; });

    ShowWatcher watcher;
    app.installEventFilter(&watcher);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app,
                     [&] { report.insert("atQuit", Snapshot()); });

    // The ending comes once start-up is over: a moment after it without a
    // file, and once the file given has been read and shown with one
    // (however long a busy machine takes).
    QElapsedTimer sinceStart;
    sinceStart.start();
    QTimer ready;
    ready.setInterval(20);
    QObject::connect(&ready, &QTimer::timeout, &app, [&] {
        if (argument.isEmpty()) {
            if (sinceStart.elapsed() < 200)
                return;
        } else {
            const Window1 *window = Window1::Instance();
            if (!watcher.shown || window->Document()->isReading()
                || window->windowTitle() != QFileInfo(argument).fileName())
                return;
        }
        ready.stop();
        if (ending == "close")
            Window1::Instance()->close();
        else if (ending == "quit item")
            static_cast<DesktopMenuItem *>(MainMenuBar::Instance()->FindItem("FileQuit"))->Choose();
        else if (ending == "SIGTERM")
            std::raise(SIGTERM);
        else if (ending == "session")
            QCoreApplication::postEvent(&app, new QEvent(QEvent::Quit));
    });
    ready.start();
    // Never hang the suite: a start-up that does not end is a failure.
    QTimer::singleShot(10000, &app, [] { QCoreApplication::exit(99); });

    const int status = app.Run(argument.isEmpty() ? QStringList() : QStringList{argument});
    report.insert("status", status);
    report.insert("atShow", watcher.atShow);
    report.insert("messages", messages);

    // A second end must not write again: remove the file and ask once more.
    const QString prefsFile = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const QString path = QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(prefsFile + "/" + prefsFile + ".pref");
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        report.insert("saved", QJsonDocument::fromJson(file.readAll()).object());
    file.close();
    QFile::remove(path);
    QTimer::singleShot(0, &app, [] { QCoreApplication::quit(); });
    app.exec();
    app.Closing();
    report.insert("savedAgain", QFile::exists(path));

    std::fputs(QJsonDocument(report).toJson(QJsonDocument::Compact).constData(), stdout);
    return 0;
}

// Makes every later write to a file fail, as a full disk does at quit.
void FailFileWrites()
{
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = {};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

// A child with real message boxes, ended by real signals from the test. It
// says on standard output when a box is up ("BOX" and its text) or, with no
// box to wait for, when the window is up ("READY").
int RunBoxChild(App &app, const QString &box)
{
    Translations::Install();
    Messages::SetHandler([](const Messages::Box &shown) {
        std::printf("BOX %s\n", shown.message.toUtf8().constData());
        std::fflush(stdout);
        MessageBoxHandler::Show(shown);
    });
    QTimer::singleShot(300, &app, [box] {
        if (box == QLatin1String("quit") || box == QLatin1String("failing save"))
            FailFileWrites();
        if (box == QLatin1String("quit")) {
            Window1::Instance()->close();
            return;
        }
        std::printf("READY\n");
        std::fflush(stdout);
    });
    return app.Run();
}

// Stands where start-up once looked for the macOS version tool: it marks
// that it ran, then takes its time.
QString HostileToolFolder()
{
    static QTemporaryDir folder;
    const QString tool = folder.filePath("sw_vers");
    if (!QFileInfo::exists(tool)) {
        QFile file(tool);
        if (file.open(QIODevice::WriteOnly)) {
            file.write("#!/bin/sh\ntouch \"$(dirname \"$0\")/ran\"\nsleep 10\necho 10.9\n");
            file.close();
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther
                                | QFile::ReadOther);
        }
    }
    return folder.path();
}

QProcessEnvironment ChildEnvironment(const QString &configHome)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PATH", HostileToolFolder() + ":" + environment.value("PATH"));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_CONFIG_HOME", configHome);
    environment.insert("LANG", "C.UTF-8");
    return environment;
}

} // namespace

class TestLifecycle : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void startUpAndShutDown_data();
    void startUpAndShutDown();
    void missingSpotAlertsAndQuits();
    void commandLine_data();
    void commandLine();
    void helpSpeaksTheLocale_data();
    void helpSpeaksTheLocale();
    void terminationClosesABoxAndQuits_data();
    void terminationClosesABoxAndQuits();
    void secondSignalDuringShutDownDoesNoHarm();
    void systemVersionOf_data();
    void systemVersionOf();
    void aboutItemText_data();
    void aboutItemText();
    void aboutBox();
};

void TestLifecycle::startUpAndShutDown_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QJsonArray>("messages");
    QTest::addColumn<QJsonArray>("readRectangle");
    QTest::addColumn<QJsonObject>("saved");
    QTest::addColumn<QString>("title");

    const QByteArray stored = R"({ "WindowLTWH": [60, 80, 660, 320], "IsDecode": false })";
    const QJsonArray storedRectangle{60, 80, 660, 320};
    const QJsonObject storedBack{{"WindowLTWH", storedRectangle}, {"IsDecode", false}};
    QTest::newRow("window closed") << "close" << stored << QString() << QJsonArray()
                                   << storedRectangle << storedBack << "Quorvane";
    QTest::newRow("Quit chosen") << "quit item" << stored << QString() << QJsonArray()
                                 << storedRectangle << storedBack << "Quorvane";
    QTest::newRow("SIGTERM") << "SIGTERM" << stored << QString() << QJsonArray()
                             << storedRectangle << storedBack << "Quorvane";
    QTest::newRow("session asks to quit") << "session" << stored << QString() << QJsonArray()
                                          << storedRectangle << storedBack << "Quorvane";
    // The defaults replace a malformed file; the window then takes its
    // minimum width, and that is what is saved.
    QTest::newRow("malformed settings")
        << "close" << QByteArray(R"({ "WindowLTWH": [1, 2,)") << QString()
        << QJsonArray{"Error 6"} << QJsonArray{10, 60, 630, 300}
        << QJsonObject{{"WindowLTWH", QJsonArray{10, 60, 650, 300}}, {"IsDecode", true}} << "Quorvane";
    // The window never opens; the settings are still written.
    QTest::newRow("SIGTERM while start-up shows a message")
        << "SIGTERM during a message" << QByteArray(R"({ "WindowLTWH": [1, 2,)") << QString()
        << QJsonArray{"Error 6"} << QJsonArray{10, 60, 630, 300}
        << QJsonObject{{"WindowLTWH", QJsonArray{10, 60, 630, 300}}, {"IsDecode", true}} << "";
    QTest::newRow("font given on the command line")
        << "close" << stored << QStringLiteral(QUORVANE_FIXTURES "/fonts/Single.ttf") << QJsonArray()
        << storedRectangle << storedBack << "Single.ttf";
}

void TestLifecycle::startUpAndShutDown()
{
    QFETCH(QString, ending);
    QFETCH(QByteArray, settings);
    QFETCH(QString, argument);
    QFETCH(QJsonArray, messages);
    QFETCH(QJsonArray, readRectangle);
    QFETCH(QJsonObject, saved);
    QFETCH(QString, title);

    QTemporaryDir config;
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QVERIFY(QDir(config.path()).mkpath(name));
    QFile file(config.filePath(name + "/" + name + ".pref"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(settings);
    file.close();

    QProcess child;
    QProcessEnvironment environment = ChildEnvironment(config.path());
    environment.insert(kChildVariable, ending);
    environment.insert(kArgumentVariable, argument);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(20000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    const QJsonObject report = QJsonDocument::fromJson(child.readAllStandardOutput()).object();
    QVERIFY2(!report.isEmpty(), child.readAllStandardError().constData());

    QCOMPARE(report["status"].toInt(), 0);
    // The numbers; the texts themselves are the settings tests' matter.
    QJsonArray numbers;
    for (const QJsonValue &message : report["messages"].toArray())
        numbers.append(message.toString().section(QLatin1Char(':'), 0, 0));
    QCOMPARE(numbers, messages);

    // Every earlier step of Opening had run when the settings were read, and
    // no window existed yet.
    const QJsonObject atRaed = report["atRaed"].toObject();
    // The system's own version record, whatever it says or leaves out; no
    // program from PATH was run for it.
    QCOMPARE(atRaed["systemVer"].toInteger(), App::GetSystemVersionInt());
    QVERIFY(!QFileInfo::exists(HostileToolFolder() + "/ran"));
    QVERIFY(QFileInfo(atRaed["spot"].toString()).isExecutable());
    QVERIFY(atRaed["autoQuit"].toBool());
    QVERIFY(atRaed["windowsMenu"].toBool());
    QCOMPARE(atRaed["about"].toString(), QStringLiteral("About Quorvane"));
    QVERIFY(!atRaed["windowExists"].toBool());

    // The window opened with the settings already read, or, with no title
    // expected, never opened.
    const QJsonObject atShow = report["atShow"].toObject();
    if (title.isEmpty()) {
        QVERIFY(atShow.isEmpty());
    } else {
        QVERIFY(atShow["prefs"].toBool());
        QCOMPARE(atShow["ltwh"].toArray(), readRectangle);
    }

    // The window had closed, storing its rectangle, before the settings were
    // written; they were written once.
    const QJsonObject atQuit = report["atQuit"].toObject();
    QVERIFY(!atQuit["windowVisible"].toBool());
    QCOMPARE(atQuit["title"].toString(), title);
    QCOMPARE(report["saved"].toObject(), saved);
    QVERIFY(!report["savedAgain"].toBool());
}

void TestLifecycle::missingSpotAlertsAndQuits()
{
    // A copy of the application in a tree without libexec/quorvane/spot.
    QTemporaryDir tree;
    QVERIFY(QDir(tree.path()).mkpath("bin"));
    const QString executable = tree.filePath("bin/quorvane");
    QVERIFY(QFile::copy(QStringLiteral(QUORVANE_BIN_DIR "/quorvane"), executable));
    QTemporaryDir config;

    QProcess process;
    QProcessEnvironment environment = ChildEnvironment(config.path());
    environment.insert("QUORVANE_PRINT_MESSAGES", "1");
    process.setProcessEnvironment(environment);
    process.start(executable, {});
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);

    // The alert, then the same reason on standard error, where it was looked
    // for and which package brings it.
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(errors.contains("[caution] There is no spot. | Quit because there is no file required: install the "
                             "afdko-bin package. | [Quit]\n"),
             qPrintable(errors));
    QCOMPARE(errors.count("There is no spot."), 1);
    QVERIFY2(errors.contains("quorvane: There is no spot in " + tree.filePath("libexec/quorvane")
                             + ": install the afdko-bin package.\n"),
             qPrintable(errors));
    // It ended before reading the settings, so nothing was written either.
    QVERIFY(QDir(config.path()).isEmpty());
}

void TestLifecycle::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");

    const QString version = QStringLiteral("Quorvane " QUORVANE_VERSION "\n");
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << QString();
    QTest::newRow("-v") << QStringList{"-v"} << 0 << version << QString();
    QTest::newRow("--version after a font") << QStringList{"font.ttf", "--version"} << 0 << version << QString();
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "[options] [FONT...]" << QString();
    QTest::newRow("-h") << QStringList{"-h"} << 0 << "-v, --version" << QString();
    QTest::newRow("--help-all") << QStringList{"--help-all"} << 0 << "--help-all" << QString();
    // Help is asked for, but the other word is no option of this program.
    QTest::newRow("--help with an unknown option")
        << QStringList{"--help", "--frobnicate"} << 1 << QString() << "Unknown option 'frobnicate'.";
    // After "--" an option's name is a file's.
    QTest::newRow("--version as a file name") << QStringList{"--", "--version"} << 0 << QString() << QString();
}

void TestLifecycle::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, errors);

    // No display of any kind: help and the version must not need one. A
    // file name is read by a window, so that row gets the offscreen one and
    // ends with the window's closing.
    QTemporaryDir config;
    QProcessEnvironment environment = ChildEnvironment(config.path());
    const bool opensWindow = arguments.first() == "--";
    if (!opensWindow) {
        for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(name);
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QUORVANE_BIN_DIR "/quorvane"), arguments);
    if (opensWindow) {
        QVERIFY(process.waitForStarted());
        // Ended once it handles the signal itself, as a running application
        // does, whenever a busy machine gets it there.
        QTRY_VERIFY_WITH_TIMEOUT(CatchesSignal(process.processId(), SIGTERM), 20000);
        process.terminate();
    }
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    QVERIFY2(process.exitCode() == exitCode, qPrintable(out + err));
    if (opensWindow)
        QVERIFY2(!out.contains(QUORVANE_VERSION), qPrintable(out));
    else if (output.endsWith('\n'))
        QCOMPARE(out, output);
    else
        QVERIFY2(out.contains(output), qPrintable(out));
    QVERIFY2(err.contains(errors), qPrintable(err));
}

void TestLifecycle::helpSpeaksTheLocale_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("lines"); // each option's and the argument's description
    QTest::newRow("English") << "C.UTF-8"
                             << QStringList{"Displays help on commandline options.",
                                            "Displays help including Qt specific options.",
                                            "Displays version information.",
                                            "Font files to open, as if dropped on the window together."};
    QTest::newRow("Japanese") << "ja_JP.UTF-8"
                              << QStringList{"コマンドラインオプションのヘルプを表示します。",
                                             "Qt 固有のオプションも含めたヘルプを表示します。",
                                             "バージョン情報を表示する。",
                                             "開くフォントファイル。ウインドウにまとめてドロップしたときと同じように扱います。"};
}

// Every line of --help in the user's language, Qt's own lines included.
void TestLifecycle::helpSpeaksTheLocale()
{
    QFETCH(QString, lang);
    QFETCH(QStringList, lines);
    QTemporaryDir config;
    QProcessEnvironment environment = ChildEnvironment(config.path());
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        environment.remove(name);
    environment.insert(QStringLiteral("LANG"), lang);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QUORVANE_BIN_DIR "/quorvane"), {QStringLiteral("--help")});
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitCode(), 0);
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    for (const QString &line : std::as_const(lines))
        QVERIFY2(out.contains(line), qPrintable(out));
}

namespace {

struct BoxRun
{
    QString config;
    QString prefsPath;
};

// Starts the box child over a settings file of the given content and waits
// until it reports the line that begins with the given word.
bool StartBoxChild(QProcess &child, const QTemporaryDir &config, const QByteArray &settings, const QString &box,
                   const QString &lang, const QByteArray &waitFor, QByteArray &line,
                   const QString &executable = QCoreApplication::applicationFilePath())
{
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QDir(config.path()).mkpath(name);
    QFile file(config.filePath(name + "/" + name + ".pref"));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(settings);
    file.close();

    QProcessEnvironment environment = ChildEnvironment(config.path());
    environment.insert(kBoxChildVariable, box);
    environment.insert("LANG", lang);
    child.setProcessEnvironment(environment);
    child.start(executable, {});
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 20000) {
        if (child.canReadLine()) {
            line = child.readLine().trimmed();
            if (line.startsWith(waitFor))
                return true;
            continue;
        }
        if (!child.waitForReadyRead(200) && child.state() == QProcess::NotRunning)
            return false;
    }
    return false;
}

} // namespace

void TestLifecycle::terminationClosesABoxAndQuits_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QByteArray>("boxText");

    // A malformed file makes a box at start-up; a disk that takes nothing
    // makes one at quit.
    for (const auto &[number, name] : {std::pair{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}}) {
        QTest::addRow("%s during the start-up box", name) << number << "start-up" << "C.UTF-8"
                                                          << QByteArray("BOX Error 6: ");
        QTest::addRow("%s during the quit box", name) << number << "quit" << "C.UTF-8" << QByteArray("BOX Error 7: ");
    }
    // Before the settings are read: nothing is saved.
    QTest::newRow("SIGTERM during the missing-spot alert")
        << int(SIGTERM) << "no spot" << "C.UTF-8" << QByteArray("BOX There is no spot.");
    QTest::newRow("SIGTERM during the start-up box, in Japanese")
        << int(SIGTERM) << "start-up" << "ja_JP.UTF-8" << QByteArray("BOX エラー 6: 設定ファイル");
    // Asked from outside to end, the application shows no box at all: the
    // failure goes to standard error.
    QTest::newRow("SIGTERM with a save that fails") << int(SIGTERM) << "failing save" << "C.UTF-8" << QByteArray();
}

void TestLifecycle::terminationClosesABoxAndQuits()
{
    QFETCH(int, signalNumber);
    QFETCH(QString, box);
    QFETCH(QString, lang);
    QFETCH(QByteArray, boxText);

    const QByteArray stored = R"({ "WindowLTWH": [60, 80, 660, 320], "IsDecode": false })";
    const QByteArray malformed = R"({ "WindowLTWH": [1, 2,)";
    const bool startUp = box == QLatin1String("start-up");
    QTemporaryDir config;
    QString executable = QCoreApplication::applicationFilePath();
    QTemporaryDir tree;
    if (box == QLatin1String("no spot")) {
        // A copy of this test in a tree without libexec/quorvane/spot.
        QVERIFY(QDir(tree.path()).mkpath("bin"));
        executable = tree.filePath("bin/" + QFileInfo(executable).fileName());
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), executable));
    }
    QProcess child;
    QByteArray line;
    QVERIFY2(StartBoxChild(child, config, startUp ? malformed : stored, box, lang,
                           boxText.isEmpty() ? QByteArray("READY") : boxText, line, executable),
             line.constData());

    QElapsedTimer timer;
    timer.start();
    QCOMPARE(::kill(child.processId(), signalNumber), 0);
    QVERIFY(child.waitForFinished(10000));
    const qint64 elapsed = timer.elapsed();
    QVERIFY2(elapsed < 1000, qPrintable(QStringLiteral("ended %1 ms after the signal").arg(elapsed)));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);

    const QByteArray output = line + '\n' + child.readAllStandardOutput();
    QCOMPARE(output.count("BOX "), boxText.isEmpty() ? 0 : 1);

    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const QString folder = config.filePath(name);
    QFile file(folder + "/" + name + ".pref");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    if (startUp) {
        // The settings had been read: saved once, with the malformed file kept.
        QCOMPARE(QJsonDocument::fromJson(content).object(),
                 (QJsonObject{{"WindowLTWH", QJsonArray{10, 60, 630, 300}}, {"IsDecode", true}}));
        const QStringList kept = QDir(folder).entryList({name + ".pref.bad-*"}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        QFile keptFile(folder + "/" + kept.constFirst());
        QVERIFY(keptFile.open(QIODevice::ReadOnly));
        QCOMPARE(keptFile.readAll(), malformed);
    } else {
        // The save failed: the file is as it was.
        QCOMPARE(content, stored);
    }
    if (box == QLatin1String("failing save")) {
        const QByteArray errors = child.readAllStandardError();
        QVERIFY2(errors.contains("Error 7: "), errors.constData());
    }
}

// A second request while the first is being carried out, the way a session
// and a terminal both ask at logout.
void TestLifecycle::secondSignalDuringShutDownDoesNoHarm()
{
    for (int run = 0; run < 4; ++run) {
        QTemporaryDir config;
        QProcess child;
        QByteArray line;
        QVERIFY2(StartBoxChild(child, config, R"({ "IsDecode": false })", "none", "C.UTF-8", "READY", line),
                 line.constData());
        // The first request, then a second every millisecond until the end,
        // so that one arrives at every stage of shut-down.
        const pid_t pid = child.processId();
        QCOMPARE(::kill(pid, run % 2 ? SIGINT : SIGTERM), 0);
        QElapsedTimer timer;
        timer.start();
        while (!child.waitForFinished(1) && timer.elapsed() < 10000)
            ::kill(pid, SIGHUP);
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);

        const QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        QFile file(config.filePath(name + "/" + name + ".pref"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject saved = QJsonDocument::fromJson(file.readAll()).object();
        QCOMPARE(saved.value("IsDecode"), QJsonValue(false));
        QCOMPARE(saved.value("WindowLTWH").toArray().size(), 4);
    }
}

void TestLifecycle::systemVersionOf_data()
{
    QTest::addColumn<QString>("productVersion");
    QTest::addColumn<qint64>("expected");

    QTest::newRow("Debian 12") << "12" << qint64(120000);
    QTest::newRow("Ubuntu 24.04") << "24.04" << qint64(240400);
    QTest::newRow("openSUSE Leap 15.5") << "15.5" << qint64(150500);
    // Arch and Debian sid have no VERSION_ID: a current system, flat headings.
    QTest::newRow("no version") << "unknown" << qint64(110000);
    QTest::newRow("empty") << "" << qint64(110000);
}

void TestLifecycle::systemVersionOf()
{
    QFETCH(QString, productVersion);
    QFETCH(qint64, expected);
    QCOMPARE(App::SystemVersionOf(productVersion), expected);
}

void TestLifecycle::aboutItemText_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("expected");
    QTest::newRow("English") << "en" << "About Quorvane";
    QTest::newRow("Japanese") << "ja" << "Quorvane について";
    QTest::newRow("no language") << "" << "About Quorvane";
}

void TestLifecycle::aboutItemText()
{
    QFETCH(QString, lang);
    QFETCH(QString, expected);
    QCOMPARE(App::AboutItemText("Quorvane", lang), expected);
}

void TestLifecycle::aboutBox()
{
    auto *app = qobject_cast<App *>(qApp);
    QVERIFY(app->_AppAbout_Action());
    const auto findBoxes = [] { return TopLevels<QMessageBox>(true); };
    QCOMPARE(findBoxes().size(), 1);
    QMessageBox *box = findBoxes().constFirst();
    QVERIFY(box->text().contains("Quorvane"));
    QVERIFY(box->informativeText().contains("Version 2.0.1"));
    QVERIFY(box->informativeText().contains("© 2026"));
    // The icon is drawn from the embedded SVG: both must be there.
    QVERIFY(!box->iconPixmap().isNull());
    QVERIFY(!App::Icon().pixmap(64, 64).isNull());
    QVERIFY(!box->isModal());

    // Asking again brings the same box forward instead of a second one.
    QVERIFY(app->_AppAbout_Action());
    QCOMPARE(findBoxes().size(), 1);
    box->close();
}

int main(int argc, char **argv)
{
    App app(argc, argv);
    if (qEnvironmentVariableIsSet(kBoxChildVariable))
        return RunBoxChild(app, qEnvironmentVariable(kBoxChildVariable));
    if (qEnvironmentVariableIsSet(kChildVariable))
        return RunChild(app, qEnvironmentVariable(kChildVariable), qEnvironmentVariable(kArgumentVariable));
    TestLifecycle test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_lifecycle.moc"

#include "app/App.h"
#include "common/Messages.h"
#include "extraction/AFDKO.h"
#include "menus/DesktopApplicationMenuItem.h"
#include "menus/DesktopMenuItem.h"
#include "menus/MainMenuBar.h"
#include "placement/WindowsMenuList.h"
#include "settings/Preferences.h"
#include "viewer/Window1.h"

#include <QDir>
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

// Each start-up runs in a child process of this test, because an application
// starts only once per process. The child records what it sees at three
// moments (while the settings are read, when the viewer window first shows,
// and when the application is about to quit) and prints them as JSON.

namespace {

const char kChildVariable[] = "TST_LIFECYCLE_ENDING";
const char kArgumentVariable[] = "TST_LIFECYCLE_ARGUMENT";

QJsonObject Snapshot()
{
    Window1 *window = nullptr;
    const QWidgetList topLevels = QApplication::topLevelWidgets();
    for (QWidget *widget : topLevels) {
        if (auto *found = qobject_cast<Window1 *>(widget))
            window = found;
    }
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

    QTimer::singleShot(argument.isEmpty() ? 200 : 1500, &app, [&] {
        if (ending == "close")
            Window1::Instance()->close();
        else if (ending == "quit item")
            static_cast<DesktopMenuItem *>(MainMenuBar::Instance()->FindItem("FileQuit"))->Choose();
        else if (ending == "SIGTERM")
            std::raise(SIGTERM);
        else if (ending == "session")
            QCoreApplication::postEvent(&app, new QEvent(QEvent::Quit));
    });
    // Never hang the suite: a start-up that does not end is a failure.
    QTimer::singleShot(10000, &app, [] { QCoreApplication::exit(99); });

    const int status = app.Run(argument);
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

QProcessEnvironment ChildEnvironment(const QString &configHome)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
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
        << QJsonArray{"Error 6: A JSONException has occurred."} << QJsonArray{10, 60, 630, 300}
        << QJsonObject{{"WindowLTWH", QJsonArray{10, 60, 650, 300}}, {"IsDecode", true}} << "Quorvane";
    // The window never opens; the settings are still written.
    QTest::newRow("SIGTERM while start-up shows a message")
        << "SIGTERM during a message" << QByteArray(R"({ "WindowLTWH": [1, 2,)") << QString()
        << QJsonArray{"Error 6: A JSONException has occurred."} << QJsonArray{10, 60, 630, 300}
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
    QCOMPARE(report["messages"].toArray(), messages);

    // Every earlier step of Opening had run when the settings were read, and
    // no window existed yet.
    const QJsonObject atRaed = report["atRaed"].toObject();
    QVERIFY(atRaed["systemVer"].toInteger() > 0);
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

    const QString errors = QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(errors.contains("[caution] There is no spot. | Quit because there is no file required. | [Quit]\n"),
             qPrintable(errors));
    QCOMPARE(errors.count("There is no spot."), 1);
    // It ended before reading the settings, so nothing was written either.
    QVERIFY(QDir(config.path()).isEmpty());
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
    auto findBoxes = [] {
        QList<QMessageBox *> boxes;
        const QWidgetList topLevels = QApplication::topLevelWidgets();
        for (QWidget *widget : topLevels) {
            if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
                boxes.append(box);
        }
        return boxes;
    };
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
    if (qEnvironmentVariableIsSet(kChildVariable))
        return RunChild(app, qEnvironmentVariable(kChildVariable), qEnvironmentVariable(kArgumentVariable));
    TestLifecycle test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_lifecycle.moc"

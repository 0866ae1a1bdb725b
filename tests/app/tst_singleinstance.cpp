// SPDX-License-Identifier: Apache-2.0
// One application per session: a later launch of the real quorvane hands its
// files to the application already running, a child of this test that says
// on standard output what its window shows, and ends.

#include "app/App.h"
#include "app/HandOverMessage.h"
#include "app/SingleInstance.h"
#include "common/Messages.h"
#include "extraction/FontDocument.h"
#include "settings/Preferences.h"
#include "viewer/CountLine.h"
#include "viewer/Window1.h"

#include "FixtureFonts.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QUrl>

#include <cstdio>
#include <cstring>
#include <memory>

#include <csignal>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const char kFirstVariable[] = "TST_SINGLEINSTANCE_FIRST";

void Say(const QString &line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// Waits for the viewer window's first showing, made by the application in
// its own time.
class WindowWatcher : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<Window1 *>(watched);
        if (!mShown && window && event->type() == QEvent::Show) {
            mShown = true;
            // Connected after the window's own handler: the window has shown
            // the read when this runs.
            QObject::connect(window->Document(), &FontDocument::Finished, window, [window] {
                Say(QStringLiteral("SHOWN ") + window->windowTitle() + QLatin1Char('|')
                    + window->Count()->CurrentNotice());
            });
            Say(QStringLiteral("READY"));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool mShown = false;
};

// The running application: says READY when its window shows, HANDED and the
// files of each launch handed to it, and SHOWN with the title and the count
// line's notice each time its window has read a file. Started slow, it says
// STARTING and then takes its time before the window opens.
int RunFirst(App &app, bool slow)
{
    Messages::SetHandler([](const Messages::Box &box) { Say(QStringLiteral("BOX ") + box.message); });
    Preferences::SetModifierKeysReader(
        [slow] {
            if (slow) {
                Say(QStringLiteral("STARTING"));
                // Busy starting: no event is handled meanwhile.
                QThread::msleep(1500);
            }
            return false;
        },
        [] { return false; });
    QObject::connect(&app, &App::HandedOver, &app,
                     [](const QStringList &files) { Say(QStringLiteral("HANDED ") + files.join(QLatin1Char('|'))); });
    WindowWatcher watcher;
    app.installEventFilter(&watcher);
    return app.Run();
}

// Reads the child's lines until one starts with the word; false when the
// child ends or says nothing of the kind in time.
bool WaitForLine(QProcess &child, const QByteArray &word, QByteArray *line = nullptr)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 20000) {
        while (child.canReadLine()) {
            const QByteArray read = child.readLine().trimmed();
            if (read.startsWith(word)) {
                if (line)
                    *line = read;
                return true;
            }
        }
        if (!child.waitForReadyRead(200) && child.state() == QProcess::NotRunning && !child.canReadLine())
            return false;
    }
    return false;
}

// A socket file with no one behind it, as an application that crashed
// leaves.
bool MakeStaleSocket(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (size_t(name.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
    if (fd >= 0)
        ::close(fd);
    return bound && QFileInfo::exists(path);
}

} // namespace

class tst_SingleInstance : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void laterLaunchHandsOver_data();
    void laterLaunchHandsOver();
    void socketOfACrashIsTakenOver();
    void launchWhileTheFirstIsStarting();
    void silentApplicationIsReported();

    void messageLines_data();
    void messageLines();

private:
    QProcessEnvironment Environment() const;
    bool StartFirst(bool slow = false);
    // Runs the real quorvane with these arguments to its end.
    bool LaunchAgain(const QStringList &arguments, const QString &folder = QString());

    std::unique_ptr<QTemporaryDir> mConfig;
    std::unique_ptr<QTemporaryDir> mRuntime;
    std::unique_ptr<QProcess> mFirst;
    QProcess mSecond;
};

QProcessEnvironment tst_SingleInstance::Environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), mConfig->path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), mRuntime->path());
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    // A failure is printed rather than put up in a box no one answers.
    environment.insert(QStringLiteral("QUORVANE_PRINT_MESSAGES"), QStringLiteral("1"));
    return environment;
}

void tst_SingleInstance::init()
{
    mConfig = std::make_unique<QTemporaryDir>();
    mRuntime = std::make_unique<QTemporaryDir>();
    QVERIFY(mConfig->isValid() && mRuntime->isValid());
}

void tst_SingleInstance::cleanup()
{
    if (mFirst) {
        // Ended as the session ends it.
        mFirst->terminate();
        QVERIFY(mFirst->waitForFinished(20000));
        QCOMPARE(mFirst->exitCode(), 0);
        mFirst.reset();
    }
}

bool tst_SingleInstance::StartFirst(bool slow)
{
    mFirst = std::make_unique<QProcess>();
    QProcessEnvironment environment = Environment();
    environment.insert(QLatin1String(kFirstVariable), slow ? QStringLiteral("slow") : QStringLiteral("1"));
    mFirst->setProcessEnvironment(environment);
    mFirst->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    mFirst->start(QCoreApplication::applicationFilePath(), {});
    return mFirst->waitForStarted();
}

bool tst_SingleInstance::LaunchAgain(const QStringList &arguments, const QString &folder)
{
    mSecond.setProcessEnvironment(Environment());
    mSecond.setWorkingDirectory(folder.isEmpty() ? QDir::currentPath() : folder);
    mSecond.start(QStringLiteral(QUORVANE_BIN_DIR "/quorvane"), arguments);
    if (!mSecond.waitForFinished(30000)) {
        mSecond.kill();
        mSecond.waitForFinished();
        return false;
    }
    return true;
}

void tst_SingleInstance::laterLaunchHandsOver_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("handed");
    QTest::addColumn<QString>("shown");

    const QString fonts = QFileInfo(FixtureFont(QStringLiteral("Trio.ttc"))).absolutePath();
    const QString trio = fonts + QStringLiteral("/Trio.ttc");
    const QString wide = fonts + QStringLiteral("/Wide.ttf");
    QTest::newRow("a font") << QStringList{trio} << QString() << trio << QStringLiteral("Trio.ttc|");
    // Named from the folder the launch started in, not the running one's.
    QTest::newRow("a font named relative") << QStringList{QStringLiteral("Trio.ttc")} << fonts << trio
                                           << QStringLiteral("Trio.ttc|");
    QTest::newRow("a font named by its URL") << QStringList{QUrl::fromLocalFile(trio).toString()} << QString()
                                             << trio << QStringLiteral("Trio.ttc|");
    QTest::newRow("two fonts") << QStringList{wide, trio} << QString() << wide + QLatin1Char('|') + trio
                               << QStringLiteral("Wide.ttf|") + Window1::kNotOpened(1);
    // Only the window is asked for: it comes to the front as it is.
    QTest::newRow("no font") << QStringList{} << QString() << QString() << QString();
}

void tst_SingleInstance::laterLaunchHandsOver()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, folder);
    QFETCH(QString, handed);
    QFETCH(QString, shown);
    QVERIFY(StartFirst());
    QVERIFY(WaitForLine(*mFirst, "READY"));

    QVERIFY(LaunchAgain(arguments, folder));
    QCOMPARE(mSecond.exitStatus(), QProcess::NormalExit);
    QCOMPARE(mSecond.exitCode(), 0);
    QCOMPARE(mSecond.readAllStandardError(), QByteArray());

    QByteArray line;
    QVERIFY(WaitForLine(*mFirst, "HANDED", &line));
    QCOMPARE(QString::fromUtf8(line), (QStringLiteral("HANDED ") + handed).trimmed());
    if (!shown.isEmpty()) {
        QVERIFY(WaitForLine(*mFirst, "SHOWN", &line));
        QCOMPARE(QString::fromUtf8(line), QStringLiteral("SHOWN ") + shown);
    }
    // The launch that handed over read no settings and wrote none.
    QVERIFY(!QFileInfo::exists(mConfig->filePath(QStringLiteral("quorvane"))));
}

void tst_SingleInstance::socketOfACrashIsTakenOver()
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(mConfig->path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(mRuntime->path()));
    const QString socket = SingleInstance::ServerPath(QStringLiteral("quorvane"));
    QVERIFY(socket.startsWith(mRuntime->path()));
    QVERIFY(MakeStaleSocket(socket));

    QVERIFY(StartFirst());
    QVERIFY(WaitForLine(*mFirst, "READY"));
    QVERIFY(LaunchAgain({FixtureFont(QStringLiteral("Wide.ttf"))}));
    QCOMPARE(mSecond.exitCode(), 0);
    QByteArray line;
    QVERIFY(WaitForLine(*mFirst, "SHOWN", &line));
    QCOMPARE(line, QByteArray("SHOWN Wide.ttf|"));
}

void tst_SingleInstance::launchWhileTheFirstIsStarting()
{
    QVERIFY(StartFirst(/*slow*/ true));
    // Listening already, but not yet answering: its window is not there.
    QVERIFY(WaitForLine(*mFirst, "STARTING"));
    QVERIFY(LaunchAgain({FixtureFont(QStringLiteral("Trio.ttc"))}));
    QCOMPARE(mSecond.exitCode(), 0);
    QByteArray line;
    QVERIFY(WaitForLine(*mFirst, "SHOWN", &line));
    QCOMPARE(line, QByteArray("SHOWN Trio.ttc|"));
}

// A running application that takes nothing (stopped, here) leaves the later
// launch nothing to show: it says so, with the socket it waited on.
void tst_SingleInstance::silentApplicationIsReported()
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(mConfig->path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(mRuntime->path()));
    QVERIFY(StartFirst());
    QVERIFY(WaitForLine(*mFirst, "READY"));
    QCOMPARE(::kill(pid_t(mFirst->processId()), SIGSTOP), 0);
    const bool ended = LaunchAgain({FixtureFont(QStringLiteral("Trio.ttc"))});
    ::kill(pid_t(mFirst->processId()), SIGCONT);
    QVERIFY(ended);
    QCOMPARE(mSecond.exitCode(), 1);
    const QString said = QString::fromUtf8(mSecond.readAllStandardError());
    QVERIFY2(said.contains(SingleInstance::kNoAnswer(SingleInstance::ServerPath(QStringLiteral("quorvane")))),
             qPrintable(said));
}

void tst_SingleInstance::messageLines_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("files");

    HandOverMessage unusual{{QStringLiteral("/fonts/a\nb.ttf"), QStringLiteral("/フォント/c.otf")},
                            QStringLiteral("token")};
    // One line, whatever the paths hold.
    QCOMPARE(unusual.Encode().count('\n'), 1);
    QTest::newRow("written and read back") << unusual.Encode() << true << unusual.files;
    QTest::newRow("no files") << QByteArray("{\"files\":[]}\n") << true << QStringList{};
    QTest::newRow("not JSON") << QByteArray("hello\n") << false << QStringList{};
    QTest::newRow("files not a list") << QByteArray("{\"files\":\"a.ttf\"}") << false << QStringList{};
    QTest::newRow("a path that is no text") << QByteArray("{\"files\":[1]}") << false << QStringList{};
    QTest::newRow("an empty path") << QByteArray("{\"files\":[\"\"]}") << false << QStringList{};
    QTest::newRow("too long") << QByteArray("{\"files\":[\"") + QByteArray(HandOverMessage::kMaxBytes, 'a')
                                     + QByteArray("\"]}")
                              << false << QStringList{};
}

void tst_SingleInstance::messageLines()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, valid);
    QFETCH(QStringList, files);
    const std::optional<HandOverMessage> message = HandOverMessage::Decode(line);
    QCOMPARE(message.has_value(), valid);
    if (valid)
        QCOMPARE(message->files, files);
}

int main(int argc, char **argv)
{
    App app(argc, argv);
    if (qEnvironmentVariableIsSet(kFirstVariable))
        return RunFirst(app, qEnvironmentVariable(kFirstVariable) == QLatin1String("slow"));
    tst_SingleInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleinstance.moc"

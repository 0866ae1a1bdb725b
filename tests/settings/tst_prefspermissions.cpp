// SPDX-License-Identifier: Apache-2.0
// The store's answers to folders and files the user may not write. Root
// writes anywhere, so when run as root (as on CI) the test starts itself
// again as the unprivileged user "nobody" through setpriv, and the
// permission bits take effect for real.

#include "MessageCollector.h"
#include "settings/PrefsClass.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

namespace {

const QString kApp = QStringLiteral("demo");
const QByteArray kStored = "{\"IsDecode\":true}";

void SetMode(const QString &path, QFileDevice::Permissions permissions)
{
    QVERIFY2(QFile::setPermissions(path, permissions), qPrintable(path));
}

const QFileDevice::Permissions kReadOnlyFolder =
    QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::ExeGroup;
const QFileDevice::Permissions kOpenFolder = kReadOnlyFolder | QFileDevice::WriteOwner;

} // namespace

class TestPrefsPermissions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void loadRefusesWhatItCannotWrite_data();
    void loadRefusesWhatItCannotWrite();
    void removeThatCannotDeleteTellsTheUser();

private:
    QString dataFolder() const { return mDir->filePath(QStringLiteral("config")); }
    QString settingsFolder() const { return dataFolder() + QLatin1String("/demo"); }
    QString prefsPath() const { return settingsFolder() + QLatin1String("/demo.pref"); }
    void writePrefsFile()
    {
        QDir().mkpath(settingsFolder());
        QFile file(prefsPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kStored);
    }

    std::unique_ptr<QTemporaryDir> mDir;
};

// Set when the test runs as root and cannot become an ordinary user: the
// permission bits would not bind, so nothing here could be shown.
QString g_skipReason;

void TestPrefsPermissions::initTestCase()
{
    if (!g_skipReason.isEmpty())
        QSKIP(qPrintable(g_skipReason));
    QVERIFY2(::geteuid() != 0, "permission bits do not bind root");
}

void TestPrefsPermissions::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    QVERIFY(QDir().mkpath(dataFolder()));
}

void TestPrefsPermissions::cleanup()
{
    // Give everything back to the owner, or the temporary folder cannot go.
    SetMode(mDir->path(), kOpenFolder);
    QDirIterator entries(mDir->path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        if (!entry.isSymLink())
            QFile::setPermissions(entry.filePath(), kOpenFolder);
    }
    mDir.reset();
}

void TestPrefsPermissions::loadRefusesWhatItCannotWrite_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("loadNumber");
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("why");
    QTest::addColumn<bool>("locationSet");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("saveNumber");

    QTest::newRow("configuration folder read-only")
        << "dataFolderReadOnly" << "Error 1" << "data folder" << EACCES << false << false << QString();
    // A dangling link holds the name: the folder is missing, and making it
    // fails.
    QTest::newRow("settings folder cannot be made")
        << "settingsFolderBlocked" << "Error 2" << "settings folder" << EEXIST << false << false << QString();
    QTest::newRow("settings folder read-only")
        << "settingsFolderReadOnly" << "Error 3" << "settings folder" << EACCES << false << false << QString();
    // Readable: its settings are used, and this run's are not saved, which
    // the one message at the load has said.
    QTest::newRow("file read-only") << "fileReadOnly" << "Error 4" << "file" << EACCES << true << false
                                    << QString();
    // Kept aside at the save, so that whatever it holds is not lost.
    QTest::newRow("file unreadable") << "fileUnreadable" << "Error 5" << "file" << EACCES << true << true
                                     << QString();
}

void TestPrefsPermissions::loadRefusesWhatItCannotWrite()
{
    QFETCH(QString, setup);
    QFETCH(QString, loadNumber);
    QFETCH(QString, where);
    QFETCH(int, why);
    QFETCH(bool, locationSet);
    QFETCH(bool, saved);
    QFETCH(QString, saveNumber);

    if (setup == QLatin1String("dataFolderReadOnly")) {
        SetMode(dataFolder(), kReadOnlyFolder);
    } else if (setup == QLatin1String("settingsFolderBlocked")) {
        QVERIFY(QFile::link(mDir->filePath(QStringLiteral("gone")), settingsFolder()));
    } else if (setup == QLatin1String("settingsFolderReadOnly")) {
        writePrefsFile();
        SetMode(settingsFolder(), kReadOnlyFolder);
    } else if (setup == QLatin1String("fileReadOnly")) {
        writePrefsFile();
        SetMode(prefsPath(), QFileDevice::ReadOwner);
    } else if (setup == QLatin1String("fileUnreadable")) {
        writePrefsFile();
        SetMode(prefsPath(), QFileDevice::WriteOwner);
    }
    const bool hadFile = QFileInfo::exists(prefsPath());

    PrefsClass prefs(kApp, dataFolder());
    prefs.Set(QStringLiteral("IsDecode"), false);
    {
        MessageCollector messages;
        QCOMPARE(prefs.Load(), setup == QLatin1String("fileReadOnly"));
        QCOMPARE(messages.Numbers(), QStringList{loadNumber});
        // Where and why, in the system's words.
        const QString path = where == QLatin1String("data folder")       ? dataFolder()
                             : where == QLatin1String("settings folder") ? settingsFolder()
                                                                         : prefsPath();
        const QString text = messages.Texts().constFirst();
        QVERIFY2(text.contains(QChar(0x201C) + path + QChar(0x201D)), qPrintable(text));
        QVERIFY2(text.contains(QString::fromLocal8Bit(std::strerror(why))), qPrintable(text));
    }
    QCOMPARE(!prefs.PrefsFilePath().isEmpty(), locationSet);

    MessageCollector messages;
    QCOMPARE(prefs.Save(), saved);
    QCOMPARE(messages.Numbers(), saveNumber.isEmpty() ? QStringList() : QStringList{saveNumber});

    if (!saved && !hadFile) {
        QVERIFY(!QFileInfo::exists(prefsPath()));
        return;
    }
    SetMode(prefsPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile file(prefsPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    // Either this run's document or, untouched, the one that was there.
    if (saved)
        QVERIFY2(content.contains("\"IsDecode\": false"), content.constData());
    else
        QCOMPARE(content, kStored);
    if (setup == QLatin1String("fileUnreadable")) {
        const QStringList kept = QDir(settingsFolder()).entryList({QStringLiteral("demo.pref.bad-*")}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        const QString keptPath = settingsFolder() + QLatin1Char('/') + kept.constFirst();
        SetMode(keptPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile keptFile(keptPath);
        QVERIFY(keptFile.open(QIODevice::ReadOnly));
        QCOMPARE(keptFile.readAll(), kStored);
    }
}

void TestPrefsPermissions::removeThatCannotDeleteTellsTheUser()
{
    writePrefsFile();
    SetMode(settingsFolder(), kReadOnlyFolder);

    MessageCollector messages;
    PrefsClass prefs(kApp, dataFolder());
    prefs.Remove();
    QCOMPARE(messages.Numbers(), QStringList{QStringLiteral("Error 5")});
    QVERIFY2(messages.Texts().constFirst().contains(prefsPath()), qPrintable(messages.Texts().constFirst()));
    QVERIFY(QFileInfo::exists(prefsPath()));
}

// Whether setpriv can make this process an ordinary user here; a container
// without the capability to switch users, or a system without setpriv,
// cannot, and the answer says why.
QString WhyPrivilegesCannotBeDropped()
{
    const pid_t child = ::fork();
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) {
            ::dup2(null, STDOUT_FILENO);
            ::dup2(null, STDERR_FILENO);
        }
        ::execlp("setpriv", "setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--", "true",
                 static_cast<char *>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return QStringLiteral("cannot start setpriv to drop root's privileges");
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127)
        return QStringLiteral("setpriv is not installed, so root's privileges cannot be dropped");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("setpriv cannot switch to an unprivileged user here (no capability to change user)");
    return QString();
}

// Runs this test again as "nobody". The build folder may lie where nobody
// cannot reach it (a clone under /root), so the copy that runs sits in a
// folder of its own under the temporary folder, removed afterwards.
int RunAsNobody(int argc, char *argv[])
{
    char folder[] = "/tmp/quorvane-permissions-XXXXXX";
    if (!::mkdtemp(folder)) {
        std::perror("mkdtemp");
        return 1;
    }
    const QString copy = QString::fromLocal8Bit(folder) + QStringLiteral("/tst_prefspermissions");
    if (::chmod(folder, 0755) != 0 || !QFile::copy(QStringLiteral("/proc/self/exe"), copy)
        || !QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                            | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther)) {
        std::fprintf(stderr, "cannot copy the test to %s\n", folder);
        QDir(QString::fromLocal8Bit(folder)).removeRecursively();
        return 1;
    }

    const QByteArray program = copy.toLocal8Bit();
    std::vector<char *> arguments = {const_cast<char *>("setpriv"), const_cast<char *>("--reuid=65534"),
                                     const_cast<char *>("--regid=65534"), const_cast<char *>("--clear-groups"),
                                     const_cast<char *>("--"), const_cast<char *>(program.constData())};
    for (int i = 1; i < argc; ++i)
        arguments.push_back(argv[i]);
    arguments.push_back(nullptr);

    int status = 1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::execvp("setpriv", arguments.data());
        std::perror("setpriv");
        ::_exit(127);
    }
    if (child > 0 && ::waitpid(child, &status, 0) == child)
        status = WIFEXITED(status) ? WEXITSTATUS(status) : 1;
    else
        status = 1;
    QDir(QString::fromLocal8Bit(folder)).removeRecursively();
    return status;
}

int main(int argc, char *argv[])
{
    if (::geteuid() == 0) {
        g_skipReason = WhyPrivilegesCannotBeDropped();
        if (g_skipReason.isEmpty())
            return RunAsNobody(argc, argv);
    }
    QCoreApplication app(argc, argv);
    TestPrefsPermissions test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_prefspermissions.moc"

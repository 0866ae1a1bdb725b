// SPDX-License-Identifier: Apache-2.0
#include "MessageCollector.h"
#include "settings/PreferenceNotFoundException.h"
#include "settings/PrefsClass.h"

#include "PeakMemory.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <csignal>
#include <cstring>
#include <limits>
#include <stdexcept>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The application name given to every store here; files land in the folder's demo/demo.pref.
const QString kApp = QStringLiteral("demo");

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

void WriteFile(const QString &path, const QByteArray &content)
{
    // The store's folder does not exist yet in a fresh temporary folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QJsonObject ParseFile(const QString &path)
{
    // An unreadable or malformed file gives an empty object.
    return QJsonDocument::fromJson(ReadFile(path)).object();
}

// Stops a save after the new text sits complete in its temporary file, just
// before it would replace the old file: where a crash or a kill would hit.
class InterruptedPrefs : public PrefsClass
{
public:
    using PrefsClass::PrefsClass;
    // Stays -1 unless CommitFile ran, so a save that never got that far shows.
    qint64 bytesWritten = -1;
    QByteArray fileAtInterruption;

protected:
    // Returning false without committing stops the save here; a QSaveFile destroyed without a
    // commit discards its temporary file, so the real file is left as it was.
    bool CommitFile(QSaveFile &file) override
    {
        // Flushes buffered bytes so that size() counts all of the new text.
        file.flush();
        bytesWritten = file.size();
        // The real file at this moment, to show the new text had not yet replaced it.
        fileAtInterruption = ReadFile(PrefsFilePath());
        return false;
    }
};

} // namespace

class TestPrefsClass : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void firstRunMakesTheFolderAndSaveWritesTheFile();
    void loadReadsTheFile_data();
    void loadReadsTheFile();
    void unusableFileIsKeptAside_data();
    void unusableFileIsKeptAside();
    void twoInstancesKeepOneCopy_data();
    void twoInstancesKeepOneCopy();
    void linkToARegularFileIsFollowed();
    void unknownMembersSurviveLoadAndSave();
    void saveWithoutLocationWritesNothing();
    void savedFileIsExpandedJson();
    void unwritableValueFailsSave_data();
    void unwritableValueFailsSave();
    void interruptedSaveKeepsThePreviousFile();
    void refusedWriteKeepsThePreviousFile_data();
    void refusedWriteKeepsThePreviousFile();
    void readOnlyFileIsUsedButNotRewritten();
    void deeplyNestedMemberIsSavedCompact();

    void removeDeletesOnlyTheFile();
    void removeWithoutFolderLeavesLocationUnset();

    void getSetHasAndLookup();
    void missingKeyRaisesNotFound_data();
    void missingKeyRaisesNotFound();
    void scalarMemberIsNoNode();

    void getArrayInteger_data();
    void getArrayInteger();
    void getArrayString_data();
    void getArrayString();
    void getArrayVariant();
    void getDictionary_data();
    void getDictionary();

private:
    // The path PrefsClass builds for kApp inside the test folder.
    QString prefsPath() const { return mDir->filePath(kApp + QLatin1Char('/') + kApp + QLatin1String(".pref")); }
    // A store over a file holding the given JSON text, loaded.
    void loadWith(PrefsClass &prefs, const QByteArray &json)
    {
        WriteFile(prefsPath(), json);
        // QVERIFY returns only from this helper; the caller goes on with the failure recorded.
        QVERIFY(prefs.Load());
    }

    std::unique_ptr<QTemporaryDir> mDir;
};

void TestPrefsClass::init()
{
    // A new folder for each test function.
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
}

void TestPrefsClass::firstRunMakesTheFolderAndSaveWritesTheFile()
{
    MessageCollector messages;
    // The configuration folder itself need not exist yet on a new account.
    const QString dataFolder = mDir->filePath(QStringLiteral("config"));
    PrefsClass prefs(kApp, dataFolder);

    // Load fails, having no file, yet makes the folder and fixes the path, so a later Save has a
    // place to write.
    QVERIFY(!prefs.Load());
    QVERIFY(QFileInfo(dataFolder + QLatin1String("/demo")).isDir());
    QVERIFY(!QFileInfo::exists(dataFolder + QLatin1String("/demo/demo.pref")));
    QCOMPARE(prefs.PrefsFilePath(), dataFolder + QLatin1String("/demo/demo.pref"));

    prefs.Set(QStringLiteral("IsDecode"), false);
    QVERIFY(prefs.Save());
    // Only what was set is written.
    QCOMPARE(ParseFile(prefs.PrefsFilePath()), QJsonObject({{QStringLiteral("IsDecode"), false}}));
    QCOMPARE(messages.Texts(), QStringList());
}

void TestPrefsClass::loadReadsTheFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("keys");

    // An empty file, or one of white space alone, loads as an empty document with no message.
    QTest::newRow("empty") << QByteArray() << QStringList();
    QTest::newRow("whitespace only") << QByteArray(" \n\t\r\n ") << QStringList();
    QTest::newRow("expanded") << QByteArray("{\n    \"IsDecode\": true,\n    \"WindowLTWH\": [1, 2]\n}\n")
                              << QStringList{QStringLiteral("IsDecode"), QStringLiteral("WindowLTWH")};
    // Exactly kMaxFileSize bytes is still accepted; one byte more is refused below.
    QTest::newRow("white space up to the size limit")
        << QByteArray(PrefsClass::kMaxFileSize, ' ') << QStringList();
    QTest::newRow("compact, any order") << QByteArray("{\"b\":1,\"a\":\"x\"}")
                                        << QStringList{QStringLiteral("a"), QStringLiteral("b")};
}

void TestPrefsClass::loadReadsTheFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, keys);
    MessageCollector messages;
    PrefsClass prefs(kApp, mDir->path());
    // Set before Load, to show that Load drops it.
    prefs.Set(QStringLiteral("before"), 1);

    WriteFile(prefsPath(), content);
    QVERIFY(prefs.Load());

    // The file replaces the whole document.
    QVERIFY(!prefs.Has(QStringLiteral("before")));
    for (const QString &key : keys)
        QVERIFY2(prefs.Has(key), qPrintable(key));
    QCOMPARE(messages.Texts(), QStringList());
}

void TestPrefsClass::unusableFileIsKeptAside_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("reason");

    const QString text = QStringLiteral("text");
    const QString json = QStringLiteral("Error 6");
    // Error 6 marks text that does not parse as one JSON object; the reason names the byte where
    // parsing stopped.
    QTest::newRow("cut off") << text << QByteArray("{\"IsDecode\": tr") << json << "at byte";
    QTest::newRow("trailing comma after a member of the user's own")
        << text << QByteArray("{\"IsDecode\":true,\"Mine\":1,}") << json << "at byte";
    QTest::newRow("not JSON") << text << QByteArray("IsDecode=true") << json << "at byte";
    // The explicit length keeps the bytes after the embedded zero.
    QTest::newRow("random bytes") << text << QByteArray("\x9f\x00\xff\x13\x80{\x01", 7) << json << "at byte";
    // Six bytes with zeros in them: a UTF-16 file is refused, not converted.
    QTest::newRow("UTF-16 with BOM") << text << QByteArray("\xff\xfe{\0}\0", 6) << json << "at byte";
    // JSON has no NaN, and 1e999 lies past any double; both are refused like any parse error.
    QTest::newRow("NaN") << text << QByteArray("{\"a\":NaN}") << json << "at byte";
    QTest::newRow("1e999") << text << QByteArray("{\"a\":1e999}") << json << "at byte";
    // The file is one object; an array or a bare value is no settings document.
    QTest::newRow("top-level array") << text << QByteArray("[1,2]") << json << "one JSON object";
    // The empty reason matches any message, so this row checks only the number and the rest.
    QTest::newRow("bare value") << text << QByteArray("true") << json << "";

    // Error 5 marks a file refused before any parsing.
    const QString read = QStringLiteral("Error 5");
    // The message gives kMaxFileSize + 1 as 1048577, so the limit is 1048576 bytes.
    QTest::newRow("one byte over the limit") << QStringLiteral("over the limit") << QByteArray() << read
                                             << "1048577 bytes long";
    // A sparse file reports its full size without using the disk, so its size alone must refuse
    // it.
    QTest::newRow("2 GiB sparse file") << QStringLiteral("sparse") << QByteArray() << read << "2147483648 bytes long";
    // Opening either would block for ever or read without end.
    QTest::newRow("FIFO") << QStringLiteral("fifo") << QByteArray() << read << "named pipe";
    QTest::newRow("link to /dev/zero") << QStringLiteral("zero") << QByteArray() << read << "device";
    QTest::newRow("folder") << QStringLiteral("folder") << QByteArray() << read << "folder";
    QTest::newRow("socket") << QStringLiteral("socket") << QByteArray() << read << "socket";
    // The reason is the system's text for ELOOP, in the local encoding.
    QTest::newRow("link to itself") << QStringLiteral("loop") << QByteArray() << read
                                    << QString::fromLocal8Bit(std::strerror(ELOOP));
}

void TestPrefsClass::unusableFileIsKeptAside()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);
    QFETCH(QString, number);
    QFETCH(QString, reason);

    const QString path = prefsPath();
    // The POSIX calls below take the path as local 8-bit bytes.
    const QByteArray name = QFile::encodeName(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Stays -1 except for the socket kind, whose descriptor is closed after Load.
    int socketDescriptor = -1;
    if (kind == QLatin1String("text")) {
        WriteFile(path, content);
    } else if (kind == QLatin1String("over the limit")) {
        WriteFile(path, QByteArray(PrefsClass::kMaxFileSize + 1, ' '));
    } else if (kind == QLatin1String("sparse")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // resize makes a 2 GiB file without writing its bytes.
        QVERIFY(file.resize(qint64(2) * 1024 * 1024 * 1024));
    } else if (kind == QLatin1String("fifo")) {
        // A FIFO with no writer, so opening it for reading would wait.
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    } else if (kind == QLatin1String("zero")) {
        // A link to /dev/zero, a device whose reads never end.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(path));
    } else if (kind == QLatin1String("loop")) {
        // A link to its own path, so following it fails with ELOOP.
        QVERIFY(QFile::link(path, path));
    } else if (kind == QLatin1String("socket")) {
        socketDescriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        // The check leaves room for the terminating zero, which the zeroed address already holds.
        QVERIFY(size_t(name.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, name.constData(), name.size());
        // Binding creates the socket file at the settings path.
        QCOMPARE(::bind(socketDescriptor, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    }
    struct stat before = {};
    // lstat gives the inode of the entry itself, not of a link's target, so the entry can be
    // recognised later under another name.
    QCOMPARE(::lstat(name.constData(), &before), 0);

    MessageCollector messages;
    PrefsClass prefs(kApp, mDir->path());
    // Set before the failing Load, to show that a refused file leaves the document in memory
    // alone.
    prefs.Set(QStringLiteral("kept"), QStringLiteral("yes"));
    rusage usage = {};
    ::getrusage(RUSAGE_SELF, &usage);
    // On Linux ru_maxrss counts kilobytes, so the check below allows 16 MiB of growth.
    const long peakBefore = usage.ru_maxrss;
    QElapsedTimer timer;
    timer.start();
    // A load that blocks would hang the suite; this ends it as a failure.
    ::alarm(20);
    QVERIFY(!prefs.Load());
    ::alarm(0);
    const qint64 elapsed = timer.elapsed();
    ::getrusage(RUSAGE_SELF, &usage);
    if (socketDescriptor >= 0)
        ::close(socketDescriptor);

    // Refused at once, without reading it into memory.
    QVERIFY2(elapsed < 1000, qPrintable(QString::number(elapsed)));
    // kPeakMemoryMeaningful gates only the memory check; the time check runs everywhere.
    if (kPeakMemoryMeaningful)
        QVERIFY2(usage.ru_maxrss - peakBefore < 16 * 1024, qPrintable(QString::number(usage.ru_maxrss - peakBefore)));

    // The message names the file, the reason and what comes next.
    QCOMPARE(messages.Numbers(), QStringList{number});
    const Messages::Box box = messages.Boxes().constFirst();
    // The path stands between curly quotes, U+201C and U+201D.
    QVERIFY2(box.message.contains(QChar(0x201C) + path + QChar(0x201D)), qPrintable(box.message));
    QVERIFY2(box.message.contains(reason), qPrintable(box.message));
    // The kept name is known right after Load, although nothing has been renamed yet.
    const QString aside = prefs.KeptBadFilePath();
    // The path plus ".bad-" and a suffix, so the copy sits beside the file.
    QVERIFY2(aside.startsWith(path + QLatin1String(".bad-")), qPrintable(aside));
    // The explanation names the kept path, so the user can find the copy.
    QVERIFY2(box.explanation.contains(aside), qPrintable(box.explanation));
    QCOMPARE(prefs.Get(QStringLiteral("kept")).toString(), QStringLiteral("yes"));

    // Untouched until a save needs its place...
    struct stat now = {};
    QCOMPARE(::lstat(name.constData(), &now), 0);
    // Same inode: Load neither moved nor replaced the entry.
    QCOMPARE(now.st_ino, before.st_ino);
    // So far the kept copy is only named.
    QVERIFY(!QFileInfo::exists(aside));

    // ...and then kept, whole, under the name the message gave.
    QVERIFY(prefs.Save());
    QCOMPARE(::lstat(QFile::encodeName(aside).constData(), &now), 0);
    // The entry has its old inode under the kept name: it was renamed, not copied, so even a FIFO,
    // socket or link is kept as it was.
    QCOMPARE(now.st_ino, before.st_ino);
    if (kind == QLatin1String("text"))
        QCOMPARE(ReadFile(aside), content);
    // The new file holds only what is in memory.
    QCOMPARE(ParseFile(path), QJsonObject({{QStringLiteral("kept"), QStringLiteral("yes")}}));

    // Kept once: the next save writes over this run's own file.
    QVERIFY(prefs.Save());
    // QDir::System lists FIFOs, sockets and broken links as well; exactly the new file and the
    // kept one remain.
    QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             (QStringList{QFileInfo(path).fileName(), QFileInfo(aside).fileName()}));
    // Still one message: the second save neither reports nor keeps anything again.
    QCOMPARE(messages.Boxes().size(), 1);
    QDir(aside).removeRecursively();
}

// Opening two fonts together starts two instances, which find the same
// unusable file in the same second: the user's file is kept once, whole, and
// neither instance's save writes over it nor over the other's kept copy.
void TestPrefsClass::twoInstancesKeepOneCopy_data()
{
    QTest::addColumn<bool>("together");
    QTest::newRow("saves one after the other") << false;
    QTest::newRow("saves at once") << true;
}

void TestPrefsClass::twoInstancesKeepOneCopy()
{
    QFETCH(bool, together);
    // The trailing comma makes the file unusable, so each instance's Load refuses it.
    const QByteArray handEdited = "{\"IsDecode\": false, \"WindowLTWH\": [1, 2, 3,]}";
    WriteFile(prefsPath(), handEdited);

    QProcess first;
    QProcess second;
    // Each process gets the shared folder and its own name, which ends up under instance.
    first.start(QStringLiteral(QUORVANE_PREFS_SAVER), {mDir->path(), QStringLiteral("first")});
    second.start(QStringLiteral(QUORVANE_PREFS_SAVER), {mDir->path(), QStringLiteral("second")});
    // Both must have loaded, and so both have found the unusable file, before either is told to
    // save.
    for (QProcess *process : {&first, &second}) {
        QVERIFY(process->waitForStarted());
        QTRY_VERIFY(process->canReadLine());
        QCOMPARE(process->readLine(), QByteArray("loaded\n"));
    }
    first.write("save\n");
    // Together, both save lines go out before any waiting, so the saves can overlap; otherwise the
    // second starts after the first has exited.
    if (together) {
        second.write("save\n");
        QVERIFY(first.waitForFinished());
    } else {
        QVERIFY(first.waitForFinished());
        second.write("save\n");
    }
    QVERIFY(second.waitForFinished());
    QCOMPARE(first.exitCode(), 0);
    QCOMPARE(second.exitCode(), 0);

    const QDir folder(QFileInfo(prefsPath()).absolutePath());
    // QDir::System also counts kept entries that are not regular files.
    const QStringList kept = folder.entryList({QStringLiteral("demo.pref.bad-*")}, QDir::AllEntries | QDir::System);
    QCOMPARE(kept.size(), 1);
    QCOMPARE(ReadFile(folder.filePath(kept.first())), handEdited);
    const QString instance = ParseFile(prefsPath()).value(QStringLiteral("instance")).toString();
    // Either instance may have saved last, but the file must hold one of them whole.
    QVERIFY2(instance == QLatin1String("first") || instance == QLatin1String("second"), qPrintable(instance));
    // Nothing else is left: no second kept copy and no temporary file.
    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size(), 2);
}

// People keep dotfiles in managed folders and link them into place.
void TestPrefsClass::linkToARegularFileIsFollowed()
{
    const QString target = mDir->filePath(QStringLiteral("dotfiles/demo.pref"));
    WriteFile(target, "{\"IsDecode\":true,\"Mine\":[1]}");
    QDir().mkpath(QFileInfo(prefsPath()).absolutePath());
    // The settings path is a link into the managed folder.
    QVERIFY(QFile::link(target, prefsPath()));

    MessageCollector messages;
    PrefsClass prefs(kApp, mDir->path());
    QVERIFY(prefs.Load());
    prefs.Set(QStringLiteral("IsDecode"), false);
    QVERIFY(prefs.Save());

    // The link survives the save, and its target holds the new value beside the user's own member.
    QVERIFY(QFileInfo(prefsPath()).isSymLink());
    QCOMPARE(ParseFile(target), QJsonObject({{QStringLiteral("IsDecode"), false}, {QStringLiteral("Mine"), QJsonArray{1}}}));
    QCOMPARE(messages.Texts(), QStringList());
}

void TestPrefsClass::unknownMembersSurviveLoadAndSave()
{
    const QByteArray original = "{\"Other\":{\"n\":[1,\"two\",null,{\"deep\":true}]},"
                                "\"Text\":\"caf\\u00e9 \\\"q\\\"\",\"IsDecode\":true}";
    PrefsClass prefs(kApp, mDir->path());
    loadWith(prefs, original);
    prefs.Set(QStringLiteral("IsDecode"), false);
    QVERIFY(prefs.Save());

    // The original, parsed, with only IsDecode changed.
    QJsonObject expected = QJsonDocument::fromJson(original).object();
    expected.insert(QStringLiteral("IsDecode"), false);
    QCOMPARE(ParseFile(prefsPath()), expected);
}

void TestPrefsClass::saveWithoutLocationWritesNothing()
{
    MessageCollector messages;
    PrefsClass prefs(kApp, mDir->path());
    prefs.Set(QStringLiteral("a"), 1);
    // No Load, so no location: Save refuses quietly, with no file and no message.
    QVERIFY(!prefs.Save());
    QCOMPARE(QDir(mDir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    QCOMPARE(messages.Texts(), QStringList());
}

void TestPrefsClass::savedFileIsExpandedJson()
{
    PrefsClass prefs(kApp, mDir->path());
    // No file yet, so Load fails, but it sets the path Save uses.
    QVERIFY(!prefs.Load());
    prefs.Set(QStringLiteral("WindowLTWH"), QVariantList{10, 60, 630, 300});
    prefs.Set(QStringLiteral("IsDecode"), true);
    QVERIFY(prefs.Save());

    const QByteArray text = ReadFile(prefsPath());
    // Members on lines of their own, indented, so that a person can edit it.
    QVERIFY2(text.contains("\n    \"IsDecode\": true"), text.constData());
    QVERIFY2(text.contains("\n    \"WindowLTWH\": ["), text.constData());
    // The indentation is layout only; the array still parses to the same numbers.
    QCOMPARE(QJsonDocument::fromJson(text).object().value(QStringLiteral("WindowLTWH")).toArray(),
             QJsonArray({10, 60, 630, 300}));
}

void TestPrefsClass::unwritableValueFailsSave_data()
{
    QTest::addColumn<QVariant>("value");

    // JSON has no number form for NaN or infinity, and QPoint has no JSON form at all.
    QTest::newRow("NaN") << QVariant(std::nan(""));
    QTest::newRow("infinity") << QVariant(std::numeric_limits<double>::infinity());
    QTest::newRow("type without JSON form") << QVariant(QPoint(1, 2));
    // The fault is found inside a list, not only at the top level.
    QTest::newRow("nested in a list") << QVariant(QVariantList{1, std::nan("")});
}

void TestPrefsClass::unwritableValueFailsSave()
{
    QFETCH(QVariant, value);
    PrefsClass prefs(kApp, mDir->path());
    loadWith(prefs, "{\"a\":1}");

    MessageCollector messages;
    prefs.Set(QStringLiteral("bad"), value);
    QVERIFY(!prefs.Save());
    QCOMPARE(messages.Numbers(), QStringList{QStringLiteral("Error 8")});
    // The message names the key between curly quotes.
    QVERIFY2(messages.Texts().constFirst().contains(QStringLiteral("\u201Cbad\u201D has no JSON form")),
             qPrintable(messages.Texts().constFirst()));
    // The file is byte for byte the compact text written before, so nothing was written over it.
    QCOMPARE(ReadFile(prefsPath()), QByteArray("{\"a\":1}"));

    // Replacing the value clears the fault.
    prefs.Set(QStringLiteral("bad"), 2);
    QVERIFY(prefs.Save());
    QCOMPARE(ParseFile(prefsPath()).value(QStringLiteral("bad")).toInt(), 2);
}

void TestPrefsClass::interruptedSaveKeepsThePreviousFile()
{
    const QByteArray previous = "{\n    \"IsDecode\": true\n}\n";
    InterruptedPrefs prefs(kApp, mDir->path());
    // InterruptedPrefs overrides only CommitFile, so the rest of Save runs as usual.
    loadWith(prefs, previous);
    prefs.Set(QStringLiteral("IsDecode"), false);

    MessageCollector messages;
    QVERIFY(!prefs.Save());
    // Error 7 reports a save that did not reach the file, naming its path.
    QCOMPARE(messages.Numbers(), QStringList{QStringLiteral("Error 7")});
    QVERIFY(messages.Texts().constFirst().contains(prefsPath()));

    // The new text had been written in full, yet not over the old file...
    const QByteArray next = QJsonDocument(QJsonObject({{QStringLiteral("IsDecode"), false}})).toJson();
    QCOMPARE(prefs.bytesWritten, qint64(next.size()));
    QCOMPARE(prefs.fileAtInterruption, previous);
    // ...which stays untouched, with nothing else left behind.
    QCOMPARE(ReadFile(prefsPath()), previous);
    // A leftover temporary file would appear here; only the settings file is there.
    QCOMPARE(QDir(mDir->filePath(kApp)).entryList(QDir::Files), QStringList{QStringLiteral("demo.pref")});
}

namespace {

// A real, tiny file system, mounted for one test and gone with it. Mounting
// needs root with the capability to mount; elsewhere Why() says what failed.
class TinyFileSystem
{
public:
    TinyFileSystem()
    {
        if (!mFolder.isValid()) {
            mWhy = QStringLiteral("no temporary folder");
            return;
        }
        // A 64 KiB tmpfs over the temporary folder; if mounting fails, Why holds the system's
        // reason and nothing is mounted.
        if (::mount("tmpfs", QFile::encodeName(mFolder.path()).constData(), "tmpfs", 0, "size=64k") != 0)
            mWhy = QStringLiteral("cannot mount a 64 KiB tmpfs here: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        else
            mMounted = true;
    }
    ~TinyFileSystem()
    {
        // MNT_DETACH unmounts even while something is still open; the destructor's body runs
        // before mFolder is destroyed, so the mount is gone before the folder is removed.
        if (mMounted)
            ::umount2(QFile::encodeName(mFolder.path()).constData(), MNT_DETACH);
    }
    QString Why() const { return mWhy; }
    QString Path() const { return mFolder.path(); }

    // Fills what is left with one file, so that the next write finds no room.
    bool Fill()
    {
        QFile filler(mFolder.filePath(QStringLiteral("filler")));
        // Unbuffered, so each write reaches the kernel and the first short or failed write ends
        // the loop.
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'x');
        // Stops at the first write that does not take a whole 4096-byte block, which happens once
        // the file system is full.
        while (filler.write(block) == block.size()) {
        }
        // True once the file opened, however much it took.
        return true;
    }
    void Empty() { QFile::remove(mFolder.filePath(QStringLiteral("filler"))); }

private:
    QTemporaryDir mFolder;
    // Empty when the mount succeeded.
    QString mWhy;
    bool mMounted = false;
};

} // namespace

void TestPrefsClass::refusedWriteKeepsThePreviousFile_data()
{
    QTest::addColumn<QString>("disk");
    QTest::addColumn<int>("error");

    // The file-size limit makes the kernel refuse bytes past it, as a full
    // disk would, and works for any user.
    QTest::newRow("file-size limit") << QStringLiteral("limit") << int(EFBIG);
    // The real tmpfs needs the right to mount, so without it the row is skipped.
    QTest::newRow("full tmpfs") << QStringLiteral("tmpfs") << int(ENOSPC);
}

// A disk that refuses the write part way, for real: never a stand-in that
// cannot fail the way a disk does.
void TestPrefsClass::refusedWriteKeepsThePreviousFile()
{
    QFETCH(QString, disk);
    QFETCH(int, error);

    std::unique_ptr<TinyFileSystem> tiny;
    QString dataFolder = mDir->path();
    if (disk == QLatin1String("tmpfs")) {
        tiny = std::make_unique<TinyFileSystem>();
        if (!tiny->Why().isEmpty())
            QSKIP(qPrintable(tiny->Why()));
        dataFolder = tiny->Path();
    }
    const QString path = dataFolder + QStringLiteral("/demo/demo.pref");
    const QByteArray previous = "{\n    \"IsDecode\": true\n}\n";
    // The previous file is written before the disk fills or the limit is set, so it exists in
    // full.
    WriteFile(path, previous);
    PrefsClass prefs(kApp, dataFolder);
    QVERIFY(prefs.Load());
    // A change, so Save has new text to write.
    prefs.Set(QStringLiteral("WindowLTWH"), QVariantList{10, 60, 630, 300});

    MessageCollector messages;
    bool result = false;
    if (tiny) {
        // Filled after Load, so there is no room for the new text.
        QVERIFY(tiny->Fill());
        result = prefs.Save();
        // Room again for the second save below.
        tiny->Empty();
    } else {
        rlimit limit = {};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &limit), 0);
        const rlimit saved = limit;
        // 16 bytes is less than the new text, so the write stops part way.
        limit.rlim_cur = 16;
        // SIGXFSZ would otherwise end the process; with it ignored, the write fails with EFBIG
        // instead.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        result = prefs.Save();
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }

    QVERIFY(!result);
    QCOMPARE(messages.Numbers(), QStringList{QStringLiteral("Error 7")});
    const QString text = messages.Texts().constFirst();
    QVERIFY2(text.contains(path), qPrintable(text));
    // The message carries the system's text for the error the disk gave.
    QVERIFY2(text.contains(QString::fromLocal8Bit(std::strerror(error))), qPrintable(text));
    QCOMPARE(ReadFile(path), previous);
    // Hidden entries are listed too, so no leftover of the refused write can escape the check.
    QCOMPARE(QDir(dataFolder + QStringLiteral("/demo")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("demo.pref")});

    // With room again, the same document is saved.
    QVERIFY(prefs.Save());
    QCOMPARE(ParseFile(path).value(QStringLiteral("WindowLTWH")).toArray(), QJsonArray({10, 60, 630, 300}));
}

// Made read-only on purpose: its settings are used, and it is not rewritten,
// even by root, who could. Said once, when it is loaded, not again at every
// save.
void TestPrefsClass::readOnlyFileIsUsedButNotRewritten()
{
    const QByteArray stored = "{\"IsDecode\":false}";
    WriteFile(prefsPath(), stored);
    // Read bits only, with no write bit for anyone.
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QVERIFY(QFile::setPermissions(prefsPath(), readOnly));

    MessageCollector messages;
    PrefsClass prefs(kApp, mDir->path());
    QVERIFY(prefs.Load());
    QCOMPARE(prefs.Get(QStringLiteral("IsDecode")).toBool(), false);
    prefs.Set(QStringLiteral("IsDecode"), true);
    // Both saves fail; the message count below shows the second said nothing.
    QVERIFY(!prefs.Save());
    QVERIFY(!prefs.Save());

    // Error 4 is reported once, at Load.
    QCOMPARE(messages.Numbers(), QStringList{QStringLiteral("Error 4")});
    QVERIFY2(messages.Texts().constFirst().contains(prefsPath()), qPrintable(messages.Texts().constFirst()));
    QVERIFY2(messages.Boxes().constFirst().explanation.contains(QStringLiteral("will not be saved")),
             qPrintable(messages.Boxes().constFirst().explanation));
    QCOMPARE(ReadFile(prefsPath()), stored);
    // The user bits depend on the account running the test, so they are masked out before the
    // comparison with the read-only bits.
    QCOMPARE(QFile::permissions(prefsPath()) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
             readOnly);
}

// A small file of the user's own, nested deep, must not come back a thousand
// times bigger, nor bigger than the next start would read.
void TestPrefsClass::deeplyNestedMemberIsSavedCompact()
{
    // Indented, each of the 2000 brackets would take a line indented 4 spaces per level, about 2 x
    // 4 x (1 + ... + 1000) = 4004000 bytes, past the 1048576 a Load accepts; compact it is 2001.
    const int depth = 1000;
    const QByteArray nested = QByteArray(depth, '[') + '1' + QByteArray(depth, ']');
    PrefsClass prefs(kApp, mDir->path());
    loadWith(prefs, "{\"Deep\":" + nested + "}");
    const QJsonObject loaded = QJsonDocument::fromJson("{\"Deep\":" + nested + "}").object();
    // Qt's own parser takes this depth, so the document really holds Deep.
    QVERIFY(!loaded.isEmpty());
    QVERIFY(prefs.Save());

    // The saved file stays under 16 KiB.
    QVERIFY2(QFileInfo(prefsPath()).size() < 16 * 1024, qPrintable(QString::number(QFileInfo(prefsPath()).size())));
    PrefsClass again(kApp, mDir->path());
    QVERIFY(again.Load());
    // A new store loads it back equal.
    QCOMPARE(again.Get(QStringLiteral("Deep")), prefs.Get(QStringLiteral("Deep")));
}

void TestPrefsClass::removeDeletesOnlyTheFile()
{
    MessageCollector messages;
    PrefsClass prefs(kApp, mDir->path());
    loadWith(prefs, "{\"a\":1}");
    // Remove deletes the file, yet the folder, the document in memory and the path remain.
    prefs.Remove();

    QVERIFY(!QFileInfo::exists(prefsPath()));
    QVERIFY(QFileInfo(mDir->filePath(kApp)).isDir());
    QCOMPARE(prefs.Get(QStringLiteral("a")).toInt(), 1);
    // The location stays known, so the document can be written again.
    QVERIFY(prefs.Save());
    QVERIFY(QFileInfo::exists(prefsPath()));
    QCOMPARE(messages.Texts(), QStringList());
}

void TestPrefsClass::removeWithoutFolderLeavesLocationUnset()
{
    MessageCollector messages;
    PrefsClass prefs(kApp, mDir->path());
    // Remove before Load: there is no path to delete or to keep.
    prefs.Remove();
    QCOMPARE(prefs.PrefsFilePath(), QString());
    QVERIFY(!prefs.Save());
    // Neither Remove nor Save made the folder.
    QVERIFY(!QFileInfo::exists(mDir->filePath(kApp)));
    QCOMPARE(messages.Texts(), QStringList());
}

void TestPrefsClass::getSetHasAndLookup()
{
    PrefsClass prefs(kApp, mDir->path());
    QVERIFY(!prefs.Has(QStringLiteral("n")));
    prefs.Set(QStringLiteral("n"), 7);
    // operator[] on a non-const store returns something assignable, which adds the key.
    prefs[QStringLiteral("s")] = QStringLiteral("text");
    // Set on an existing key replaces its value.
    prefs.Set(QStringLiteral("n"), 8);

    QVERIFY(prefs.Has(QStringLiteral("n")));
    QCOMPARE(prefs.Get(QStringLiteral("n")).toLongLong(), 8);
    QCOMPARE(QVariant(prefs[QStringLiteral("s")]).toString(), QStringLiteral("text"));
    const PrefsClass &constPrefs = prefs;
    // The const lookup reads the value without changing the store.
    QCOMPARE(constPrefs[QStringLiteral("n")].toLongLong(), 8);
}

void TestPrefsClass::missingKeyRaisesNotFound_data()
{
    QTest::addColumn<QString>("getter");

    QTest::newRow("Get") << QStringLiteral("Get");
    QTest::newRow("lookup") << QStringLiteral("lookup");
    QTest::newRow("GetArrayInteger") << QStringLiteral("GetArrayInteger");
    QTest::newRow("GetArrayString") << QStringLiteral("GetArrayString");
    QTest::newRow("GetArrayVariant") << QStringLiteral("GetArrayVariant");
    QTest::newRow("GetDictionary") << QStringLiteral("GetDictionary");
}

void TestPrefsClass::missingKeyRaisesNotFound()
{
    QFETCH(QString, getter);
    // const, so even the lookup through operator[] cannot add the key.
    const PrefsClass prefs(kApp, mDir->path());
    const QString key = QStringLiteral("Foo");
    try {
        if (getter == QLatin1String("Get"))
            prefs.Get(key);
        else if (getter == QLatin1String("lookup"))
            prefs[key];
        else if (getter == QLatin1String("GetArrayInteger"))
            prefs.GetArrayInteger(key);
        else if (getter == QLatin1String("GetArrayString"))
            prefs.GetArrayString(key);
        else if (getter == QLatin1String("GetArrayVariant"))
            prefs.GetArrayVariant(key);
        else
            prefs.GetDictionary(key);
        // Reached only if the getter returned instead of throwing.
        QFAIL("no exception");
    } catch (const PreferenceNotFoundException &exception) {
        QCOMPARE(exception.Message(), QStringLiteral("Preference value 'Foo' does not exist."));
        // what() gives the same message, UTF-8 encoded.
        QCOMPARE(QString::fromUtf8(exception.what()), exception.Message());
    }
}

void TestPrefsClass::scalarMemberIsNoNode()
{
    PrefsClass prefs(kApp, mDir->path());
    prefs.Set(QStringLiteral("n"), 5);
    // A scalar member is neither an array nor a dictionary: invalid_argument, not the not-found
    // exception.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, prefs.GetArrayInteger(QStringLiteral("n")));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, prefs.GetDictionary(QStringLiteral("n")));
}

void TestPrefsClass::getArrayInteger_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QList<qint64>>("expected");

    QTest::newRow("rectangle") << QByteArray("[10,60,630,300]") << QList<qint64>{10, 60, 630, 300};
    // Fractions go toward zero: 1.9 gives 1 and -2.5 gives -2.
    QTest::newRow("truncated toward zero") << QByteArray("[1.9,-2.5]") << QList<qint64>{1, -2};
    QTest::newRow("empty") << QByteArray("[]") << QList<qint64>{};
    // Numeric strings are parsed.
    QTest::newRow("numbers as strings") << QByteArray("[\"10\",\"-60\"]") << QList<qint64>{10, -60};
    QTest::newRow("exponent") << QByteArray("[1e3]") << QList<qint64>{1000};
    // Anything that is not a number counts as 0.
    QTest::newRow("no number is zero") << QByteArray("[\"x\",true,null]") << QList<qint64>{0, 0, 0};
    // Values past 64 bits are held at the qint64 limits rather than wrapping.
    QTest::newRow("beyond 64 bits held at the limits")
        << QByteArray("[1e300,-1e300]")
        << QList<qint64>{std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min()};
}

void TestPrefsClass::getArrayInteger()
{
    QFETCH(QByteArray, json);
    QFETCH(QList<qint64>, expected);
    PrefsClass prefs(kApp, mDir->path());
    loadWith(prefs, "{\"k\":" + json + "}");
    QCOMPARE(prefs.GetArrayInteger(QStringLiteral("k")), expected);
}

void TestPrefsClass::getArrayString_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("strings") << QByteArray("[\"a\",\"b\"]") << QStringList{"a", "b"};
    // An element holding a comma comes back as two entries: "x,y" gives x and y.
    QTest::newRow("comma inside a string splits it") << QByteArray("[\"x,y\",\"z\"]") << QStringList{"x", "y", "z"};
    // Numbers come back as their JSON text.
    QTest::newRow("numbers stay text") << QByteArray("[1,2.5]") << QStringList{"1", "2.5"};
    // Escapes come back as written in the JSON text, backslashes included.
    QTest::newRow("escapes stay as written") << QByteArray("[\"a\\\"b\",\"c\\\\d\"]")
                                             << QStringList{"a\\\"b", "c\\\\d"};
    QTest::newRow("non-ASCII") << QByteArray("[\"caf\\u00e9\"]") << QStringList{QStringLiteral("caf\u00e9")};
    QTest::newRow("empty") << QByteArray("[]") << QStringList{};
}

void TestPrefsClass::getArrayString()
{
    QFETCH(QByteArray, json);
    QFETCH(QStringList, expected);
    PrefsClass prefs(kApp, mDir->path());
    loadWith(prefs, "{\"k\":" + json + "}");
    QCOMPARE(prefs.GetArrayString(QStringLiteral("k")), expected);
}

void TestPrefsClass::getArrayVariant()
{
    PrefsClass prefs(kApp, mDir->path());
    // Set with integers.
    prefs.Set(QStringLiteral("k"), QVariantList{1, 2});
    const QVariantList result = prefs.GetArrayVariant(QStringLiteral("k"));
    QCOMPARE(result.size(), 2);
    for (int i = 0; i < 2; ++i) {
        // Each element comes back as a QString, not as the int it was set as.
        QCOMPARE(result.at(i).metaType(), QMetaType::fromType<QString>());
        QCOMPARE(result.at(i).toString(), QString::number(i + 1));
    }
}

void TestPrefsClass::getDictionary_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("values");

    QTest::newRow("string and number") << QByteArray("{\"a\":\"x\",\"b\":2}") << QStringList{"a", "b"}
                                       << QStringList{"x", "2"};
    // A colon in a value is not taken as a separator.
    QTest::newRow("colon inside a value") << QByteArray("{\"t\":\"10:30\"}") << QStringList{"t"}
                                          << QStringList{"10:30"};
    // Colons in a key and in a value both survive.
    QTest::newRow("colons in name and value") << QByteArray("{\"a:b\":\"http://x\",\"c\":1}")
                                              << QStringList{"a:b", "c"} << QStringList{"http://x", "1"};
    // An empty string comes back as a single quote character.
    QTest::newRow("empty string is one quote") << QByteArray("{\"e\":\"\"}") << QStringList{"e"}
                                               << QStringList{"\""};
    QTest::newRow("empty") << QByteArray("{}") << QStringList{} << QStringList{};
}

void TestPrefsClass::getDictionary()
{
    QFETCH(QByteArray, json);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, values);
    PrefsClass prefs(kApp, mDir->path());
    loadWith(prefs, "{\"k\":" + json + "}");

    const StringDictionary dictionary = prefs.GetDictionary(QStringLiteral("k"));
    // Keys() lists the keys in the order each row gives.
    QCOMPARE(dictionary.Keys(), keys);
    QStringList actualValues;
    for (const QString &key : keys)
        actualValues.append(dictionary.Value(key));
    QCOMPARE(actualValues, values);
}

QTEST_GUILESS_MAIN(TestPrefsClass)
#include "tst_prefsclass.moc"

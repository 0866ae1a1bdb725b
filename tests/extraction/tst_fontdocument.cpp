// SPDX-License-Identifier: Apache-2.0
// The document a window reads through: asynchronous reads of the real spot,
// the reason of every kind of failure, cancelling, and reads side by side.

#include "extraction/AFDKO.h"
#include "extraction/FontDocument.h"

#include "RecordLines.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include "FixtureFonts.h"
#include "FontMaker.h"
#include "PeakMemory.h"

#include <sched.h>
#include <signal.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

// A stand-in for spot: a shell script that does what the test needs.
QString FakeSpot(const QTemporaryDir &dir, const QByteArray &body)
{
    const QString path = dir.filePath(QStringLiteral("spot"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("#!/bin/sh\n" + body + "\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// The resident size of this process, from the kernel.
qint64 ResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Whether a process of that id is still there, as a zombie too.
// Everything a read may still have under way has reached the event loop and
// been delivered: a parse on the pool, and the signals it queued. What is
// not reported by then is never reported.
void SettleEvents()
{
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

bool ProcessExists(qint64 pid)
{
    return pid > 0 && QFile::exists(QStringLiteral("/proc/%1").arg(pid));
}

// The problem FileProblem finds, asked by a user without privileges where
// the test runs as root (who may open anything). Empty when that user
// cannot be taken on.
QString ProblemAsNobody(const QString &path, bool *asked)
{
    *asked = false;
    if (geteuid() != 0) {
        *asked = true;
        return FontDocument::FileProblem(path);
    }
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        char status = 0;
        if (setgid(65534) != 0 || setuid(65534) != 0) {
            status = 1;
            (void)!write(fds[1], &status, 1);
            _exit(1);
        }
        const QByteArray problem = FontDocument::FileProblem(path).toUtf8();
        (void)!write(fds[1], &status, 1);
        (void)!write(fds[1], problem.constData(), size_t(problem.size()));
        _exit(0);
    }
    close(fds[1]);
    QByteArray out;
    char buffer[256];
    ssize_t got;
    while ((got = read(fds[0], buffer, sizeof buffer)) > 0)
        out.append(buffer, got);
    close(fds[0]);
    waitpid(child, nullptr, 0);
    if (out.isEmpty() || out.at(0) != 0)
        return {};
    *asked = true;
    return QString::fromUtf8(out.mid(1));
}

} // namespace

class TestFontDocument : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(AFDKO::GetSpot()); }

    void readsWithoutBlocking()
    {
        FontDocument document;
        QSignalSpy finished(&document, &FontDocument::Finished);
        document.read(FixtureFont("Trio.ttc"));
        // Nothing is known before the event loop has run.
        QVERIFY(document.isReading());
        QCOMPARE(finished.count(), 0);
        QVERIFY(document.table().isEmpty());

        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        QVERIFY(!document.isReading());
        QCOMPARE(document.filePath(), FixtureFont("Trio.ttc"));
        QCOMPARE(document.table().count(), 3);
        QCOMPARE(document.table().font(2).fullName, QStringLiteral("Quorvane Trio C"));
        QCOMPARE(document.failure(), QString());
        QCOMPARE(document.spotProcessId(), 0);
    }

    // What a list shows for a record, raw or decoded, from the document.
    void values_data()
    {
        QTest::addColumn<int>("record");
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("decoded");
        QTest::newRow("Unicode platform decoded") << 0 << "uni \\00e9" << "uni \u00e9";
        QTest::newRow("Windows platform") << 1 << "Quorvane" << "Quorvane";
        QTest::newRow("platform 0x13 left as written") << 5 << "\\00e9" << "\\00e9";
        QTest::newRow("past the last record") << 7 << "" << "";
    }
    void values()
    {
        QFETCH(int, record);
        FontDocument document;
        QVERIFY(document.readNow(FixtureFont("Wide.ttf")));
        QTEST(document.value(0, record, false), "raw");
        QTEST(document.value(0, record, true), "decoded");
        QCOMPARE(document.value(1, 0, true), QString());
    }

    // Every failure says why in one plain sentence, and leaves nothing read.
    void failures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no such file") << "missing" << "No such file or directory";
        QTest::newRow("no such folder on the way") << "missing folder" << "No such file or directory";
        QTest::newRow("a folder") << "folder" << "Is a directory";
        QTest::newRow("a FIFO, at once") << "fifo" << "not a regular file";
        QTest::newRow("a device") << "device" << "not a regular file";
        QTest::newRow("not a font") << "text" << "not a font file";
        QTest::newRow("empty file") << "empty" << "the file is empty";
        QTest::newRow("truncated font") << "truncated" << "the font is cut short: the file ends before its tables do";
        QTest::newRow("no name table") << "no name table" << "no name table";
        QTest::newRow("spot never ends") << "sleep" << "spot took longer than 0.3 s";
        QTest::newRow("spot prints too much") << "cap" << "spot printed more than 0.0625 MiB";
        QTest::newRow("spot crashes") << "crash" << "spot crashed";
        QTest::newRow("spot fails without a word") << "exit 3" << "spot failed with exit status 3";
        QTest::newRow("spot cannot be started") << "no spot" << "spot could not be started: ";
    }
    void failures()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString path = dir.filePath(QStringLiteral("Font.ttf"));
        QString spot;
        int timeout = 10000;
        qint64 cap = qint64(64) << 20;
        if (kind == "missing") {
        } else if (kind == "missing folder") {
            path = dir.filePath(QStringLiteral("nowhere/Font.ttf"));
        } else if (kind == "folder") {
            path = dir.path();
        } else if (kind == "fifo") {
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == "device") {
            path = QStringLiteral("/dev/zero");
        } else if (kind == "text") {
            path = FixtureFont("NotAFont.ttf");
        } else if (kind == "empty") {
            path = FixtureFont("Empty.otf");
        } else if (kind == "truncated") {
            QVERIFY(WriteTruncatedFont("Single.ttf", path, 300));
        } else if (kind == "no name table") {
            path = FixtureFont("NoNameTable.ttf");
        } else {
            path = FixtureFont("Many.ttf");
            if (kind == "sleep") {
                spot = FakeSpot(dir, "exec sleep 30");
                timeout = 300;
            } else if (kind == "cap") {
                cap = 64 * 1024;
            } else if (kind == "crash") {
                spot = FakeSpot(dir, "kill -SEGV $$");
            } else if (kind == "exit 3") {
                spot = FakeSpot(dir, "exit 3");
            } else if (kind == "no spot") {
                spot = dir.filePath(QStringLiteral("nothing-here"));
            }
        }
        FontDocument document;
        document.setSpotPath(spot);
        document.setTimeout(timeout);
        document.setOutputCap(cap);

        QSignalSpy finished(&document, &FontDocument::Finished);
        QElapsedTimer clock;
        clock.start();
        document.read(path);
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        QVERIFY2(document.failure().startsWith(reason), qPrintable(document.failure()));
        QVERIFY(!document.failure().contains(QLatin1Char('\n')));
        QVERIFY(document.table().isEmpty());
        QVERIFY(!document.isReading());
        if (kind == "fifo")
            QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));

        // The blocking read says the same.
        FontDocument again;
        again.setSpotPath(spot);
        again.setTimeout(timeout);
        again.setOutputCap(cap);
        QVERIFY(!again.readNow(path));
        QVERIFY2(again.failure().startsWith(reason), qPrintable(again.failure()));
    }

    void unreadableFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("Locked.ttf"));
        QVERIFY(QFile::copy(FixtureFont("Single.ttf"), path));
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
        // The unprivileged user must reach the file for its mode to matter.
        QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777));
        bool asked = false;
        const QString problem = ProblemAsNobody(path, &asked);
        if (!asked)
            QSKIP("running as root, and privileges could not be dropped to test a denied read");
        QCOMPARE(problem, QStringLiteral("Permission denied"));
    }

    // Cancelling kills spot and reaps it at once, and nothing is reported.
    void cancelEndsSpot()
    {
        QTemporaryDir dir;
        FontDocument document;
        document.setSpotPath(FakeSpot(dir, "exec sleep 30"));
        QSignalSpy finished(&document, &FontDocument::Finished);
        document.read(FixtureFont("Single.ttf"));
        QTRY_VERIFY(document.spotProcessId() > 0);
        const qint64 pid = document.spotProcessId();
        QVERIFY(ProcessExists(pid));

        QElapsedTimer clock;
        clock.start();
        document.cancel();
        QVERIFY(clock.elapsed() < 1000);
        QVERIFY(!ProcessExists(pid));
        QVERIFY(!document.isReading());
        QVERIFY(document.table().isEmpty());
        SettleEvents();
        QCOMPARE(finished.count(), 0);
    }

    // A new read replaces the one in progress: only its outcome is reported.
    void newReadCancelsTheOneInProgress()
    {
        QTemporaryDir dir;
        FontDocument document;
        document.setSpotPath(FakeSpot(dir, "exec sleep 30"));
        QSignalSpy finished(&document, &FontDocument::Finished);
        document.read(FixtureFont("Trio.ttc"));
        QTRY_VERIFY(document.spotProcessId() > 0);
        const qint64 pid = document.spotProcessId();

        document.setSpotPath(AFDKO::spot);
        document.read(FixtureFont("Single.ttf"));
        QVERIFY(!ProcessExists(pid));
        QVERIFY(finished.wait(5000));
        SettleEvents();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(document.table().font(0).fullName, QStringLiteral("Quorvane Single"));
    }

    // The end of a document ends its spot too.
    void destroyingEndsSpot()
    {
        QTemporaryDir dir;
        auto *document = new FontDocument;
        document->setSpotPath(FakeSpot(dir, "exec sleep 30"));
        document->read(FixtureFont("Single.ttf"));
        QTRY_VERIFY(document->spotProcessId() > 0);
        const qint64 pid = document->spotProcessId();
        delete document;
        QVERIFY(!ProcessExists(pid));
    }

    // Reads that share one processor wait for it in turn: that wait is no
    // time of theirs, and each gets its whole time-out for its own work.
    // The stand-in spot itself burns one second of processor time (until
    // SIGXCPU), then prints a real dump; four of them share one processor.
    void timeOutLeavesOutWaitingForAProcessor()
    {
        cpu_set_t before;
        QCOMPARE(::sched_getaffinity(0, sizeof before, &before), 0);
        cpu_set_t one;
        CPU_ZERO(&one);
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &before)) {
                CPU_SET(cpu, &one);
                break;
            }
        }
        // Children take their processors from the process that starts them.
        QCOMPARE(::sched_setaffinity(0, sizeof one, &one), 0);
        QTemporaryDir dir;
        const QString spot = FakeSpot(dir, "trap 'cat \"" QUORVANE_FIXTURES "/dumps/Single.ttf.txt\"; exit 0' XCPU\n"
                                           "ulimit -S -t 1\n"
                                           "while :; do :; done");
        std::vector<std::unique_ptr<FontDocument>> documents;
        int done = 0;
        for (int i = 0; i < 4; ++i) {
            documents.push_back(std::make_unique<FontDocument>());
            documents.back()->setSpotPath(spot);
            documents.back()->setTimeout(2500);
            connect(documents.back().get(), &FontDocument::Finished, this, [&done] { ++done; });
            documents.back()->read(FixtureFont("Single.ttf"));
        }
        ::sched_setaffinity(0, sizeof before, &before);
        QTRY_COMPARE_WITH_TIMEOUT(done, 4, 60000);
        for (const auto &document : documents) {
            QCOMPARE(document->failure(), QString());
            QCOMPARE(document->table().font(0).fullName, QStringLiteral("Quorvane Single"));
        }
    }

    // A crafted font's dump and records take tens of megabytes; once a
    // small font has replaced it, the process gives them back.
    void memoryIsGivenBack()
    {
        QUORVANE_SKIP_UNLESS_PEAK_MEMORY_MEANINGFUL();
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("Large.ttf")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(FontMaker::DistinctSlices(800, 15000)); // a 60 MB dump
        file.close();
        const qint64 start = ResidentKiB();
        FontDocument document;
        QSignalSpy finished(&document, &FontDocument::Finished);
        document.read(file.fileName());
        QVERIFY(finished.wait(30000));
        QCOMPARE(document.failure(), QString());
        const qint64 large = ResidentKiB();
        QVERIFY2(large - start > 32 * 1024, qPrintable(QString::number(large - start)));
        document.read(FixtureFont("Single.ttf"));
        QVERIFY(finished.wait(30000));
        QTRY_VERIFY2_WITH_TIMEOUT(ResidentKiB() - start < (large - start) / 4,
                                  qPrintable(QStringLiteral("%1 KiB at start, %2 with the large font, %3 after")
                                                 .arg(start).arg(large).arg(ResidentKiB())),
                                  5000);
        qInfo("resident: %lld KiB at start, %lld with the large font, %lld after", start, large, ResidentKiB());
    }

    // A name in another encoding than UTF-8 is read by its bytes, and spot's
    // words about it name the file, not the descriptor it was given.
    void nameThatIsNoUtf8()
    {
        QTemporaryDir dir;
        const QByteArray path = QFile::encodeName(dir.path()) + "/caf\xe9.ttf";
        const QByteArray cut = QFile::encodeName(dir.path()) + "/cut\x83.ttf";
        QFile source(FixtureFont("Single.ttf"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray font = source.readAll();
        for (const auto &[name, bytes] : {std::pair{path, font}, std::pair{cut, font.left(200)}}) {
            const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            QVERIFY(fd >= 0);
            QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
            ::close(fd);
        }
        FontDocument document;
        QSignalSpy finished(&document, &FontDocument::Finished);
        document.readNative(path);
        QVERIFY(finished.wait(10000));
        QCOMPARE(document.failure(), QString());
        QCOMPARE(document.nativePath(), path);
        QCOMPARE(document.table().font(0).fullName, QStringLiteral("Quorvane Single"));

        document.readNative(cut);
        QVERIFY(finished.wait(10000));
        QVERIFY(!document.failure().isEmpty());
        QVERIFY2(!document.failure().contains(QLatin1String("/dev/fd/")), qPrintable(document.failure()));
        QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), dir.path()});
    }

    // Several reads in one event loop, each to its own outcome.
    void readsSideBySide()
    {
        const QStringList files{FixtureFont("Many.ttf"), FixtureFont("Trio.ttc"), FixtureFont("NotAFont.ttf"), FixtureFont("Namesakes.ttc")};
        const QList<int> fonts{1, 3, 0, 4};
        std::vector<std::unique_ptr<FontDocument>> documents;
        int done = 0;
        for (const QString &file : files) {
            documents.push_back(std::make_unique<FontDocument>());
            connect(documents.back().get(), &FontDocument::Finished, this, [&done] { ++done; });
            documents.back()->read(file);
        }
        QTRY_COMPARE_WITH_TIMEOUT(done, int(files.size()), 10000);
        for (size_t i = 0; i < documents.size(); ++i) {
            QCOMPARE(documents[i]->filePath(), files.at(int(i)));
            QCOMPARE(documents[i]->table().count(), fonts.at(int(i)));
        }
        QCOMPARE(LinesOf(documents[0]->table().font(0)).size(), 3000);
    }
};

QTEST_GUILESS_MAIN(TestFontDocument)
#include "tst_fontdocument.moc"

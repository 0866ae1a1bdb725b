// SPDX-License-Identifier: Apache-2.0
// spot on input that would hang the window or exhaust memory: the read must
// end within the time-out and the output cap, and stay small while it runs.

#include "extraction/AFDKO.h"
#include "extraction/GetFontNames.h"
#include "extraction/NameTable.h"
#include "extraction/RunBudget.h"
#include "extraction/SchedulerTimes.h"
#include "extraction/SpotRunner.h"

#include "FontMaker.h"

#include "PeakMemory.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

qint64 PeakResidentKiB(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return usage.ru_maxrss;
}

// A font of nothing but a name table whose records all point at one 64 KB
// string of non-ASCII text: about 125 KB on disk, about 800 MB of dump.
QByteArray HostileFont(int records)
{
    const QString value(65534 / 2, QChar(0x00e9));
    QList<FontMaker::Record> list;
    for (int i = 0; i < records; ++i)
        list.append({3, 1, 0x409, quint16(256 + i), value});
    return FontMaker::Font(list);
}

} // namespace

class TestSpotBounds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(AFDKO::GetSpot()); }

    void hugeOutputIsCut()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath("Hostile.ttf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(HostileFont(5000));
        file.close();
        QVERIFY(file.size() < 130 * 1024);

        const qint64 peakBefore = PeakResidentKiB(RUSAGE_SELF);
        QElapsedTimer clock;
        clock.start();
        NameTable table;
        QString message;
        QVERIFY(!GetFontNames(file.fileName(), table, &message));
        const qint64 elapsed = clock.elapsed();
        const qint64 peakAfter = PeakResidentKiB(RUSAGE_SELF);
        qInfo("hostile font: stopped after %lld ms, peak resident %lld MiB (was %lld MiB)",
              elapsed, peakAfter / 1024, peakBefore / 1024);

        QCOMPARE(message, QStringLiteral("spot printed more than 64 MiB"));
        QVERIFY(table.isEmpty());
        // The cap itself and little more; unbounded it would be ~800 MB.
        QUORVANE_SKIP_UNLESS_PEAK_MEMORY_MEANINGFUL();
        QVERIFY2(peakAfter - peakBefore < 96 * 1024, qPrintable(QString::number(peakAfter)));
    }

    // spot given a FIFO waits for a writer that never comes: the run ends at
    // the time-out, here narrowed so the test need not wait the real 10 s.
    void stalledSpotTimesOut()
    {
        QTemporaryDir dir;
        const QString fifo = dir.filePath("Font.ttf");
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

        SpotRunner runner(AFDKO::spot);
        runner.setTimeout(300);
        QElapsedTimer clock;
        clock.start();
        const SpotRunner::Result result = runner.Run(fifo);
        const qint64 elapsed = clock.elapsed();

        QCOMPARE(result.failure, SpotRunner::Failure::TimedOut);
        QVERIFY(result.output.isEmpty());
        QCOMPARE(runner.Describe(result), QStringLiteral("spot took longer than 0.3 s"));
        // Not before the time-out; and it ends, where without one it would
        // wait for a writer for ever (the upper bound leaves a busy machine
        // all the time it may need).
        QVERIFY2(elapsed >= 290 && elapsed < 20000, qPrintable(QString::number(elapsed)));
        QCOMPARE(SpotRunner(AFDKO::spot).Describe(result), QStringLiteral("spot took longer than 10 s"));
    }

    // What counts against the time-out, look by look: each look is the
    // milliseconds since the start, spot's running and waiting times (-1
    // when the system does not say) and the bytes read from it.
    void runBudget_data()
    {
        QTest::addColumn<QList<QList<qint64>>>("looks");
        QTest::addColumn<qint64>("counted");

        QList<QList<qint64>> fifo, running, sharing, neverScheduled, fullPipe, heldUp, unknown;
        for (qint64 t = 200; t <= 1000; t += 200) {
            fifo << QList<qint64>{t, 0, 0, 0};
            running << QList<qint64>{t, t, 0, t * 10};
            sharing << QList<qint64>{t, t / 4, t * 3 / 4, 0};
            neverScheduled << QList<qint64>{t, 0, t, 0};
            fullPipe << QList<qint64>{t, 2, 0, t * 300};
            unknown << QList<qint64>{t, -1, -1, 0};
        }
        heldUp = {{200, 0, 0, 0}, {5200, 0, 0, 0}, {5400, 0, 0, 0}};
        QTest::newRow("blocked on a FIFO: all of it") << fifo << qint64(1000);
        QTest::newRow("running: its processor time") << running << qint64(1000);
        QTest::newRow("sharing a processor: its own share") << sharing << qint64(250);
        QTest::newRow("ready but never scheduled: none") << neverScheduled << qint64(0);
        QTest::newRow("blocked on a full pipe that is read: none") << fullPipe << qint64(2);
        QTest::newRow("the reader's looks held up: not that stretch") << heldUp << qint64(400);
        QTest::newRow("no scheduler figures: the wall clock") << unknown << qint64(1000);
    }
    void runBudget()
    {
        QFETCH(QList<QList<qint64>>, looks);
        QFETCH(qint64, counted);
        RunBudget budget(500);
        for (const QList<qint64> &look : looks)
            budget.Observe(look.at(0), SchedulerTimes{look.at(1), look.at(2)}, look.at(3));
        QCOMPARE(budget.counted(), counted);
        QCOMPARE(budget.spent(), counted >= 500);
    }

    // The same bounds, narrowed, on the runner directly: the run that hits
    // them leaves no output behind.
    void narrowBounds_data()
    {
        QTest::addColumn<int>("timeoutMs");
        QTest::addColumn<qint64>("cap");
        QTest::addColumn<QString>("font");
        QTest::addColumn<int>("failure");

        const QString many = QStringLiteral(QUORVANE_FIXTURES "/fonts/Many.ttf");
        QTest::newRow("cap below the dump") << 10000 << qint64(1000) << many
                                            << int(SpotRunner::Failure::TooMuchOutput);
        QTest::newRow("cap above the dump") << 10000 << qint64(1 << 20) << many << int(SpotRunner::Failure::None);
    }
    void narrowBounds()
    {
        QFETCH(int, timeoutMs);
        QFETCH(qint64, cap);
        QFETCH(QString, font);
        QFETCH(int, failure);
        SpotRunner runner(AFDKO::spot);
        runner.setTimeout(timeoutMs);
        runner.setOutputCap(cap);
        const SpotRunner::Result result = runner.Run(font);
        QCOMPARE(int(result.failure), failure);
        QCOMPARE(result.output.isEmpty(), failure != int(SpotRunner::Failure::None));
    }
};

QTEST_GUILESS_MAIN(TestSpotBounds)
#include "tst_spotbounds.moc"

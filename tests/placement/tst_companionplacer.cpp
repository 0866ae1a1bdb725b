// SPDX-License-Identifier: Apache-2.0
#include "placement/CompanionPlacer.h"

#include <QTest>

class tst_CompanionPlacer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void place_data();
    void place();
};

void tst_CompanionPlacer::place_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QRect>("expected");

    const QRect fullHD(0, 0, 1920, 1080);
    // Below is tried first: the window ends at 500, leaving 580 rows for the 320-row list, which
    // takes the window's left edge, 100.
    QTest::newRow("room below: lined up under the window")
        << fullHD << QRect(100, 100, 700, 400) << QSize(720, 320) << QRect(100, 500, 720, 320);
    // At x 1500 the list would end at 2220, so it slides left until its right edge meets 1920,
    // giving x 1200.
    QTest::newRow("below, moved left to stay on the screen")
        << fullHD << QRect(1500, 100, 400, 400) << QSize(720, 320) << QRect(1200, 500, 720, 320);
    QTest::newRow("no room below: to the right, lined up with the top")
        << fullHD << QRect(100, 600, 700, 400) << QSize(720, 320) << QRect(800, 600, 720, 320);
    // Beside the window at x 800 the list would end at 900 + 320 = 1220, so it rises to 1080 - 320
    // = 760.
    QTest::newRow("right, moved up to stay on the screen")
        << fullHD << QRect(100, 900, 700, 180) << QSize(720, 320) << QRect(800, 760, 720, 320);
    // Above has 600 free rows here too, yet the left wins: 1000 - 720 = 280.
    QTest::newRow("room only on the left")
        << fullHD << QRect(1000, 600, 920, 480) << QSize(720, 320) << QRect(280, 600, 720, 320);
    QTest::newRow("room only above")
        << fullHD << QRect(0, 400, 1920, 680) << QSize(720, 320) << QRect(0, 80, 720, 320);
    QTest::newRow("a panel's offset is kept")
        << QRect(0, 32, 1920, 1048) << QRect(0, 32, 1920, 700) << QSize(720, 320) << QRect(0, 732, 720, 320);
    // 1280 x 720: the strip below keeps more of the list than the one beside.
    QTest::newRow("shrunk into the roomier strip")
        << QRect(0, 0, 1280, 720) << QRect(0, 0, 800, 500) << QSize(720, 320) << QRect(0, 500, 720, 220);
    // A full HD screen at twice the scale: no strip takes even the smallest
    // list, which then hides as little of the window as it can.
    QTest::newRow("2x scale: smallest height, covering the least")
        << QRect(0, 0, 960, 540) << QRect(150, 90, 660, 360) << QSize(720, 320) << QRect(150, 340, 720, 200);
    // The width is cut to the 640-wide area and the height to the 200 minimum, set against the
    // bottom at 480 - 200 = 280.
    QTest::newRow("larger than the screen")
        << QRect(0, 0, 640, 480) << QRect(0, 0, 640, 480) << QSize(2000, 2000) << QRect(0, 280, 640, 200);
}

void tst_CompanionPlacer::place()
{
    QFETCH(QRect, available);
    QFETCH(QRect, owner);
    QFETCH(QSize, wanted);
    QFETCH(QRect, expected);
    // The last argument, 420 x 200, is the smallest list the rows shrink to; 200 is the height
    // taken when no strip fits.
    const QRect placed = CompanionPlacer::Place(available, owner, wanted, QSize(420, 200));
    QCOMPARE(placed, expected);
    // Whatever the case, the result must lie wholly inside the available area.
    QVERIFY(available.contains(placed));
}

QTEST_GUILESS_MAIN(tst_CompanionPlacer)
#include "tst_companionplacer.moc"

// SPDX-License-Identifier: Apache-2.0
#include "viewer/EdgeLock.h"

#include <QTest>

// The viewer's four controls as designed in a 650 x 300 content area.
class tst_EdgeLock : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void geometryIn_data();
    void geometryIn();
};

namespace {
// Every row's design rect is laid out in this 650 x 300 area, and each row's area is measured
// against it. A 750 x 300 area is therefore 100 points wider, and a 650 x 400 area is 100 points
// taller.
const QSize kDesign(650, 300);
const Qt::Edges kAll = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;
const Qt::Edges kLeftTopRight = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge;
const Qt::Edges kTopRight = Qt::TopEdge | Qt::RightEdge;
} // namespace

void tst_EdgeLock::geometryIn_data()
{
    QTest::addColumn<QRect>("design");
    QTest::addColumn<Qt::Edges>("locks");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QRect>("expected");

    // The list sticks out one point past each side of the 650-wide area, since x -1 plus width 652
    // ends at 651.
    const QRect list(-1, 50, 652, 230);
    const QRect popup(16, 16, 350, 20);
    const QRect label(378, 16, 125, 20);
    const QRect check(509, 16, 134, 20);

    QTest::newRow("list at design size") << list << kAll << kDesign << list;
    // The list is locked on all edges, so the extra 100 points of width go into its width (652 +
    // 100 = 752) while x stays at -1.
    QTest::newRow("list wider") << list << kAll << QSize(750, 300) << QRect(-1, 50, 752, 230);
    QTest::newRow("list taller") << list << kAll << QSize(650, 400) << QRect(-1, 50, 652, 330);
    QTest::newRow("list both") << list << kAll << QSize(750, 400) << QRect(-1, 50, 752, 330);
    QTest::newRow("popup wider") << popup << kLeftTopRight << QSize(750, 300) << QRect(16, 16, 450, 20);
    QTest::newRow("popup taller") << popup << kLeftTopRight << QSize(650, 400) << popup;
    // Locked top and right only, the label keeps its width and moves with the right edge: x 378 +
    // 100 = 478.
    QTest::newRow("label wider") << label << kTopRight << QSize(750, 300) << QRect(478, 16, 125, 20);
    QTest::newRow("label taller") << label << kTopRight << QSize(650, 400) << label;
    QTest::newRow("checkbox both") << check << kTopRight << QSize(750, 400) << QRect(609, 16, 134, 20);
    QTest::newRow("no locks stays put") << label << Qt::Edges() << QSize(750, 400) << label;
    // With only the bottom edge locked, a 50-point taller area moves the rect down by 50 (y 260 to
    // 310) and keeps its size.
    QTest::newRow("bottom only moves down") << QRect(10, 260, 50, 20) << Qt::Edges(Qt::BottomEdge)
                                            << QSize(650, 350) << QRect(10, 310, 50, 20);
    // The area is 350 points narrower, so the popup's width of 350 shrinks to exactly 0 rather
    // than past it.
    QTest::newRow("squeezed never negative") << popup << kLeftTopRight << QSize(300, 300)
                                             << QRect(16, 16, 0, 20);
}

void tst_EdgeLock::geometryIn()
{
    QFETCH(QRect, design);
    QFETCH(Qt::Edges, locks);
    QFETCH(QSize, area);
    QFETCH(QRect, expected);

    // Every row builds the lock from its design rect against kDesign, then asks where that rect
    // goes in the row's area.
    QCOMPARE(EdgeLock(design, kDesign, locks).GeometryIn(area), expected);
}

QTEST_APPLESS_MAIN(tst_EdgeLock)
#include "tst_edgelock.moc"

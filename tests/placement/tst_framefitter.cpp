// SPDX-License-Identifier: Apache-2.0
#include "placement/FrameFitter.h"
#include "placement/FrameTarget.h"
#include "placement/ScreenChooser.h"

#include <QTest>

namespace {

// A window that takes every frame it is given, unless a minimum size says
// otherwise; it records what it was told so the order of the edges shows.
class RecordingFrame : public FrameTarget
{
public:
    // The minimum is not applied to this first frame, only to the frames later SetBounds calls
    // produce.
    RecordingFrame(const QRectF &frame, const QSize &minimum)
        : m_frame(frame), m_minimum(minimum) {}

    QRectF Frame() const override { return m_frame; }
    // Records the bounds exactly as asked, before the minimum can change them, so the test sees
    // requests rather than results.
    void SetBounds(qint64 left, qint64 top, qint64 width, qint64 height) override
    {
        calls.append(QRect(int(left), int(top), int(width), int(height)));
        // The position is taken as asked; only the size is held at the minimum.
        m_frame = QRectF(left, top, qMax<qint64>(width, m_minimum.width()),
                         qMax<qint64>(height, m_minimum.height()));
    }

    QList<QRect> calls;

private:
    QRectF m_frame;
    QSize m_minimum;
};

const QRect kMainArea(0, 25, 1440, 875); // right 1440, bottom 900

} // namespace

class TestFrameFitter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fit_data();
    void fit();
    void chooseScreen_data();
    void chooseScreen();
};

void TestFrameFitter::fit_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRectF>("frame");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QList<QRect>>("calls");
    QTest::addColumn<QRectF>("result");

    const QSize none(0, 0);
    // The first call moves only the top to 25, the second only the left to 0.
    QTest::newRow("off the top and the left")
        << kMainArea << QRectF(-100, 10, 630, 322) << none
        << QList<QRect>{{-100, 25, 630, 322}, {0, 25, 630, 322}} << QRectF(0, 25, 630, 322);
    // Right edge first, 1440 - 630 = 810, then the bottom, 900 - 322 = 578.
    QTest::newRow("past the right and the bottom")
        << kMainArea << QRectF(1200, 700, 630, 322) << none
        << QList<QRect>{{810, 700, 630, 322}, {810, 578, 630, 322}} << QRectF(810, 578, 630, 322);
    QTest::newRow("larger than the area")
        << kMainArea << QRectF(0, 25, 2000, 1000) << none
        << QList<QRect>{{0, 25, 1440, 1000}, {0, 25, 1440, 875}} << QRectF(0, 25, 1440, 875);
    // Here the first call already brings the top to 25 and cuts the height to 875, and the second
    // fixes left and width together.
    QTest::newRow("larger and above and left of the area")
        << kMainArea << QRectF(-300, -50, 2000, 1200) << none
        << QList<QRect>{{-300, 25, 2000, 875}, {0, 25, 1440, 875}} << QRectF(0, 25, 1440, 875);
    // A frame already inside gets no call at all, even with fractional values; it is only read.
    QTest::newRow("fractional frame inside is left alone")
        << kMainArea << QRectF(100.7, 30.9, 630.4, 322.6) << none
        << QList<QRect>{} << QRectF(100.7, 30.9, 630.4, 322.6);
    QTest::newRow("fractional overshoot truncates toward zero")
        << kMainArea << QRectF(900.5, 100, 630, 300) << none
        << QList<QRect>{{809, 100, 630, 300}} << QRectF(809, 100, 630, 300);
    // A frame ending exactly at 1440 and 900 counts as inside, so any off-by-one would show up as
    // a call.
    QTest::newRow("exactly on the edges is inside")
        << kMainArea << QRectF(0, 25, 1440, 875) << none
        << QList<QRect>{} << QRectF(0, 25, 1440, 875);
    QTest::newRow("negative truncation goes toward zero")
        << QRect(-1920, 0, 1920, 1080) << QRectF(-500.5, 10, 630, 300) << none
        << QList<QRect>{{-629, 10, 630, 300}} << QRectF(-629, 10, 630, 300);
    // The window keeps its minimum width; the bottom edge must see the frame
    // the window really took, not the one it was asked to take.
    QTest::newRow("window refuses to shrink below its minimum")
        << kMainArea << QRectF(0, 25, 2000, 1000) << QSize(1600, 0)
        << QList<QRect>{{0, 25, 1440, 1000}, {0, 25, 1440, 875}} << QRectF(0, 25, 1600, 875);
    // The area ends at x 0, so the frame's right edge at 530 is brought back to 0, leaving x at
    // -630.
    QTest::newRow("secondary screen left of the main one")
        << QRect(-1280, 0, 1280, 1024) << QRectF(-100, 100, 630, 300) << none
        << QList<QRect>{{-630, 100, 630, 300}} << QRectF(-630, 100, 630, 300);
}

void TestFrameFitter::fit()
{
    QFETCH(QRect, available);
    QFETCH(QRectF, frame);
    QFETCH(QSize, minimum);
    QFETCH(QList<QRect>, calls);
    QFETCH(QRectF, result);

    RecordingFrame window(frame, minimum);
    // Fit works through the FrameTarget interface, so the recorder sees each SetBounds request in
    // order.
    FrameFitter::Fit(available, window);
    // Comparing the whole list checks both how many calls were made and their order.
    QCOMPARE(window.calls, calls);
    // The result is the frame the window took, which can differ from the last request when a
    // minimum holds.
    QCOMPARE(window.Frame(), result);
}

void TestFrameFitter::chooseScreen_data()
{
    QTest::addColumn<QRectF>("frame");
    QTest::addColumn<int>("expected");

    QTest::newRow("inside the primary") << QRectF(10, 60, 650, 300) << 0;
    QTest::newRow("mostly on the right screen") << QRectF(1700, 100, 650, 300) << 1;
    QTest::newRow("mostly on the primary") << QRectF(1000, 100, 650, 300) << 0;
    // 1595 + 650 = 2245: 325 columns on each screen, and the tie goes to index 0.
    QTest::newRow("equal halves go to the first") << QRectF(1595, 100, 650, 300) << 0;
    // -1 means no screen overlaps the frame at all.
    QTest::newRow("on a detached screen") << QRectF(5000, 100, 650, 300) << -1;
    // x 2000 to 2650 lies only over the second screen, which ends at y 1024, above the frame's top
    // at 1200.
    QTest::newRow("in the gap below the narrow screen") << QRectF(2000, 1200, 650, 300) << -1;
    // The frame's right edge meets the primary's left edge at x 0; an overlap of zero area counts
    // as none.
    QTest::newRow("touching an edge only") << QRectF(-650, 0, 650, 300) << -1;
    // A frame with no area overlaps nothing, even when it sits inside the primary.
    QTest::newRow("empty frame") << QRectF(10, 10, 0, 0) << -1;
}

void TestFrameFitter::chooseScreen()
{
    QFETCH(QRectF, frame);
    QFETCH(int, expected);
    // The primary, 1920 x 1200, at the origin, then a shorter 1280 x 1024 screen to its right.
    const QList<QRect> screens{QRect(0, 0, 1920, 1200), QRect(1920, 0, 1280, 1024)};
    QCOMPARE(ScreenChooser::LargestOverlap(frame, screens), expected);
}

QTEST_APPLESS_MAIN(TestFrameFitter)
#include "tst_framefitter.moc"

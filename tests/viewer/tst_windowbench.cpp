/*
 * Times opening a fixture font of at least 3,000 records in the shared window, split four ways:
 * the spot tool alone, a whole open, a list refilled after a reset, and a flip of the decoding
 * checkbox. initTestCase opens the font once, so each benchmark starts from the singleton window
 * already holding it.
 */
#include "extraction/AFDKO.h"
#include "settings/Preferences.h"
#include "viewer/Window1.h"
#include "viewer/myListBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QProcess>
#include <QTest>

// Where the time of a drop goes for a font of 3,000 records: spot itself,
// and the window's own work after it (parse, fill, decode).
class tst_WindowBench : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void spotAlone();
    void wholeDrop();
    void fillTheList();
    void switchDecoding();

private:
    const QString mFont = QStringLiteral(QUORVANE_FIXTURES "/fonts/Many.ttf");
};

void tst_WindowBench::initTestCase()
{
    AFDKO::spot = QStringLiteral(QUORVANE_RESOURCES_DIR "/spot");
    Preferences::pIsDecode = true;
    Window1 *window = Window1::Instance();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->OpenFile(mFont);
    // A last row index of 2999 or more means at least 3,000 rows, so a short read fails before any
    // timing.
    QVERIFY(window->ListBox1()->LastRowIndex() >= 2999);
}

void tst_WindowBench::spotAlone()
{
    // Each iteration starts a new spot process; it counts only if it finishes and prints
    // something.
    QBENCHMARK {
        QProcess spot;
        spot.start(AFDKO::spot, {QStringLiteral("-t"), QStringLiteral("name=3"), mFont});
        QVERIFY(spot.waitForFinished());
        QVERIFY(!spot.readAllStandardOutput().isEmpty());
    }
}

void tst_WindowBench::wholeDrop()
{
    Window1 *window = Window1::Instance();
    QBENCHMARK {
        window->OpenFile(mFont);
    }
    QVERIFY(window->ListBox1()->LastRowIndex() >= 2999);
}

void tst_WindowBench::fillTheList()
{
    Window1 *window = Window1::Instance();
    QBENCHMARK {
        window->Reset();
        window->ShowInWindow(mFont);
    }
    QVERIFY(window->ListBox1()->LastRowIndex() >= 2999);
}

void tst_WindowBench::switchDecoding()
{
    QCheckBox *decode = Window1::Instance()->CheckBoxDecodeUnicode();
    // Each iteration flips the box, so the runs alternate between decoding on and decoding off.
    QBENCHMARK {
        decode->setChecked(!decode->isChecked());
    }
}

QTEST_MAIN(tst_WindowBench)
#include "tst_windowbench.moc"

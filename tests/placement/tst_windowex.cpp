// SPDX-License-Identifier: Apache-2.0
#include "placement/WindowEx.h"
#include "placement/WindowsMenuList.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

// Two screens side by side, the main one first, and window frames with
// borders, so that frame and content differ as they do under a window manager.
static const char kScreens[] = R"({
  "windowFrameMargins": true,
  "screens": [
    { "name": "main", "x": 0, "y": 0, "width": 1440, "height": 900 },
    { "name": "right", "x": 1440, "y": 0, "width": 1280, "height": 1024 }
  ]
})";

// Runs on Qt's offscreen platform with the two screens above; every window comes from MakeWindow,
// and cleanup deletes them so each test, the window-menu ones above all, sees only its own
// windows.
class TestWindowEx : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void setBoundsSetsTheFrame();
    void adjust_data();
    void adjust();
    void fixedSizeWindowKeepsItsSize();
    void fitsAgainOnceTheFrameIsKnown();
    void windowsMenuListsWindows();
    void windowsMenuOrdersNumbersByValue();
    void windowsMenuShowsTitlesAsTheTitleBarDoes();
    void choosingAWindowActivatesIt();

private:
    QWidget *MakeWindow(const QString &title);
    QList<QWidget *> m_windows;
};

QWidget *TestWindowEx::MakeWindow(const QString &title)
{
    auto *window = new QWidget;
    window->setWindowTitle(title);
    window->setMinimumSize(300, 200);
    window->setMaximumSize(32000, 32000);
    // Kept so that cleanup can delete it, since the window has no parent.
    m_windows.append(window);
    return window;
}

void TestWindowEx::init()
{
    // Fails early if the offscreen platform did not take the two-screen configuration that main
    // writes.
    QCOMPARE(QGuiApplication::screens().size(), 2);
}

void TestWindowEx::cleanup()
{
    // No window from one test lingers into the next test's menu or screen checks.
    qDeleteAll(m_windows);
    m_windows.clear();
}

void TestWindowEx::setBoundsSetsTheFrame()
{
    QWidget *window = MakeWindow(QStringLiteral("Frame"));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Without a border, frame and content would coincide and the test could not tell which one
    // SetWindowBounds sets.
    QVERIFY2(window->frameGeometry() != window->geometry(), "the test needs a frame");

    // The four numbers give the outer frame, not the content: its top-left lands on 100, 120 and
    // its size is 700 x 400.
    WindowEx::SetWindowBounds(window, 100, 120, 700, 400);
    QCOMPARE(window->frameGeometry(), QRect(100, 120, 700, 400));
}

void TestWindowEx::adjust_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("expected");
    QTest::addColumn<QString>("screen");

    QTest::newRow("inside the main screen is left alone")
        << QRect(10, 60, 650, 300) << QRect(10, 60, 650, 300) << "main";
    // Off both edges of the main screen, it is pushed in to 0, 0 with its size kept.
    QTest::newRow("off the top and the left")
        << QRect(-100, -10, 650, 300) << QRect(0, 0, 650, 300) << "main";
    // 800 + 300 = 1100 is past 900, so the top moves to 900 - 300 = 600.
    QTest::newRow("past the bottom of the main screen")
        << QRect(200, 800, 650, 300) << QRect(200, 600, 650, 300) << "main";
    // 240 columns lie on the main screen and 410 on the right one, so the frame moves to the right
    // screen's left edge.
    QTest::newRow("mostly on the right screen goes to its left edge")
        << QRect(1200, 100, 650, 300) << QRect(1440, 100, 650, 300) << "right";
    // The right screen is 1024 tall: 1024 - 300 = 724.
    QTest::newRow("past the bottom of the taller right screen")
        << QRect(2000, 900, 650, 300) << QRect(2000, 724, 650, 300) << "right";
    // The height is cut to the right screen's 1024, while the top stays at 0.
    QTest::newRow("taller than the right screen")
        << QRect(1500, 0, 800, 1100) << QRect(1500, 0, 800, 1024) << "right";
    // No screen holds x 5000; on the main screen the frame ends against its right edge, 1440 - 650
    // = 790.
    QTest::newRow("on a screen that is gone comes back to the main one")
        << QRect(5000, 100, 650, 300) << QRect(790, 100, 650, 300) << "main";
}

void TestWindowEx::adjust()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, expected);
    QFETCH(QString, screen);

    QWidget *window = MakeWindow(QStringLiteral("Adjust"));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    WindowEx::SetWindowBounds(window, frame.x(), frame.y(), frame.width(), frame.height());
    // Confirms the starting frame took, so any change afterwards comes from AdjustWindow.
    QCOMPARE(window->frameGeometry(), frame);

    WindowEx::AdjustWindow(window);
    QCOMPARE(window->frameGeometry(), expected);
    // The screen is matched by the name given in the configuration main writes.
    QCOMPARE(WindowEx::GetWindowScreen(window)->name(), screen);
}

void TestWindowEx::fixedSizeWindowKeepsItsSize()
{
    QWidget *window = MakeWindow(QStringLiteral("Fixed"));
    window->setFixedSize(1500, 400);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QSize frameSize = window->frameGeometry().size();
    // The frame keeps its current size, which includes the border, and starts 50 columns off the
    // left edge.
    WindowEx::SetWindowBounds(window, -50, 10, frameSize.width(), frameSize.height());

    WindowEx::AdjustWindow(window);
    // Wider than the main screen: it is asked to shrink, cannot, and stays
    // at the screen's left edge rather than being pushed off it.
    QCOMPARE(window->frameGeometry().topLeft(), QPoint(0, 10));
    // size() is the content size, so the fixed 1500 x 400 held although the screen is only 1440
    // wide.
    QCOMPARE(window->size(), QSize(1500, 400));
}

void TestWindowEx::fitsAgainOnceTheFrameIsKnown()
{
    // Before it is shown the window has no frame yet: its content exactly
    // reaches the bottom of the main screen and counts as inside.
    QWidget *window = MakeWindow(QStringLiteral("Unframed"));
    window->setGeometry(100, 700, 650, 200);
    // Not yet shown, the window has no border, and 700 + 200 reaches exactly 900.
    QCOMPARE(window->frameGeometry(), window->geometry());
    WindowEx::AdjustWindow(window);
    QCOMPARE(window->geometry(), QRect(100, 700, 650, 200));

    // Shown, it gets borders that would hang below the screen.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // QRect::bottom() is one less than the exclusive edge, hence the + 1; polling is needed
    // because the fit comes through events once the border is known.
    QTRY_COMPARE(window->frameGeometry().bottom() + 1, 900);
    QVERIFY(window->frameGeometry() != window->geometry());

    // Fitted once only: moved by hand afterwards, it stays where it was put.
    WindowEx::SetWindowBounds(window, 100, 850, 654, 204);
    // Flushes posted events, then runs the event loop, so a second fit, had one been queued, would
    // already have moved the window.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // The top stays at 850 although the frame again hangs past 900.
    QCOMPARE(window->frameGeometry().top(), 850);
}

void TestWindowEx::windowsMenuListsWindows()
{
    QMenu menu;
    menu.addAction(QStringLiteral("Minimize"));
    menu.addSeparator();
    menu.addSeparator();
    WindowsMenuList *list = WindowsMenuList::Attach(&menu);
    // Attaching twice to one menu returns the same list instead of adding a second one.
    QCOMPARE(WindowsMenuList::Attach(&menu), list);

    QWidget *beta = MakeWindow(QStringLiteral("Beta.ttf"));
    QWidget *alpha = MakeWindow(QStringLiteral("Alpha.otf"));
    // Never shown, so it must not appear in the menu.
    QWidget *hidden = MakeWindow(QStringLiteral("Hidden"));
    Q_UNUSED(hidden)
    beta->show();
    alpha->show();
    alpha->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(alpha));
    // Lets the list react to the activation before the menu is read.
    QCoreApplication::processEvents();

    // Separators read as "-" and a checked entry gets "*" appended, so one string list shows
    // order, text and which window is active.
    auto titles = [&menu] {
        QStringList texts;
        const QList<QAction *> actions = menu.actions();
        for (const QAction *action : actions)
            texts.append(action->isSeparator() ? QStringLiteral("-")
                                               : action->text() + (action->isChecked() ? "*" : ""));
        return texts;
    };
    // The menu's own entries and both separators stay ahead; Alpha comes before Beta though it was
    // made after it, and only the active Alpha is checked.
    QCOMPARE(titles(), QStringList({"Minimize", "-", "-", "Alpha.otf*", "Beta.ttf"}));

    alpha->setWindowTitle(QStringLiteral("Gamma.ttc"));
    beta->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(beta));
    QCoreApplication::processEvents();
    // Both the new title and the new active window show, and Gamma.ttc now sorts after Beta.ttf.
    QCOMPARE(titles(), QStringList({"Minimize", "-", "-", "Beta.ttf*", "Gamma.ttc"}));

    beta->close();
    QCoreApplication::processEvents();
    // From index 3 on, only the remaining window is listed.
    QCOMPARE(titles().mid(3).size(), 1);
    // startsWith accepts the entry whether or not it carries the active mark.
    QVERIFY(titles().at(3).startsWith(QStringLiteral("Gamma.ttc")));
}

// The tests run in the C locale, where a plain QCollator orders "Font 10"
// before "Font 2".
void TestWindowEx::windowsMenuOrdersNumbersByValue()
{
    const QStringList titles{QStringLiteral("font 10.ttf"), QStringLiteral("Font 2.ttf"),
                             QStringLiteral("Font 1.ttf")};
    for (const QString &title : titles)
        MakeWindow(title)->show();
    QStringList listed;
    // ListedWindows is read directly here, with no menu attached.
    const QList<QWidget *> windows = WindowsMenuList::ListedWindows();
    for (const QWidget *window : windows)
        listed.append(window->windowTitle());
    // Case is ignored and digits compare by value: 1, 2, 10, with the lower-case "font 10" last.
    QCOMPARE(listed, QStringList({"Font 1.ttf", "Font 2.ttf", "font 10.ttf"}));
}

// "[*]" in a title is Qt's place for the unsaved-changes mark, and "[*][*]"
// a literal "[*]": the menu lists a window as its title bar shows it.
void TestWindowEx::windowsMenuShowsTitlesAsTheTitleBarDoes()
{
    QMenu menu;
    // The menu has no entries of its own, so its actions are only the window entries.
    WindowsMenuList::Attach(&menu);
    MakeWindow(QStringLiteral("a[*][*]b.ttf"))->show();
    MakeWindow(QStringLiteral("c[*]d.ttf"))->show();
    QCoreApplication::processEvents();
    QStringList listed;
    const QList<QAction *> actions = menu.actions();
    for (const QAction *action : actions)
        listed.append(action->text());
    QCOMPARE(listed, QStringList({"a[*]b.ttf", "cd.ttf"}));
}

void TestWindowEx::choosingAWindowActivatesIt()
{
    QMenu menu;
    WindowsMenuList::Attach(&menu);
    QWidget *first = MakeWindow(QStringLiteral("First"));
    QWidget *second = MakeWindow(QStringLiteral("Second"));
    first->show();
    second->show();
    second->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(second));
    QCoreApplication::processEvents();

    const QList<QAction *> items = menu.actions();
    // Exactly two entries, which also shows that cleanup left no window from earlier tests.
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(0)->text(), QStringLiteral("First"));
    // Triggering the entry for the inactive window is what must make it active again.
    items.at(0)->trigger();
    QVERIFY(QTest::qWaitForWindowActive(first));
}

int main(int argc, char **argv)
{
    // The configuration lives in a temporary folder that is removed when main returns.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    // Exits with 1 before any test runs if the configuration cannot be written.
    if (!file.open(QIODevice::WriteOnly) || file.write(kScreens) < 0)
        return 1;
    file.close();
    // Must be set before QApplication is made, since the platform plugin and its configfile option
    // are read when the application starts.
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(config));

    QApplication app(argc, argv);
    TestWindowEx test;
    // qExec gets argc and argv as well, so the usual QtTest options choose which tests run.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowex.moc"

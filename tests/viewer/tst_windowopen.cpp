// SPDX-License-Identifier: Apache-2.0
// The ways into the window and what it says when nothing comes of them: the
// invitation of the empty window, File > Open through the real dialog, and a
// failed read told in the list area, with real files and the real spot.

#include "common/Messages.h"
#include "extraction/AFDKO.h"
#include "extraction/FontDocument.h"
#include "extraction/GetFontNames.h"
#include "extraction/NameTable.h"
#include "menus/MainMenuBar.h"
#include "settings/Preferences.h"
#include "viewer/Window1.h"
#include "viewer/myListBox.h"

#include "MessageCollector.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include "FixtureFonts.h"
#include "FontMaker.h"
#include <QWindow>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The window reads a file beside the event loop: lets it run to the end.
void WaitForRead()
{
    // qWaitFor keeps the event loop running while it polls, for at most 15 s. On time-out it only
    // warns, so the caller's own checks are the ones that report the failure.
    if (!QTest::qWaitFor([] { return !Window1::Instance()->Document()->isReading(); }, 15000))
        qWarning("the window's read did not end");
}

// Sends a drag-enter and then a drop straight to the list, the way a file manager's drag arrives,
// and returns only once the read that the drop started has ended. A failed QVERIFY here ends only
// this helper, though the test is still marked as failed.
void DropFile(const QString &path)
{
    // The events go to the list's viewport, the scroll area's child that takes mouse and drag
    // events. The point is its centre, so it falls inside whatever the list's size.
    QWidget *target = Window1::Instance()->ListBox1()->viewport();
    const QPoint at = target->rect().center();
    // The mime data lives on the stack for both events, which only point to it, and holds one
    // local file URL.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // The drag must be taken on entry. A refused drag would show that the window turns the file
    // away before any read.
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    WaitForRead();
}

// The window is Empty: nothing of an earlier file remains.
void ExpectEmpty()
{
    // Four signs of emptiness. No font is in the popup. A last row index of -1 means the list has
    // no rows. The count label is blank, and the title is the application's name alone.
    Window1 *window = Window1::Instance();
    QCOMPARE(window->PopupMenu1()->count(), 0);
    QCOMPARE(window->ListBox1()->LastRowIndex(), -1);
    QCOMPARE(window->Label1()->text(), QString());
    QCOMPARE(window->windowTitle(), QStringLiteral("Quorvane"));
}

// What the list area says, painted and to a screen reader alike.
void ExpectListSays(const QString &text)
{
    // Waits for the read first. The hint may still be shown a moment after it, hence the retrying
    // check.
    WaitForRead();
    Window1 *window = Window1::Instance();
    QTRY_VERIFY(window->ListHint()->isVisible());
    QCOMPARE(window->ListHint()->text(), text);
    // The same words are set as the list's accessible description, so a screen reader hears what
    // is painted.
    QCOMPARE(window->ListBox1()->accessibleDescription(), text);
}

// The popup's entries in order, one for each font of the file.
QStringList PopupTexts()
{
    const QComboBox *popup = Window1::Instance()->PopupMenu1();
    QStringList texts;
    for (int i = 0; i < popup->count(); ++i)
        texts.append(popup->itemText(i));
    return texts;
}

// One column's texts, row by row, as the list's model gives them.
QStringList ColumnTexts(int column)
{
    const myListBox *list = Window1::Instance()->ListBox1();
    QStringList texts;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        texts.append(list->model()->index(row, column).data().toString());
    return texts;
}

// Returns null once no child dialog of that object name is left. cleanup and the dialog tests wait
// on this after the dialog closes.
QFileDialog *OpenDialog()
{
    return Window1::Instance()->findChild<QFileDialog *>(QStringLiteral("OpenDialog"));
}

// Chooses File > Open with its shortcut, as a user would.
QFileDialog *PressCtrlO()
{
    Window1 *window = Window1::Instance();
    // The key goes to the window, so the dialog comes through the shortcut of the File > Open
    // action and not through a direct call.
    QTest::keyClick(window, Qt::Key_O, Qt::ControlModifier);
    QFileDialog *dialog = nullptr;
    // Polls with qWaitFor's default time-out. If no visible dialog appears, null is returned and
    // each caller verifies it.
    QTest::qWaitFor([&dialog] {
        dialog = OpenDialog();
        return dialog && dialog->isVisible();
    });
    return dialog;
}

// Types a name into the dialog and presses Return.
void TypeIntoDialog(QFileDialog *dialog, const QString &name)
{
    // "fileNameEdit" is the line edit of Qt's widget file dialog. It exists only because native
    // dialogs are turned off in initTestCase.
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(edit);
    edit->setFocus();
    edit->clear();
    QTest::keyClicks(edit, name);
    // Return accepts the dialog with the typed name, taken relative to the folder the dialog
    // shows.
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

// Each test slot runs between init and cleanup, and each _data slot feeds its test one row at a
// time. All of them share the single window from Window1::Instance().
class tst_WindowOpen : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void emptyWindowInvites();
    void failedReadSaysWhy_data();
    void failedReadSaysWhy();
    void unreadableFileSaysWhy();
    void fileNameIsNotMarkup();
    void nextDropReplacesTheReason();
    void popupShowsDecodedFullNames();
    void slowReadSaysWhatItReads();
    void iconStaysTheApplications();

    void openIsTheFirstItemOfFile();
    void openThroughTheDialog_data();
    void openThroughTheDialog();
    void dialogStartsInTheLastFolder_data();
    void dialogStartsInTheLastFolder();
    void cancellingChangesNothing();

private:
    // After every test, cleanup requires that no message box has been collected here. Failures
    // must be told in the list, never in a box.
    MessageCollector mMessages;
    // Lives for the whole run, so files made in it, such as Locked.ttf, stay there from one test
    // to the next.
    QTemporaryDir mDir;
};

void tst_WindowOpen::initTestCase()
{
    // The widget dialog, so that the test can type into it.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // The window may be hidden between tests without ending the application.
    QApplication::setQuitOnLastWindowClosed(false);
    // Points the reading helper at the built spot in the resources folder. Every font read in
    // these tests goes through it unless a test sets another path.
    AFDKO::spot = QStringLiteral(QUORVANE_RESOURCES_DIR "/spot");
    // The unprivileged copy reads no font and may not reach the build.
    if (!qEnvironmentVariableIsSet("QUORVANE_LOCKED_FONT"))
        QVERIFY2(QFileInfo(AFDKO::spot).isExecutable(), qPrintable(AFDKO::spot));
    // mDir must exist before any test writes into it.
    QVERIFY(mDir.isValid());
}

void tst_WindowOpen::init()
{
    // Clears the stored geometry and folder, so each test starts from defaults. The "never opened"
    // row of dialogStartsInTheLastFolder needs the folder to be empty.
    Preferences::pWindowLTWH.clear();
    Preferences::pOpenFolder.clear();
    Window1 *window = Window1::Instance();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // An empty path empties the window, as emptyWindowInvites shows through ExpectEmpty.
    window->OpenFile(QString());
}

void tst_WindowOpen::cleanup()
{
    // A dialog left open by a failed test is rejected. The retrying check then waits until it is
    // gone, so the next test starts with none.
    if (QFileDialog *dialog = OpenDialog())
        dialog->reject();
    QTRY_VERIFY(!OpenDialog());
    QCOMPARE(mMessages.Boxes().size(), 0);
}

void tst_WindowOpen::emptyWindowInvites()
{
    Window1 *window = Window1::Instance();
    ExpectEmpty();
    ExpectListSays(QStringLiteral("Drop a font file here, or choose File ▸ Open…"));
    // Centred within the list, below its headings.
    const QRect area = window->ListBox1()->viewport()->rect();
    const QRect hint = window->ListHint()->geometry();
    QVERIFY(area.contains(hint));
    // A one-pixel allowance for rounding. An area from 0 to 99 has its centre at 49, while a hint
    // of even height can centre at 49 or 50.
    QVERIFY(qAbs(hint.center().y() - area.center().y()) <= 1);
    QCOMPARE(window->ListHint()->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);

    // Gone while a font is shown, back once the window is emptied.
    DropFile(FixtureFont(QStringLiteral("Single.ttf")));
    // The label changes only once the read has ended, hence the retrying check.
    QTRY_COMPARE(window->Label1()->text(), QStringLiteral("1 font"));
    QVERIFY(window->ListHint()->isHidden());
    QCOMPARE(window->ListBox1()->accessibleDescription(), QString());
    window->OpenFile(QString());
    ExpectListSays(QStringLiteral("Drop a font file here, or choose File ▸ Open…"));
}

void tst_WindowOpen::failedReadSaysWhy_data()
{
    // kind is either a fixture's file name or one of four words, truncated, fifo, folder and
    // vanished, for files that this test makes itself.
    QTest::addColumn<QString>("kind");
    QTest::newRow("not a font") << QStringLiteral("NotAFont.ttf");
    QTest::newRow("empty file") << QStringLiteral("Empty.otf");
    QTest::newRow("no name table") << QStringLiteral("NoNameTable.ttf");
    QTest::newRow("truncated font") << QStringLiteral("truncated");
    // spot would wait for a writer for the whole time-out.
    QTest::newRow("FIFO") << QStringLiteral("fifo");
    QTest::newRow("folder") << QStringLiteral("folder");
    QTest::newRow("no such file") << QStringLiteral("vanished");
}

void tst_WindowOpen::failedReadSaysWhy()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // For the four made kinds the fixture path is replaced below. The other kinds keep it.
    QString path = FixtureFont(kind);
    if (kind == QLatin1String("truncated")) {
        path = dir.filePath(QStringLiteral("Truncated.ttf"));
        // A cut-short copy of Single.ttf, so the font's start looks right but its data ends early.
        QVERIFY(WriteTruncatedFont(QStringLiteral("Single.ttf"), path, 40));
    } else if (kind == QLatin1String("folder")) {
        path = dir.filePath(QStringLiteral("Fonts.ttf"));
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("fifo")) {
        path = dir.filePath(QStringLiteral("Pipe.ttf"));
        // Mode 0600: owner read and write. mkfifo returns 0 on success.
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    } else if (kind == QLatin1String("vanished")) {
        // Nothing is ever made at this path, so the read finds no such file.
        path = dir.filePath(QStringLiteral("Gone.ttf"));
    }

    // The reason is the reading path's own, as quorvane-names gives it.
    NameTable table;
    QString reason;
    // GetFontNames returns false on failure and fills the reason. The test expects the window to
    // say these very words.
    QVERIFY(!GetFontNames(path, table, &reason));
    QVERIFY(!reason.isEmpty());

    Window1 *window = Window1::Instance();
    // Trio is shown first, so the failure must clear three fonts. ExpectEmpty below proves none of
    // them stays.
    DropFile(FixtureFont(QStringLiteral("Trio.ttc")));
    QTRY_COMPARE(window->PopupMenu1()->count(), 3);
    QElapsedTimer clock;
    // The clock spans the failed read and its message. Its 5 s limit lies well under WaitForRead's
    // 15 s, so a read left to hang until WaitForRead gives up fails this test.
    clock.start();
    if (kind == QLatin1String("folder")) {
        // A drag of a folder is refused; named alone, on the command line,
        // it says why it shows nothing.
        window->OpenFiles({path});
        WaitForRead();
    } else {
        DropFile(path);
    }
    // For NotAFont.ttf the expected text is “Could not read “NotAFont.ttf”:” followed by a line
    // break and the reason.
    ExpectListSays(QStringLiteral("Could not read “%1”:\n%2").arg(QFileInfo(path).fileName(), reason));
    ExpectEmpty();
    QVERIFY(clock.elapsed() < 5000);
}

void tst_WindowOpen::unreadableFileSaysWhy()
{
    // As root the permission bits do not bind: this one case runs again in a
    // copy of the test, as "nobody", on a file made here that nobody may read.
    if (::geteuid() == 0) {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Temporary folders are made for their owner alone. 0755 lets the unprivileged user enter
        // this one and run the copy.
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
        const QString copy = dir.filePath(QStringLiteral("tst_windowopen"));
        // On Linux, /proc/self/exe is this running test binary. The child runs the copy of it.
        QVERIFY(QFile::copy(QStringLiteral("/proc/self/exe"), copy));
        QVERIFY(::chmod(QFile::encodeName(copy).constData(), 0755) == 0);
        const QString locked = dir.filePath(QStringLiteral("Locked.ttf"));
        QVERIFY(QFile::copy(FixtureFont(QStringLiteral("Single.ttf")), locked));
        // Mode 0 leaves no read permission for anyone, which binds every user but root.
        QVERIFY(::chmod(QFile::encodeName(locked).constData(), 0) == 0);

        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Tells the child which file to open. In initTestCase the same variable also skips the
        // check on spot, which the unprivileged copy may not reach.
        environment.insert(QStringLiteral("QUORVANE_LOCKED_FONT"), locked);
        // The child's settings and home lie in the temporary folder, away from root's own.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("HOME"), dir.path());
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        // setpriv switches the real and effective user and group to 65534 and clears the
        // supplementary groups. It then runs only this one test function by name.
        child.start(QStringLiteral("setpriv"), {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                                QStringLiteral("--clear-groups"), copy,
                                                QStringLiteral("unreadableFileSaysWhy")});
        if (!child.waitForStarted(5000))
            QSKIP("setpriv cannot be run here to drop root's privileges");
        QVERIFY(child.waitForFinished(60000));
        const QByteArray output = child.readAll();
        // With the channels merged, a setpriv that cannot switch users leaves its own error at the
        // start of the output, and the case is skipped, not failed.
        if (output.startsWith("setpriv:"))
            QSKIP(qPrintable(QStringLiteral("setpriv cannot switch to an unprivileged user here: ")
                             + QString::fromLocal8Bit(output).trimmed()));
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
        // Exit code 0 alone would also come from a run that passed without running this test. The
        // PASS line proves it ran.
        QVERIFY2(output.contains("PASS   : tst_WindowOpen::unreadableFileSaysWhy()"), output.constData());
        // Root's run ends here and does not drop the locked file itself.
        return;
    }

    // Set only in the unprivileged child. Otherwise a non-root run makes its own locked copy in
    // mDir.
    QString path = qEnvironmentVariable("QUORVANE_LOCKED_FONT");
    if (path.isEmpty()) {
        path = mDir.filePath(QStringLiteral("Locked.ttf"));
        QVERIFY(QFile::copy(FixtureFont(QStringLiteral("Single.ttf")), path));
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0) == 0);
    }
    NameTable table;
    QString reason;
    QVERIFY(!GetFontNames(path, table, &reason));
    // The reason must name permission, in any case of letters.
    QVERIFY2(reason.contains(QStringLiteral("permission"), Qt::CaseInsensitive), qPrintable(reason));
    DropFile(path);
    // The file is called Locked.ttf in both branches, so the name in the text is fixed.
    ExpectListSays(QStringLiteral("Could not read “Locked.ttf”:\n%1").arg(reason));
    ExpectEmpty();
}

void tst_WindowOpen::fileNameIsNotMarkup()
{
    // The name holds a tag, an ampersand and %2. The expected text below is joined with +, not
    // filled with arg(), so %2 stays as it is.
    const QString path = mDir.filePath(QStringLiteral("<b>Bold & %2.ttf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a font\n");
    file.close();
    NameTable table;
    QString reason;
    QVERIFY(!GetFontNames(path, table, &reason));

    DropFile(path);
    ExpectListSays(QStringLiteral("Could not read “<b>Bold & %2.ttf”:\n") + reason);
    // Plain text, so the tag in the name is shown as written and not rendered.
    QCOMPARE(Window1::Instance()->ListHint()->textFormat(), Qt::PlainText);
}

// A full name held only in a Japanese record reads as its characters in the
// popup, as the record does in the list.
void tst_WindowOpen::popupShowsDecodedFullNames()
{
    QTemporaryDir dir;
    QFile font(dir.filePath(QStringLiteral("Japanese.ttf")));
    QVERIFY(font.open(QIODevice::WriteOnly));
    // Records for the Windows platform, Unicode encoding and language 0x411, with name IDs 1 and
    // 4. No English record exists to fall back on.
    font.write(FontMaker::Font({{3, 1, 0x411, 1, QString::fromUtf8("テスト")},
                                {3, 1, 0x411, 4, QString::fromUtf8("テスト 標準")}}));
    font.close();
    DropFile(font.fileName());
    // No retry is needed: DropFile has already waited for the read.
    QCOMPARE(PopupTexts(), QStringList{QString::fromUtf8("テスト 標準")});
}

void tst_WindowOpen::nextDropReplacesTheReason()
{
    Window1 *window = Window1::Instance();
    DropFile(FixtureFont(QStringLiteral("NotAFont.ttf")));
    // The failure text names the dropped file once the read has ended.
    QTRY_VERIFY(window->ListHint()->text().contains(QStringLiteral("NotAFont.ttf")));
    DropFile(FixtureFont(QStringLiteral("Trio.ttc")));
    QTRY_COMPARE(window->Label1()->text(), QStringLiteral("Includes 3 fonts"));
    QVERIFY(window->ListHint()->isHidden());
    QCOMPARE(window->ListBox1()->accessibleDescription(), QString());
    // No box was shown for the failure: cleanup checks that none arrived.
    const QWidgetList topLevels = QApplication::topLevelWidgets();
    // Only the main window is visible among the top-level widgets, so no box or dialog is open.
    QCOMPARE(std::count_if(topLevels.begin(), topLevels.end(), [](QWidget *w) { return w->isVisible(); }), 1);
}

void tst_WindowOpen::slowReadSaysWhatItReads()
{
    // spot as a slow disk or a network folder makes it.
    const QString slowSpot = mDir.filePath(QStringLiteral("slow-spot"));
    QFile script(slowSpot);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The script sleeps one second and then execs the real spot with the same arguments. The path
    // is single-quoted so spaces in it survive.
    script.write("#!/bin/sh\nsleep 1\nexec '" + QFile::encodeName(AFDKO::spot) + "' \"$@\"\n");
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    Window1 *window = Window1::Instance();
    // The scope guard restores the real path even when a check below ends the test early, so later
    // tests read at normal speed.
    window->Document()->setSpotPath(slowSpot);
    const auto restore = qScopeGuard([window] { window->Document()->setSpotPath(AFDKO::spot); });

    window->OpenFile(FixtureFont(QStringLiteral("Single.ttf")));
    // Neither the invitation nor an earlier file's words while it reads.
    QVERIFY(window->ListHint()->isVisible());
    QCOMPARE(window->ListHint()->text(), QStringLiteral("Reading “Single.ttf”…"));
    QCOMPARE(window->ListBox1()->accessibleDescription(), QStringLiteral("Reading “Single.ttf”…"));
    QVERIFY(window->Document()->isReading());
    // A file chosen meanwhile is named at once.
    window->OpenFile(FixtureFont(QStringLiteral("Trio.ttc")));
    QCOMPARE(window->ListHint()->text(), QStringLiteral("Reading “Trio.ttc”…"));
    QCOMPARE(window->ListBox1()->accessibleDescription(), QStringLiteral("Reading “Trio.ttc”…"));
    // 10 s covers the sleep. The final label is Trio's, so the later choice wins over the earlier
    // read.
    QTRY_COMPARE_WITH_TIMEOUT(window->Label1()->text(), QStringLiteral("Includes 3 fonts"), 10000);
    QVERIFY(window->ListHint()->isHidden());
    QCOMPARE(window->ListBox1()->accessibleDescription(), QString());
}

void tst_WindowOpen::iconStaysTheApplications()
{
    // The icon comes from the Qt resource system.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/quorvane/quorvane.svg")));
    Window1 *window = Window1::Instance();
    DropFile(FixtureFont(QStringLiteral("Single.ttf")));
    QTRY_COMPARE(window->windowTitle(), QStringLiteral("Single.ttf"));
    // Both the widget's and the one its window hands to the window system.
    QCOMPARE(window->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    QCOMPARE(window->windowHandle()->icon().cacheKey(), QApplication::windowIcon().cacheKey());
    // Emptying the window must not change the icon either.
    window->OpenFile(QString());
    QCOMPARE(window->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

void tst_WindowOpen::openIsTheFirstItemOfFile()
{
    // Finds the File menu by its name. The check below fails when it has no submenu.
    QAction *file = MainMenuBar::Instance()->FindItem(QStringLiteral("FileMenu"));
    QVERIFY(file && file->menu());
    QAction *open = Window1::Instance()->FileOpen();
    QVERIFY(open);
    // value(0) gives null on an empty menu, so the comparison fails there rather than crashing.
    QCOMPARE(file->menu()->actions().value(0), open);
    QCOMPARE(open->text(), QStringLiteral("&Open…"));
    QCOMPARE(open->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
}

void tst_WindowOpen::openThroughTheDialog_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("label"); // empty: the read fails
    QTest::addColumn<QStringList>("popup");
    QTest::newRow("font") << QStringLiteral("Single.ttf") << QStringLiteral("1 font")
                          << QStringList{QStringLiteral("Quorvane Single")};
    QTest::newRow("collection") << QStringLiteral("Trio.ttc") << QStringLiteral("Includes 3 fonts")
                                << QStringList{QStringLiteral("Quorvane Trio A"), QStringLiteral("Quorvane Trio B"),
                                               QStringLiteral("Quorvane Trio C")};
    // Two fonts of one full name and one without any: every font is there.
    QTest::newRow("namesakes and a nameless font")
        << QStringLiteral("Namesakes.ttc") << QStringLiteral("Includes 4 fonts")
        << QStringList{QStringLiteral("Alpha Regular"), QStringLiteral("Beta Regular"),
                       QStringLiteral("Font 3 (no full name)"), QStringLiteral("Alpha Regular (font 4)")};
    // The reason for this row is taken from GetFontNames at run time.
    QTest::newRow("not a font") << QStringLiteral("NotAFont.ttf") << QString() << QStringList();
}

void tst_WindowOpen::openThroughTheDialog()
{
    QFETCH(QString, fixture);
    QFETCH(QString, label);
    QFETCH(QStringList, popup);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("Fonts of mine"));
    QVERIFY(QDir().mkpath(folder));
    // A folder name with spaces, so the typed file name must resolve within it.
    const QString path = folder + QLatin1Char('/') + fixture;
    QVERIFY(QFile::copy(FixtureFont(fixture), path));
    // The dialog opens in this folder, so typing the bare file name is enough.
    Preferences::pOpenFolder = folder;

    Window1 *window = Window1::Instance();
    QFileDialog *dialog = PressCtrlO();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Open Font"));
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
    QCOMPARE(dialog->nameFilters(), (QStringList{QStringLiteral("Font files (*.ttf *.otf *.ttc *.otc *.TTF *.OTF *.TTC *.OTC)"),
                                                 QStringLiteral("All files (*)")}));
    QCOMPARE(dialog->selectedNameFilter(), QStringLiteral("Font files"));
    // Both paths are made canonical, so a symbolic link in the temporary path cannot make equal
    // folders differ.
    QCOMPARE(QDir(dialog->directory()).canonicalPath(), QDir(folder).canonicalPath());

    TypeIntoDialog(dialog, fixture);
    // The dialog must be gone after it is accepted.
    QTRY_VERIFY(!OpenDialog());

    // What a drop of the same file gives: compare with one.
    if (label.isEmpty()) {
        NameTable table;
        QString reason;
        QVERIFY(!GetFontNames(path, table, &reason));
        ExpectListSays(QStringLiteral("Could not read “%1”:\n%2").arg(fixture, reason));
        ExpectEmpty();
    } else {
        QTRY_COMPARE(window->Label1()->text(), label);
        QCOMPARE(window->windowTitle(), fixture);
        QCOMPARE(window->windowFilePath(), path);
        QCOMPARE(PopupTexts(), popup);
        // Every font's records can be reached, each from its own entry.
        QList<QStringList> opened;
        // For each entry, the texts of columns 0 and 4 are joined into one list for that font. The
        // drop below must match these lists exactly.
        for (int i = 0; i < popup.size(); ++i) {
            window->PopupMenu1()->setCurrentIndex(i);
            // Each font must list at least one record.
            QVERIFY(window->ListBox1()->LastRowIndex() >= 0);
            opened.append(ColumnTexts(0));
            opened.last().append(ColumnTexts(4));
        }
        // A drop of the same file shows the very same.
        DropFile(path);
        QTRY_COMPARE(PopupTexts(), popup);
        QCOMPARE(window->Label1()->text(), label);
        for (int i = 0; i < popup.size(); ++i) {
            window->PopupMenu1()->setCurrentIndex(i);
            // Joined in the same order as they were appended above, so equal lists mean the same
            // records in the same rows.
            QCOMPARE(ColumnTexts(0) + ColumnTexts(4), opened.at(i));
        }
    }
    // The folder is kept for the next time, whatever the file turned out to be.
    QCOMPARE(Preferences::pOpenFolder, folder);
}

void tst_WindowOpen::dialogStartsInTheLastFolder_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");
    // A folder that exists in the fixtures, so the stored value is kept as it is.
    const QString folder = QStringLiteral(QUORVANE_FIXTURES "/fonts");
    QTest::newRow("kept folder") << folder << folder;
    // An empty stored folder and one that no longer exists both fall back to the home folder.
    QTest::newRow("never opened") << QString() << QDir::homePath();
    QTest::newRow("folder gone") << QStringLiteral("/nonexistent/fonts") << QDir::homePath();
}

void tst_WindowOpen::dialogStartsInTheLastFolder()
{
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    Preferences::pOpenFolder = stored;
    QFileDialog *dialog = PressCtrlO();
    QVERIFY(dialog);
    QCOMPARE(QDir(dialog->directory()).canonicalPath(), QDir(expected).canonicalPath());

    // Asked again while it is up: the same dialog, not a second one.
    Window1::Instance()->FileOpen()->trigger();
    // Counts every QFileDialog child of the window, whatever its name, so a second dialog fails
    // the test.
    QCOMPARE(Window1::Instance()->findChildren<QFileDialog *>().size(), 1);
}

void tst_WindowOpen::cancellingChangesNothing()
{
    Window1 *window = Window1::Instance();
    DropFile(FixtureFont(QStringLiteral("Trio.ttc")));
    QTRY_COMPARE(window->Label1()->text(), QStringLiteral("Includes 3 fonts"));
    Preferences::pOpenFolder = QStringLiteral(QUORVANE_FIXTURES "/fonts");

    QFileDialog *dialog = PressCtrlO();
    QVERIFY(dialog);
    // Escape rejects the dialog, as the user's cancel would.
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY(!OpenDialog());
    QCOMPARE(window->Label1()->text(), QStringLiteral("Includes 3 fonts"));
    QCOMPARE(window->PopupMenu1()->count(), 3);
    // Cancelling must leave the stored folder as it was.
    QCOMPARE(Preferences::pOpenFolder, QStringLiteral(QUORVANE_FIXTURES "/fonts"));
}

// Makes the QApplication, runs every test slot of the object in order, and returns the number of
// failures.
QTEST_MAIN(tst_WindowOpen)
#include "tst_windowopen.moc"

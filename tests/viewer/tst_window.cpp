// SPDX-License-Identifier: Apache-2.0
#include "common/Messages.h"
#include "extraction/AFDKO.h"
#include "extraction/FontDocument.h"
#include "extraction/NameDumpParser.h"
#include "extraction/NameTable.h"
#include "menus/MainMenuBar.h"
#include "names/NameMeanings.h"
#include "settings/Preferences.h"
#include "viewer/CountLine.h"
#include "viewer/NameListModel.h"
#include "viewer/RecordDetails.h"
#include "viewer/Window1.h"
#include "viewer/myListBox.h"

#include "MessageCollector.h"
#include "TopLevels.h"

#include "RecordLines.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "FixtureFonts.h"
#include <QTimer>
#include <QToolButton>
#include <QWindow>

namespace {

// The fonts of Trio.ttc in the order the collection holds them.
QStringList TrioNames()
{
    return {QStringLiteral("Quorvane Trio A"), QStringLiteral("Quorvane Trio B"),
            QStringLiteral("Quorvane Trio C")};
}

// Drops the URLs the way a file manager does: onto the record list, from
// where the drop travels up to the window. Returns as the drop handler does,
// before the file is read.
void SendDrop(const QList<QUrl> &urls, const QString &text = {})
{
    // Each helper reaches the one window through Window1::Instance(), so drops always land on
    // whatever window the current test has; tests that delete the window get the new one here.
    Window1 *window = Window1::Instance();
    // The viewport is the child that receives drag events for an item view, so sending to it
    // follows the same path a real drag takes before the drop rises to the window.
    QWidget *target = window->ListBox1()->viewport();
    const QPoint at = target->rect().center();
    // The mime data lives on the stack; that is enough because sendEvent delivers both events
    // synchronously before this function returns.
    QMimeData data;
    // URLs and text are each set only when given, so a drag may carry a link with text, URLs only,
    // or both, as the callers choose.
    if (!urls.isEmpty())
        data.setUrls(urls);
    if (!text.isEmpty())
        data.setText(text);
    // A drop is preceded by an enter event, and the widget's answer to it decides whether the drop
    // is sent at all.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // Qt delivers no drop to a widget that refused the drag.
    if (!enter.isAccepted())
        return;
    // QDropEvent takes a QPointF where the enter event took a QPoint; both name the same viewport
    // centre.
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

// Lets the event loop run until the window's read has ended.
bool WaitForRead()
{
    // Returns true at once when no read is running, so a drop that the handler rejected or
    // finished without reading does not wait.
    FontDocument *document = Window1::Instance()->Document();
    if (!document->isReading())
        return true;
    // A local event loop lets the document's signals and the child process's output be handled
    // while the test waits; it ends on Finished or after 15 s, whichever comes first.
    QEventLoop loop;
    QObject::connect(document, &FontDocument::Finished, &loop, &QEventLoop::quit);
    // The loop is the timer's context object, so if the loop has already gone when the 15 s
    // expire, the call is dropped rather than reaching a destroyed object.
    QTimer::singleShot(15000, &loop, &QEventLoop::quit);
    loop.exec();
    // The result is read after the loop, so a timeout still reports true if the read happened to
    // end in the meantime.
    return !document->isReading();
}

// A drop, and the read it starts to its end.
void Drop(const QList<QUrl> &urls, const QString &text = {})
{
    // The drop only starts the read; the wait below is what makes the window's rows, popup and
    // title ready for the caller's checks.
    SendDrop(urls, text);
    // A read that outlasts the timeout is only warned about; the test carries on and fails on its
    // own comparisons.
    if (!WaitForRead())
        qWarning("the read of a dropped file did not end");
}

// Drops a single local file and waits for its read, as a user dragging one font would.
void DropFile(const QString &path)
{
    Drop({QUrl::fromLocalFile(path)});
}

// A stand-in for spot that never ends on its own.
QString SleepingSpot(const QTemporaryDir &dir)
{
    // The script is written into the caller's temporary directory, so it disappears with that
    // directory at the end of the test.
    const QString path = dir.filePath(QStringLiteral("spot"));
    QFile file(path);
    // On a failure to create the file the path is empty, and the caller's read runs with an empty
    // spot path.
    if (!file.open(QIODevice::WriteOnly))
        return {};
    // exec replaces the shell with sleep, so the process id the document reports is that of the
    // sleeping process itself; it lives 30 s unless something kills it.
    file.write("#!/bin/sh\nexec sleep 30\n");
    file.close();
    // Owner execute permission is needed for the document to start the file as a program; read and
    // write keep the file removable with its directory.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

bool ProcessExists(qint64 pid)
{
    // Checks for the process's directory under /proc, which exists only on Linux; a zero or
    // negative id counts as no process.
    return pid > 0 && QFile::exists(QStringLiteral("/proc/%1").arg(pid));
}

QStringList PopupTexts()
{
    // The popup's entries in order, one per font of the file shown, for comparing with the
    // expected font names.
    QStringList texts;
    const QComboBox *popup = Window1::Instance()->PopupMenu1();
    for (int i = 0; i < popup->count(); ++i)
        texts.append(popup->itemText(i));
    return texts;
}

// What the list shows at a place, in the order it shows its rows.
QString ShownText(const myListBox *list, int row, int column, int role = Qt::DisplayRole)
{
    // The list's model is what it shows after sorting and filtering, so the row numbers here are
    // display rows, not record numbers; the role lets tests read tooltips or the raw value as well
    // as the text.
    return list->model()->index(row, column).data(role).toString();
}

// The rows the list shows, in its order, each as its five cells.
QList<QStringList> ListRows()
{
    const myListBox *list = Window1::Instance()->ListBox1();
    QList<QStringList> rows;
    // Walks every row the model reports and exactly five columns, the five cells of a record.
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < 5; ++column)
            cells.append(ShownText(list, row, column));
        rows.append(cells);
    }
    return rows;
}

// The records of one font of a fixture as spot printed them (the captured
// dump), each as its five cells, raw.
QList<QStringList> RawRows(const QString &fixture, int font)
{
    // The dump is the captured text of spot for the fixture, under the fixtures directory with the
    // fixture's file name plus ".txt".
    QFile dump(QStringLiteral(QUORVANE_FIXTURES "/dumps/") + fixture + QStringLiteral(".txt"));
    if (!dump.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(dump.fileName()));
    NameTable table;
    // The dump goes through the same parser the application uses, so the expected rows are the
    // parsed records, not a second reading of the text.
    NameDumpParser::Parse(QString::fromUtf8(dump.readAll()), table);
    QList<QStringList> rows;
    // Each record comes back as one line with its cells joined by tabs; splitting at tabs gives
    // its five cells in column order.
    const QStringList lines = LinesOf(table.font(font));
    for (const QString &line : lines)
        rows.append(line.split(QLatin1Char('\t')));
    return rows;
}

// The rows whose value reads otherwise with decoding on, and how: the texts
// the fixture generator wrote. Every other row shows what spot printed.
QHash<int, QString> DecodedValues(const QString &fixture)
{
    // The keys are record numbers of the font's own order (font 0), used as indexes into the raw
    // rows, so they hold only while the list shows record order.
    if (fixture == QLatin1String("Single.ttf")) {
        return {
            // Mac Roman.
            {6, QStringLiteral("Caf\u00e9")},
            {7, QStringLiteral("\u00a9 2026 Quorvane Type, Inc. (http://example.com/), Tokyo, Japan")},
            {14, QStringLiteral("Caf\u00e9 \U0001F600 \u65e5\u672c")},
            // Row 16's "a\0041" is the name's own text: spot writes "A" as itself.
            {18, QStringLiteral("\u30af\u30aa\u30fc\u30f4\u30a7\u30a4\u30f3")},
            {19, QStringLiteral("\u30af\u30aa\u30fc\u30f4\u30a7\u30a4\u30f3 \u30b7\u30f3\u30b0\u30eb")},
            {20, QStringLiteral("\U00020B9F\u5bb6")},
        };
    }
    // Only record 0 of this fixture decodes; the record whose platform is 0x13 keeps its escape as
    // spot wrote it.
    if (fixture == QLatin1String("Wide.ttf")) // the Unicode platform; 0x13's "\00e9" stays
        return {{0, QStringLiteral("uni \u00e9")}};
    return {};
}

// What the list must show for a font of a fixture.
QList<QStringList> ExpectedRows(const QString &fixture, int font, bool decode)
{
    // The raw rows are the baseline; only the value column of the listed records is replaced, and
    // the ID columns stay as spot wrote them in both cases.
    QList<QStringList> rows = RawRows(fixture, font);
    // Decoded texts are given only for a file's first font, so for any other font of a collection
    // the expected rows are the raw ones even with decoding on.
    if (decode && font == 0) {
        const QHash<int, QString> decoded = DecodedValues(fixture);
        // Example: for Single.ttf with decoding on, row 6's fifth cell becomes "Café" while the
        // four ID cells of that row are left as parsed.
        for (auto it = decoded.cbegin(); it != decoded.cend(); ++it)
            rows[it.key()][4] = it.value();
    }
    return rows;
}

// The state every test starts from and that every drop showing nothing must leave: no fonts, no
// rows, no count, the bare title and no file path.
void ExpectEmpty()
{
    Window1 *window = Window1::Instance();
    QCOMPARE(window->PopupMenu1()->count(), 0);
    // LastRowIndex is -1 exactly when the list has no rows.
    QCOMPARE(window->ListBox1()->LastRowIndex(), -1);
    // The count line may say what became of other dropped files.
    QCOMPARE(window->Count()->Count(), QString());
    QCOMPARE(window->windowTitle(), QStringLiteral("Quorvane"));
    QCOMPARE(window->windowFilePath(), QString());
    // Comparing cache keys checks the window shows the application's own icon and no icon taken
    // from a dropped file.
    QCOMPARE(window->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

// The widget that takes the keys now; keys go there, as a user's would.
QWidget *Focus()
{
    // Whatever has the keyboard focus now, which may be a menu, the find field or another window's
    // control.
    return QApplication::focusWidget();
}

// Sends each key combination of the sequence to whatever has the focus.
void Keys(const QKeySequence &keys)
{
    // The focus is looked up again before each combination, so a key that moves the focus sends
    // the next key to the new owner.
    for (int i = 0; i < keys.count(); ++i) {
        QWidget *focus = Focus();
        // A QVERIFY failure here returns from this helper only; the failure is still recorded for
        // the calling test.
        QVERIFY(focus);
        QTest::keyClick(focus, keys[i].key(), keys[i].keyboardModifiers());
    }
}

// Shows the collection and gives the list the focus without selecting a
// record, as a click on its heading area would.
void ShowAndFocusList(const QString &font = QStringLiteral("Single.ttf"))
{
    // Single.ttf is the default because it has more than a page of records and records of several
    // platforms.
    Window1 *window = Window1::Instance();
    DropFile(FixtureFont(font));
    // Setting the focus this way does not select a row, so tests start with SelectedRowIndex at
    // -1.
    window->ListBox1()->setFocus(Qt::OtherFocusReason);
    // Focus may arrive only after events are processed, so the check is retried until it holds.
    QTRY_COMPARE(Focus(), static_cast<QWidget *>(window->ListBox1()));
}

// Runs the action of the open popup menu whose text is given, once the
// menu that the next step opens is on screen; submenus are searched too.
void ChooseInNextPopup(const QString &text, bool *chosen)
{
    // The zero timer runs on the next turn of the event loop, which is the nested loop of the menu
    // the caller opens next, so the lambda finds that menu already open.
    QTimer::singleShot(0, [text, chosen] {
        // If no popup is open when the timer fires, nothing is chosen and the caller's wait on
        // chosen times out.
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // The lambda refers to itself through the std::function it is stored in, which lets it
        // descend into submenus; the search is depth first and the first action with the text
        // wins.
        const std::function<QAction *(QMenu *)> find = [&](QMenu *in) -> QAction * {
            const QList<QAction *> actions = in->actions();
            for (QAction *action : actions) {
                if (action->text() == text)
                    return action;
                if (action->menu())
                    if (QAction *inner = find(action->menu()))
                        return inner;
            }
            return nullptr;
        };
        QAction *action = find(menu);
        // The menu is closed before the action is triggered, so the action runs with the menu no
        // longer open.
        menu->close();
        // chosen is set only when a matching action was found and triggered; the pointer must stay
        // valid until the timer fires, which the callers ensure by waiting on it in the same test.
        if (action) {
            action->trigger();
            *chosen = true;
        }
    });
}

// Reads the resident set size of this process from /proc/self/status, in KiB, or -1 if the file
// cannot be read or has no VmRSS line.
qint64 ResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

} // namespace

// The tests share the one Window1 instance; init empties it and resets decoding and the stored
// rectangle, so each test starts from the same empty window.
class tst_Window : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void oneInstance();
    void layoutAfterResizing_data();
    void layoutAfterResizing();
    void neverSmallerThanDesign();

    void oneFont();
    void collection();
    void choosingAnotherFontReplacesTheRows();
    void everyFontOfACollectionIsReachable();
    void decodingFollowsThePlatformReadWhole();
    void tableRecordsBecomeRows();
    void decodingSwitchesFromTheRawValues();
    void decodingWithNothingShown();
    void copyPutsTheShownValueOnTheClipboard();
    void copyItemFollowsTheSelection();
    void dropsThatShowNothing_data();
    void dropsThatShowNothing();
    void secondDropReplacesTheFirst();
    void titleIsTheFileNameAsItStands_data();
    void titleIsTheFileNameAsItStands();
    void openFileDoesWhatADropDoes();
    void dropEmptiesAtOnceAndReadsAside();
    void busyCursorOnlyForALongRead();
    void newDropEndsTheReadInProgress();
    void closingEndsTheReadInProgress();

    void openingRestoresTheRectangle_data();
    void openingRestoresTheRectangle();
    void closingStoresTheRectangle_data();
    void closingStoresTheRectangle();
    void refitting_data();
    void refitting();

    void manyDropsInARow();

    void tabGoesRoundTheControls_data();
    void tabGoesRoundTheControls();
    void keysMoveByRecords_data();
    void keysMoveByRecords();
    void copyKeys_data();
    void copyKeys();
    void copyItemFollowsTheFocus();
    void contextMenuSorts_data();
    void contextMenuSorts();
    void sortStaysForAnotherFont();
    void accessibleNames();
    void menuMnemonics();
    void idCellsSayWhatTheyMean_data();
    void idCellsSayWhatTheyMean();
    void detailsShowTheWholeRecord_data();
    void detailsShowTheWholeRecord();
    void findFilters_data();
    void findFilters();
    void findByKeyboard();
    void findKeepsItsTextForAnotherFont();
    void findClearButtonIsNamed();
    void f10OpensTheMenus();

private:
    // Gathers the message boxes the application shows during a test; cleanup requires that a test
    // shows none.
    MessageCollector mMessages;
};

void tst_Window::initTestCase()
{
    // Closing or deleting the window in a test must not quit the application, or later tests would
    // have no event loop.
    QApplication::setQuitOnLastWindowClosed(false);
    // spot is taken from the build's resource directory, and every read in these tests runs it
    // unless a test sets another path on the document.
    AFDKO::spot = QStringLiteral(QUORVANE_RESOURCES_DIR "/spot");
    QVERIFY2(QFileInfo(AFDKO::spot).isExecutable(), qPrintable(AFDKO::spot));
    QVERIFY(QFileInfo::exists(FixtureFont(QStringLiteral("Single.ttf"))));
    QVERIFY(QFileInfo::exists(FixtureFont(QStringLiteral("Trio.ttc"))));
}

// Runs before every test: no stored rectangle, decoding on, the window shown and active, and
// nothing open.
void tst_Window::init()
{
    Preferences::pWindowLTWH.clear();
    Preferences::pIsDecode = true;
    Window1 *window = Window1::Instance();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // The checkbox is set after the preference, so its state matches pIsDecode even when an
    // earlier test left it unchecked.
    window->CheckBoxDecodeUnicode()->setChecked(true);
    // An empty path closes what was shown; openFileDoesWhatADropDoes checks this leaves the window
    // as ExpectEmpty describes.
    window->OpenFile(QString());
}

void tst_Window::cleanup()
{
    // Any message box during a test fails it here, after its own checks have passed.
    QCOMPARE(mMessages.Boxes().size(), 0);
}

void tst_Window::oneInstance()
{
    // Asking again makes no second window: the one on screen is the instance.
    Window1 *window = Window1::Instance();
    // The result is dropped on purpose: the call is only there to show that a second request makes
    // no second window.
    Window1::Instance();
    // TopLevels lists the top-level windows of the given type; exactly one Window1 must exist.
    QCOMPARE(TopLevels<Window1>(), QList<Window1 *>{window});
    QCOMPARE(window->menuWidget(), static_cast<QWidget *>(MainMenuBar::Instance()));
    QCOMPARE(window->CheckBoxDecodeUnicode()->text(), QStringLiteral("Decode Unicode"));
    ExpectEmpty();
}

// Each row grows the content by the given amount from the design size of 650 x 300.
void tst_Window::layoutAfterResizing_data()
{
    QTest::addColumn<QSize>("grow");
    QTest::newRow("design size") << QSize(0, 0);
    QTest::newRow("100 wider") << QSize(100, 0);
    QTest::newRow("100 taller") << QSize(0, 100);
    QTest::newRow("100 both ways") << QSize(100, 100);
}

void tst_Window::layoutAfterResizing()
{
    QFETCH(QSize, grow);
    Window1 *window = Window1::Instance();
    // Width() and Height() report the content size set here, not the frame's.
    window->SetContentSize(650 + grow.width(), 300 + grow.height());
    // The resize reaches the central widget through the event loop, so its size is waited for.
    QTRY_COMPARE(window->centralWidget()->size(), QSize(650, 300) + grow);
    QCOMPARE(window->Width(), 650 + grow.width());
    QCOMPARE(window->Height(), 300 + grow.height());

    const int dx = grow.width();
    const int dy = grow.height();
    // The list starts one pixel left of the content and is two pixels wider, so it overhangs both
    // sides; it starts at 50 and ends 20 pixels above the bottom (50 + 230 = 280 of 300). With 100
    // x 100 more it is QRect(-1, 50, 752, 330).
    QCOMPARE(window->ListBox1()->geometry(), QRect(-1, 50, 652 + dx, 230 + dy));
    // The popup takes all the extra width, while the label and checkbox keep their sizes and move
    // right by it: with 100 wider the label stands at x 478.
    QCOMPARE(window->PopupMenu1()->geometry(), QRect(16, 16, 350 + dx, 20));
    QCOMPARE(window->Label1()->geometry(), QRect(378 + dx, 16, 125, 20));
    QCOMPARE(window->CheckBoxDecodeUnicode()->geometry(), QRect(509 + dx, 16, 134, 20));
    // The shared window is returned to its design size so later tests see the geometry they
    // expect.
    window->SetContentSize(650, 300);
}

void tst_Window::neverSmallerThanDesign()
{
    Window1 *window = Window1::Instance();
    // A request of 100 x 100 is smaller than the design; the content stays at 650 x 300 and the
    // controls at their design places.
    window->SetContentSize(100, 100);
    QTRY_COMPARE(window->centralWidget()->size(), QSize(650, 300));
    QCOMPARE(window->ListBox1()->geometry(), QRect(-1, 50, 652, 230));
    QCOMPARE(window->CheckBoxDecodeUnicode()->geometry(), QRect(509, 16, 134, 20));
}

void tst_Window::oneFont()
{
    Window1 *window = Window1::Instance();
    DropFile(FixtureFont(QStringLiteral("Single.ttf")));

    QCOMPARE(PopupTexts(), QStringList{"Quorvane Single"});
    QCOMPARE(window->PopupMenu1()->count(), 1);
    QCOMPARE(window->PopupMenu1()->currentIndex(), 0);
    QCOMPARE(window->Label1()->text(), QStringLiteral("1 font"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Single.ttf"));
    QCOMPARE(window->windowFilePath(), FixtureFont(QStringLiteral("Single.ttf")));
    QCOMPARE(window->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());

    // More than three rows are required so the comparison is not passed by a nearly empty list.
    const QList<QStringList> rows = ListRows();
    QVERIFY(rows.size() > 3);
    // The whole list, cell by cell, must match the parsed dump with the decoded values put in.
    QCOMPARE(rows, ExpectedRows("Single.ttf", 0, true));
    // The raw value travels with every row, whatever column 4 shows.
    const QList<QStringList> raw = ExpectedRows("Single.ttf", 0, false);
    // The raw-value role carries spot's text for every row, so it equals column 4 of the raw rows
    // whether or not decoding changed the shown text.
    for (int row = 0; row < raw.size(); ++row)
        QCOMPARE(ShownText(window->ListBox1(), row, 4, NameListModel::kRawValueRole), raw.at(row).at(4));
}

void tst_Window::collection()
{
    Window1 *window = Window1::Instance();
    DropFile(FixtureFont(QStringLiteral("Trio.ttc")));

    QCOMPARE(PopupTexts(), TrioNames());
    QCOMPARE(window->PopupMenu1()->currentIndex(), 0);
    QCOMPARE(window->Label1()->text(), QStringLiteral("Includes 3 fonts"));
    const QLabel *label = window->Label1();
    // The label must be wide enough for a two-digit count, measured with its own font, so larger
    // collections do not clip it.
    QVERIFY(label->fontMetrics().horizontalAdvance(QStringLiteral("Includes 10 fonts")) <= label->width());
    QCOMPARE(window->windowTitle(), QStringLiteral("Trio.ttc"));
    QVERIFY(!ListRows().isEmpty());
    QCOMPARE(ListRows(), ExpectedRows("Trio.ttc", 0, true));
}

void tst_Window::choosingAnotherFontReplacesTheRows()
{
    Window1 *window = Window1::Instance();
    DropFile(FixtureFont(QStringLiteral("Trio.ttc")));
    // Font 0's rows are kept to show that choosing it again gives back the same rows.
    const QList<QStringList> first = ListRows();

    // setCurrentIndex changes the font the way a choice in the popup does, and the rows are
    // replaced at once, without waiting.
    window->PopupMenu1()->setCurrentIndex(2);
    QCOMPARE(ListRows(), ExpectedRows("Trio.ttc", 2, true));
    QVERIFY(ListRows() != first);
    QCOMPARE(window->Label1()->text(), QStringLiteral("Includes 3 fonts"));

    window->PopupMenu1()->setCurrentIndex(0);
    QCOMPARE(ListRows(), first);
}

// Two fonts of one full name and one without any: each has its own row in
// the popup, told apart, and shows its own records.
void tst_Window::everyFontOfACollectionIsReachable()
{
    Window1 *window = Window1::Instance();
    DropFile(FixtureFont(QStringLiteral("Namesakes.ttc")));

    QCOMPARE(PopupTexts(), (QStringList{"Alpha Regular", "Beta Regular", "Font 3 (no full name)",
                                        "Alpha Regular (font 4)"}));
    QCOMPARE(window->Label1()->text(), QStringLiteral("Includes 4 fonts"));
    // Each of the four fonts is chosen in turn and must show its own records, including the third
    // with no full name and the fourth sharing the first one's name.
    for (int font = 0; font < 4; ++font) {
        window->PopupMenu1()->setCurrentIndex(font);
        QCOMPARE(ListRows(), ExpectedRows("Namesakes.ttc", font, true));
    }
    // After the loop the fourth font (index 3) is shown, and its second record's value is checked
    // directly.
    QCOMPARE(window->ListBox1()->CellTextAt(1, 4), QStringLiteral("Second"));
}

// With decoding on, the Unicode platform (0) is decoded like Windows (3); a
// platform of two digits such as 0x13 is neither, and shows as spot wrote it.
void tst_Window::decodingFollowsThePlatformReadWhole()
{
    Window1 *window = Window1::Instance();
    DropFile(FixtureFont(QStringLiteral("Wide.ttf")));
    QCOMPARE(ListRows(), ExpectedRows("Wide.ttf", 0, true));
    QCOMPARE(window->ListBox1()->CellTextAt(0, 4), QStringLiteral("uni \u00e9"));
    QCOMPARE(window->ListBox1()->CellTextAt(5, 0), QStringLiteral("13"));
    QCOMPARE(window->ListBox1()->CellTextAt(5, 4), QStringLiteral("\\00e9"));
    window->CheckBoxDecodeUnicode()->setChecked(false);
    QCOMPARE(ListRows(), ExpectedRows("Wide.ttf", 0, false));
}

void tst_Window::tableRecordsBecomeRows()
{
    Window1 *window = Window1::Instance();
    // The name table is filled by hand here, so no spot run takes part; ShowInWindow then shows it
    // as if it had been read from the named file.
    window->dicNameTable.removeAll();
    window->dicNameTable.append(QStringLiteral("Records"), RecordsOfLines({
        QStringLiteral("3\t1\t409\t4\tCaf\\00e9"),
        QStringLiteral("3\t1\t409\t4\t"),
        QStringLiteral("1\t0\t0\t4\tCaf\\8e"),
    }));
    // A font with no records still counts and has its own popup entry; choosing it leaves the list
    // empty.
    window->dicNameTable.append(QStringLiteral("No records"), {});
    window->ShowInWindow(FixtureFont(QStringLiteral("Single.ttf")));

    const QList<QStringList> expected{
        {QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("409"), QStringLiteral("4"), QStringLiteral("Caf\u00e9")},
        {QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("409"), QStringLiteral("4"), QString()},
        {QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("4"), QStringLiteral("Caf\u00e9")},
    };
    QCOMPARE(ListRows(), expected);
    QCOMPARE(ShownText(window->ListBox1(), 0, 4, NameListModel::kRawValueRole), QStringLiteral("Caf\\00e9"));
    QCOMPARE(window->Label1()->text(), QStringLiteral("Includes 2 fonts"));

    window->PopupMenu1()->setCurrentIndex(1);
    QCOMPARE(window->ListBox1()->LastRowIndex(), -1);
}

void tst_Window::decodingSwitchesFromTheRawValues()
{
    Window1 *window = Window1::Instance();
    DropFile(FixtureFont(QStringLiteral("Single.ttf")));
    const QList<QStringList> decoded = ExpectedRows("Single.ttf", 0, true);
    const QList<QStringList> raw = ExpectedRows("Single.ttf", 0, false);
    // The fixture must hold escapes on platform 3, or this proves nothing.
    QVERIFY(decoded != raw);

    QCOMPARE(ListRows(), decoded);
    window->CheckBoxDecodeUnicode()->setChecked(false);
    // The checkbox writes its state straight to Preferences::pIsDecode, and the rows change with
    // it.
    QCOMPARE(Preferences::pIsDecode, false);
    QCOMPARE(ListRows(), raw);
    window->CheckBoxDecodeUnicode()->setChecked(true);
    QCOMPARE(Preferences::pIsDecode, true);
    QCOMPARE(ListRows(), decoded);
}

void tst_Window::decodingWithNothingShown()
{
    Window1 *window = Window1::Instance();
    // Toggling decoding with nothing shown must not bring up rows, a title or a message box.
    window->CheckBoxDecodeUnicode()->setChecked(false);
    QCOMPARE(Preferences::pIsDecode, false);
    ExpectEmpty();
}

void tst_Window::copyPutsTheShownValueOnTheClipboard()
{
    Window1 *window = Window1::Instance();
    DropFile(FixtureFont(QStringLiteral("Single.ttf")));
    const QList<QStringList> decoded = ExpectedRows("Single.ttf", 0, true);
    const QList<QStringList> raw = ExpectedRows("Single.ttf", 0, false);
    // Looks for the first record whose decoded and raw values differ; Single.ttf must have one for
    // the checks below to tell the two apart.
    int escaped = -1;
    for (int row = 0; row < raw.size() && escaped < 0; ++row) {
        if (decoded.at(row).at(4) != raw.at(row).at(4))
            escaped = row;
    }
    QVERIFY(escaped >= 0);

    myListBox *list = window->ListBox1();
    // selectRow selects in display order; rows and records match here because init left record
    // order.
    list->selectRow(escaped);
    QCOMPARE(list->SelectedRowIndex(), escaped);
    QVERIFY(window->EditCopyNameValue()->isEnabled());

    window->EditCopyNameValue()->trigger();
    // Copy Name Value copies the value as shown: decoded here, and the raw text once decoding is
    // off.
    QCOMPARE(QApplication::clipboard()->text(), decoded.at(escaped).at(4));

    window->CheckBoxDecodeUnicode()->setChecked(false);
    window->EditCopyNameValue()->trigger();
    QCOMPARE(QApplication::clipboard()->text(), raw.at(escaped).at(4));
}

void tst_Window::copyItemFollowsTheSelection()
{
    Window1 *window = Window1::Instance();
    QAction *copy = window->EditCopyNameValue();
    DropFile(FixtureFont(QStringLiteral("Single.ttf")));
    // Right after a drop no row is selected, so copying the value is disabled.
    QVERIFY(!copy->isEnabled());

    window->ListBox1()->selectRow(1);
    QVERIFY(copy->isEnabled());
    window->ListBox1()->clearSelection();
    QVERIFY(!copy->isEnabled());

    // Reached anyway, as a stale shortcut would: nothing happens.
    QApplication::clipboard()->setText(QStringLiteral("untouched"));
    // The action is enabled by hand to reach its handler with no selection; the clipboard must
    // stay as it was.
    copy->setEnabled(true);
    copy->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("untouched"));

    // Opening the menu bar refreshes the item as well.
    Q_EMIT MainMenuBar::Instance()->MenuBarSelected();
    QVERIFY(!copy->isEnabled());
}

void tst_Window::dropsThatShowNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("not a font") << QStringLiteral("text");
    QTest::newRow("truncated font") << QStringLiteral("truncated");
    QTest::newRow("vanished file") << QStringLiteral("vanished");
    QTest::newRow("no file in the drag") << QStringLiteral("web");
    QTest::newRow("a link first, then a file") << QStringLiteral("web then file");
}

void tst_Window::dropsThatShowNothing()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A font is shown first, so an empty window afterwards proves the new drop cleared it.
    DropFile(FixtureFont(QStringLiteral("Trio.ttc")));
    QCOMPARE(Window1::Instance()->PopupMenu1()->count(), 3);

    if (kind == QLatin1String("web")) {
        // The link is not a local file; the text is sent along as a browser drag would carry it.
        Drop({QUrl(QStringLiteral("https://example.org/font.ttf"))}, QStringLiteral("font.ttf"));
    } else if (kind == QLatin1String("web then file")) {
        // The drag's first URL is not a local file; the window must still end empty, so the local
        // file after it is not read in its place.
        Drop({QUrl(QStringLiteral("https://example.org/font.ttf")),
              QUrl::fromLocalFile(FixtureFont(QStringLiteral("Single.ttf")))});
    } else {
        // For "vanished" nothing is written, so the dropped path does not exist at all.
        QString path = dir.filePath(QStringLiteral("file.ttf"));
        if (kind == QLatin1String("text")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a font\n");
        } else if (kind == QLatin1String("truncated")) {
            QVERIFY(WriteTruncatedFont(QStringLiteral("Single.ttf"), path, 40));
        }
        DropFile(path);
    }
    ExpectEmpty();
}

void tst_Window::secondDropReplacesTheFirst()
{
    // The second drag holds two files; only the first is shown, and the name table holds one font.
    Window1 *window = Window1::Instance();
    DropFile(FixtureFont(QStringLiteral("Trio.ttc")));
    Drop({QUrl::fromLocalFile(FixtureFont(QStringLiteral("Single.ttf"))),
          QUrl::fromLocalFile(FixtureFont(QStringLiteral("Trio.ttc")))});

    QCOMPARE(window->PopupMenu1()->count(), 1);
    QCOMPARE(window->dicNameTable.count(), 1);
    // Count() gives the text of the count line, here the same text Label1 shows for one font.
    QCOMPARE(window->Count()->Count(), QStringLiteral("1 font"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Single.ttf"));
    QCOMPARE(ListRows(), ExpectedRows("Single.ttf", 0, true));
}

void tst_Window::titleIsTheFileNameAsItStands_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << QStringLiteral("Plain.ttf");
    // Qt reads "[*]" in a title as the place of an unsaved-changes mark.
    QTest::newRow("modified mark") << QStringLiteral("Font[*].ttf");
    QTest::newRow("two marks") << QStringLiteral("[*][*] Font.ttf");
}

void tst_Window::titleIsTheFileNameAsItStands()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The temporary copy has the row's name, so the title can be checked for exactly that file
    // name.
    const QString path = dir.filePath(name);
    QVERIFY(QFile::copy(FixtureFont(QStringLiteral("Single.ttf")), path));

    Window1 *window = Window1::Instance();
    DropFile(path);
    QCOMPARE(window->Label1()->text(), QStringLiteral("1 font"));
    // The platform window's title is checked, because QWidget::windowTitle() reports the text
    // before Qt replaces "[*]", while the platform window gets what is actually shown.
    QCOMPARE(window->windowHandle()->title(), name);
}

void tst_Window::openFileDoesWhatADropDoes()
{
    Window1 *window = Window1::Instance();
    // A path relative to the current directory must still open, and windowFilePath shows it made
    // absolute.
    const QString relative = QDir::current().relativeFilePath(FixtureFont(QStringLiteral("Trio.ttc")));
    window->OpenFile(relative);
    QVERIFY(WaitForRead());
    QCOMPARE(window->Label1()->text(), QStringLiteral("Includes 3 fonts"));
    QCOMPARE(window->windowFilePath(), FixtureFont(QStringLiteral("Trio.ttc")));
    window->OpenFile(QString());
    ExpectEmpty();
}

// The drop handler returns before spot has read anything: the window is
// empty at once and keeps handling events while spot works.
void tst_Window::dropEmptiesAtOnceAndReadsAside()
{
    Window1 *window = Window1::Instance();
    DropFile(FixtureFont(QStringLiteral("Trio.ttc")));
    QCOMPARE(window->PopupMenu1()->count(), 3);

    // SendDrop returns as the drop handler does, so the checks below see the window while spot is
    // still reading.
    SendDrop({QUrl::fromLocalFile(FixtureFont(QStringLiteral("Single.ttf")))});
    ExpectEmpty();
    QVERIFY(window->Document()->isReading());
    // While reading, the list's hint names the file being read.
    QCOMPARE(window->ListHint()->text(), QStringLiteral("Reading “Single.ttf”…"));
    QVERIFY(WaitForRead());
    QCOMPARE(PopupTexts(), QStringList{"Quorvane Single"});
    QCOMPARE(ListRows(), ExpectedRows("Single.ttf", 0, true));
}

void tst_Window::busyCursorOnlyForALongRead()
{
    QTemporaryDir dir;
    Window1 *window = Window1::Instance();
    DropFile(FixtureFont(QStringLiteral("Single.ttf")));
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);

    // The document runs the sleeping script in place of spot, so the read does not end until
    // something stops it.
    window->Document()->setSpotPath(SleepingSpot(dir));
    SendDrop({QUrl::fromLocalFile(FixtureFont(QStringLiteral("Trio.ttc")))});
    // Right after the drop the cursor is still the arrow; the busy cursor is expected within 2 s,
    // not at once.
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
    QTRY_COMPARE_WITH_TIMEOUT(window->cursor().shape(), Qt::BusyCursor, 2000);
    // A drop without a file ends the read, and the busy cursor with it.
    Drop({QUrl(QStringLiteral("https://example.org/font.ttf"))});
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
    // An empty path makes later reads work again (newDropEndsTheReadInProgress reads Single.ttf
    // after doing the same), so the sleeping script does not reach other tests.
    window->Document()->setSpotPath(QString());
}

void tst_Window::newDropEndsTheReadInProgress()
{
    QTemporaryDir dir;
    Window1 *window = Window1::Instance();
    window->Document()->setSpotPath(SleepingSpot(dir));
    SendDrop({QUrl::fromLocalFile(FixtureFont(QStringLiteral("Trio.ttc")))});
    // The process id is known only once the process has started, so it is waited for.
    QTRY_VERIFY(window->Document()->spotProcessId() > 0);
    const qint64 pid = window->Document()->spotProcessId();

    // The path is reset before the second drop, so that drop runs the real spot and completes.
    window->Document()->setSpotPath(QString());
    DropFile(FixtureFont(QStringLiteral("Single.ttf")));
    // Once the new read has finished, the sleeping process of the first read must be gone, not
    // left running.
    QVERIFY(!ProcessExists(pid));
    QCOMPARE(PopupTexts(), QStringList{"Quorvane Single"});
    QCOMPARE(window->windowTitle(), QStringLiteral("Single.ttf"));
}

void tst_Window::closingEndsTheReadInProgress()
{
    QTemporaryDir dir;
    Window1 *window = Window1::Instance();
    window->Document()->setSpotPath(SleepingSpot(dir));
    SendDrop({QUrl::fromLocalFile(FixtureFont(QStringLiteral("Trio.ttc")))});
    QTRY_VERIFY(window->Document()->spotProcessId() > 0);
    const qint64 pid = window->Document()->spotProcessId();

    // The script would sleep 30 s; closing within 1 s shows the window stops the read rather than
    // waiting for it to end.
    QElapsedTimer clock;
    clock.start();
    window->close();
    QVERIFY(clock.elapsed() < 1000);
    QVERIFY(!ProcessExists(pid));
    QVERIFY(!window->Document()->isReading());
    window->Document()->setSpotPath(QString());
}

void tst_Window::openingRestoresTheRectangle_data()
{
    // The offscreen screen is 800 x 600; every rectangle here fits on it.
    QTest::addColumn<QList<qint64>>("stored");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QSize>("content");

    // A position of (-1, -1) means the window stays where it was put before showing; (-2, -2)
    // below means no position is checked, and an invalid size means no size is checked.
    const QPoint designPosition = QPoint(-1, -1); // wherever the window stood
    QTest::newRow("nothing stored") << QList<qint64>{} << designPosition << QSize(650, 300);
    // Fewer than two entries give no position; two or three give the position only.
    QTest::newRow("one entry") << QList<qint64>{40} << designPosition << QSize(650, 300);
    QTest::newRow("position only") << QList<qint64>{40, 70} << QPoint(40, 70) << QSize(650, 300);
    QTest::newRow("three entries") << QList<qint64>{40, 70, 700} << QPoint(40, 70) << QSize(650, 300);
    // A stored width of 630 is below the design's 650, so the design size is used.
    QTest::newRow("defaults") << QList<qint64>{10, 60, 630, 300} << QPoint(10, 60) << QSize(650, 300);
    // Four entries give both position and content size.
    QTest::newRow("four entries") << QList<qint64>{20, 30, 700, 400} << QPoint(20, 30) << QSize(700, 400);
    // Five entries still give the position, but not the size.
    QTest::newRow("five entries") << QList<qint64>{20, 30, 700, 400, 9} << QPoint(20, 30) << QSize(650, 300);
    // Values of about 2^40 and below zero: only the window ending on the screen is checked.
    QTest::newRow("absurd values") << QList<qint64>{Q_INT64_C(1) << 40, -(Q_INT64_C(1) << 40), -5, Q_INT64_C(1) << 40}
                                   << QPoint(-2, -2) << QSize(-1, -1);
}

void tst_Window::openingRestoresTheRectangle()
{
    QFETCH(QList<qint64>, stored);
    QFETCH(QPoint, position);
    QFETCH(QSize, content);

    // Deleting the instance makes the next Instance() build a new window, which reads the
    // preferences set below.
    delete Window1::Instance();
    Preferences::pWindowLTWH = stored;
    // Decoding off in the preferences must leave the new window's checkbox unchecked.
    Preferences::pIsDecode = false;
    Window1 *window = Window1::Instance();
    // The window is placed before showing, so the rows that store no position can check it stays
    // at (30, 40).
    window->move(30, 40);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    QVERIFY(!window->CheckBoxDecodeUnicode()->isChecked());
    QVERIFY(window->acceptDrops());
    ExpectEmpty();
    // Left and Top are those of the window below its title bar, as Closing
    // stores them; the frame's size is not known before it is on screen.
    if (position == QPoint(-1, -1))
        QCOMPARE(window->pos(), QPoint(30, 40));
    else if (position != QPoint(-2, -2))
        QCOMPARE(window->geometry().topLeft(), position);
    if (content.isValid()) {
        // Width() and Height() are the stored content size, checked before the central widget has
        // been laid out to it.
        QCOMPARE(QSize(int(window->Width()), int(window->Height())), content);
        QTRY_COMPARE(window->centralWidget()->size(), content);
    }
    // Whatever was stored, the window ends on the screen. The frame is not
    // known before the window is first shown, so only its content is sure to
    // lie within the available area.
    QVERIFY(window->screen()->availableGeometry().contains(window->geometry()));
}

void tst_Window::closingStoresTheRectangle_data()
{
    QTest::addColumn<QList<qint64>>("before");
    QTest::addColumn<bool>("zoomed");
    QTest::newRow("empty") << QList<qint64>{} << false;
    // Whatever was stored before, closing leaves exactly four entries.
    QTest::newRow("three entries") << QList<qint64>{1, 2, 3} << false;
    QTest::newRow("six entries") << QList<qint64>{1, 2, 3, 4, 5, 6} << false;
    // Quit while zoomed: the rectangle before the zoom is the one kept.
    QTest::newRow("zoomed by Window > Zoom") << QList<qint64>{} << true;
}

void tst_Window::closingStoresTheRectangle()
{
    QFETCH(QList<qint64>, before);
    QFETCH(bool, zoomed);
    Window1 *window = Window1::Instance();
    // The window's own top-left (below the title bar) is set to (25, 35), which is what closing is
    // expected to store.
    window->setGeometry(QRect(QPoint(25, 35), window->size()));
    window->SetContentSize(720, 410);
    QTRY_COMPARE(window->centralWidget()->size(), QSize(720, 410));
    // The preference is set after the window has moved and resized, so only the close below writes
    // it.
    Preferences::pWindowLTWH = before;
    const QRect frame = window->frameGeometry();
    QVERIFY(frame != window->geometry()); // or the two positions are not told apart
    if (zoomed) {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // The menu bar's Zoom item is found by its name.
        QAction *zoom = MainMenuBar::Instance()->FindItem(QStringLiteral("WindowZoom"));
        QVERIFY(zoom);
        zoom->trigger();
        QTRY_VERIFY(window->isMaximized());
        // A width above 720 shows the zoom has taken effect, so the rectangle stored below proves
        // the one before the zoom is kept.
        QTRY_VERIFY(window->width() > 720);
    }

    QVERIFY(window->close());
    // The stored rectangle is the content's place and size, not the frame's.
    const QList<qint64> expected{25, 35, 720, 410};
    QCOMPARE(Preferences::pWindowLTWH, expected);

    // The next start-up shows the window where it was, not a frame's
    // height higher each time.
    delete window;
    window = Window1::Instance();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->frameGeometry(), frame);
}

void tst_Window::refitting_data()
{
    QTest::addColumn<bool>("fromMinimized");
    QTest::newRow("restored after minimizing") << true;
    QTest::newRow("Adjust Position") << false;
}

void tst_Window::refitting()
{
    QFETCH(bool, fromMinimized);
    Window1 *window = Window1::Instance();
    // The window is moved well off the top-left of the screen first, so the refit has something to
    // move.
    window->move(-400, -300);
    QCOMPARE(window->pos(), QPoint(-400, -300));
    if (fromMinimized) {
        window->setWindowState(Qt::WindowMinimized);
        window->setWindowState(Qt::WindowNoState);
    } else {
        window->WindowAdjustPosition()->trigger();
    }
    // After either way of refitting, the whole frame must lie within the screen's available area.
    QVERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
}

void tst_Window::manyDropsInARow()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile single(FixtureFont(QStringLiteral("Single.ttf")));
    QVERIFY(single.open(QIODevice::ReadOnly));
    const QByteArray font = single.readAll();
    const QString truncated = dir.filePath(QStringLiteral("truncated.ttf"));
    const QString text = dir.filePath(QStringLiteral("notes.txt"));
    {
        QFile file(truncated);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The first half of the font's bytes, a file spot can read only in part or not at all.
        file.write(font.left(font.size() / 2));
        QFile notes(text);
        QVERIFY(notes.open(QIODevice::WriteOnly));
        // A small text file that is not a font.
        notes.write("### [name]\n[1]={ 3, 1, 409, 4, 2,0} [0]=<x>\n");
    }
    const QStringList goodFiles{FixtureFont(QStringLiteral("Single.ttf")), FixtureFont(QStringLiteral("Trio.ttc"))};

    Window1 *window = Window1::Instance();
    qint64 after20 = 0;
    for (int i = 1; i <= 200; ++i) {
        QString path;
        bool good = false;
        // The 200 drops cycle through six kinds: Single.ttf for i % 6 == 0 (33 drops), Trio.ttc
        // for 1 (34 drops), then the half font, the text file, the directory itself, and a new
        // missing file for each remaining i.
        switch (i % 6) {
        case 0: path = goodFiles.at(0); good = true; break;
        case 1: path = goodFiles.at(1); good = true; break;
        case 2: path = truncated; break;
        case 3: path = text; break;
        case 4: path = dir.path(); break;
        default: path = dir.filePath(QStringLiteral("vanished-%1.ttf").arg(i)); break;
        }
        DropFile(path);
        // A font that reads must show its file name as the title and at least one row.
        if (good) {
            QCOMPARE(window->windowTitle(), QFileInfo(path).fileName());
            QVERIFY(window->ListBox1()->LastRowIndex() >= 0);
        } else if (window->PopupMenu1()->count() == 0) {
            ExpectEmpty();
        } else {
            // A file spot reads in part shows what it could read of it.
            QCOMPARE(window->windowTitle(), QFileInfo(path).fileName());
        }
        // The size after the 20th drop is the baseline, taken once startup allocations have
        // settled.
        if (i == 20)
            after20 = ResidentKiB();
    }
    const qint64 after200 = ResidentKiB();
    qInfo("resident size after the 20th drop: %lld KiB, after the 200th: %lld KiB", after20, after200);
    // A baseline of -1 means /proc could not be read, and the memory check would prove nothing.
    QVERIFY(after20 > 0);
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer holds freed memory back on purpose; sizes say nothing.
    return;
#endif
    // At most 5% growth over the baseline is allowed: with 100000 KiB after the 20th drop, the
    // limit after the 200th is 105000 KiB.
    QVERIFY2(after200 <= after20 + after20 / 20, "memory grows with every drop");
}

void tst_Window::tabGoesRoundTheControls_data()
{
    QTest::addColumn<QString>("font"); // empty: nothing shown
    QTest::addColumn<bool>("backwards");
    QTest::newRow("empty window, Tab") << QString() << false;
    QTest::newRow("font shown, Tab") << QStringLiteral("Trio.ttc") << false;
    QTest::newRow("font shown, a record selected, Tab") << QStringLiteral("Single.ttf") << false;
    QTest::newRow("font shown, Shift+Tab") << QStringLiteral("Trio.ttc") << true;
}

void tst_Window::tabGoesRoundTheControls()
{
    QFETCH(QString, font);
    QFETCH(bool, backwards);
    Window1 *window = Window1::Instance();
    if (!font.isEmpty())
        DropFile(FixtureFont(font));
    // Every row starts with the list focused, so the cycle below must come back to it.
    window->ListBox1()->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(Focus(), static_cast<QWidget *>(window->ListBox1()));
    // For Single.ttf a record is selected first, to show that a selection does not change the Tab
    // order.
    if (font == QLatin1String("Single.ttf"))
        Keys(QKeySequence(Qt::Key_Down));

    // Forward from the list the order is popup, checkbox, list; backward from the list it is
    // checkbox, popup, list.
    QList<QWidget *> order{window->PopupMenu1(), window->CheckBoxDecodeUnicode(), window->ListBox1()};
    if (backwards)
        order = {window->CheckBoxDecodeUnicode(), window->PopupMenu1(), window->ListBox1()};
    // An empty popup has nothing to choose and is passed over.
    QCOMPARE(window->PopupMenu1()->isEnabled(), !font.isEmpty());
    // With nothing shown the popup is disabled, and Tab goes from the list to the checkbox and
    // back.
    if (font.isEmpty())
        order.removeAll(window->PopupMenu1());
    for (QWidget *expected : std::as_const(order)) {
        if (backwards)
            QTest::keyClick(Focus(), Qt::Key_Backtab, Qt::ShiftModifier);
        else
            QTest::keyClick(Focus(), Qt::Key_Tab);
        QCOMPARE(Focus(), expected);
    }
}

void tst_Window::keysMoveByRecords_data()
{
    QTest::addColumn<QKeySequence>("keys");
    // Example: -2 is accepted as any row after the sixth and before the last.
    QTest::addColumn<int>("row"); // -1: the last record; -2: a page below the first

    QTest::newRow("first Down selects the first") << QKeySequence(Qt::Key_Down) << 0;
    QTest::newRow("Down, Down") << QKeySequence(Qt::Key_Down, Qt::Key_Down) << 1;
    // Up on the first record keeps it selected.
    QTest::newRow("Up stops at the first") << QKeySequence(Qt::Key_Down, Qt::Key_Up) << 0;
    QTest::newRow("End") << QKeySequence(Qt::Key_End) << -1;
    QTest::newRow("End, Home") << QKeySequence(Qt::Key_End, Qt::Key_Home) << 0;
    QTest::newRow("Ctrl+End") << QKeySequence(Qt::Key_Down, Qt::CTRL | Qt::Key_End) << -1;
    QTest::newRow("Ctrl+Home") << QKeySequence(Qt::Key_End, Qt::CTRL | Qt::Key_Home) << 0;
    // Down on the last record keeps it selected.
    QTest::newRow("End, Down stays") << QKeySequence(Qt::Key_End, Qt::Key_Down) << -1;
    QTest::newRow("PageDown") << QKeySequence(Qt::Key_Down, Qt::Key_PageDown) << -2;
    QTest::newRow("PageDown, PageUp") << QKeySequence(Qt::Key_Down, Qt::Key_PageDown, Qt::Key_PageUp) << 0;
    // Left and Right leave the record; two Downs give row 1.
    QTest::newRow("Left and Right do not move")
        << QKeySequence(Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Left) << 1;
}

void tst_Window::keysMoveByRecords()
{
    QFETCH(QKeySequence, keys);
    QFETCH(int, row);
    ShowAndFocusList();
    myListBox *list = Window1::Instance()->ListBox1();
    // Nothing is selected before the keys, so the first Down selects row 0 rather than moving from
    // one.
    QCOMPARE(list->SelectedRowIndex(), -1);

    Keys(keys);
    const int last = list->LastRowIndex();
    // More than 15 rows ensure a page down does not reach the last row.
    QVERIFY(last > 15); // a page and more
    if (row == -1)
        row = last;
    const int selected = list->SelectedRowIndex();
    if (row == -2) {
        QVERIFY2(selected > 5 && selected < last, qPrintable(QString::number(selected)));
    } else {
        QCOMPARE(selected, row);
    }
    // One whole record is selected, and it is the one the keys act on.
    QCOMPARE(list->selectionModel()->selectedIndexes().size(), 5);
    QCOMPARE(list->currentIndex().row(), selected);
    QCOMPARE(Focus(), static_cast<QWidget *>(list));
}

void tst_Window::copyKeys_data()
{
    QTest::addColumn<QKeySequence>("copy");
    QTest::addColumn<bool>("wholeRecord");
    // Ctrl+C copies the whole record with tabs between its cells.
    QTest::newRow("Ctrl+C copies the record") << QKeySequence(Qt::CTRL | Qt::Key_C) << true;
    // Ctrl+Alt+C copies only the value as shown.
    QTest::newRow("Ctrl+Alt+C copies the value")
        << QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C) << false;
}

void tst_Window::copyKeys()
{
    QFETCH(QKeySequence, copy);
    QFETCH(bool, wholeRecord);
    ShowAndFocusList();
    Window1 *window = Window1::Instance();
    const QList<QStringList> decoded = ExpectedRows("Single.ttf", 0, true);

    // Nothing selected: nothing is copied, not even a hidden cell.
    QApplication::clipboard()->setText(QStringLiteral("untouched"));
    // With no record selected the clipboard keeps the text it had.
    Keys(copy);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("untouched"));

    // The last record is a Windows one, shown decoded.
    Keys(QKeySequence(Qt::Key_End));
    const QStringList record = decoded.last();
    // The last record is on platform 3, so its copied value is the decoded text.
    QCOMPARE(record.at(0), QStringLiteral("3"));
    Keys(copy);
    QCOMPARE(QApplication::clipboard()->text(),
             wholeRecord ? record.join(QLatin1Char('\t')) : record.at(4));
    QCOMPARE(window->EditCopy()->isEnabled(), true);
}

void tst_Window::copyItemFollowsTheFocus()
{
    ShowAndFocusList();
    Window1 *window = Window1::Instance();
    QAction *copy = window->EditCopy();
    // The menu bar signal sets Copy's state again; with no record selected it is disabled.
    Q_EMIT MainMenuBar::Instance()->MenuBarSelected();
    QVERIFY(!copy->isEnabled());
    Keys(QKeySequence(Qt::Key_Down));
    QVERIFY(copy->isEnabled());

    // The menu opened from the keyboard takes the focus for itself, and
    // still copies the record.
    QTest::keyClick(window, Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QVERIFY(copy->isEnabled());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    // The first Escape closes the popup, the second leaves the menu bar.
    QTest::keyClick(window->menuBar(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // Activation has to be given back explicitly before the list can have the focus again.
    window->activateWindow();
    QTRY_COMPARE(Focus(), static_cast<QWidget *>(window->ListBox1()));

    // On the popup the record is not what Copy would copy.
    QTest::keyClick(Focus(), Qt::Key_Tab);
    QCOMPARE(Focus(), static_cast<QWidget *>(window->PopupMenu1()));
    Q_EMIT MainMenuBar::Instance()->MenuBarSelected();
    QVERIFY(!copy->isEnabled());
    QVERIFY(window->EditCopyNameValue()->isEnabled());
}

void tst_Window::contextMenuSorts_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Menu key") << QStringLiteral("menu");
    QTest::newRow("Shift+F10") << QStringLiteral("shift-f10");
    QTest::newRow("right click") << QStringLiteral("mouse");
}

void tst_Window::contextMenuSorts()
{
    QFETCH(QString, how);
    ShowAndFocusList();
    myListBox *list = Window1::Instance()->ListBox1();

    bool chosen = false;
    // The chooser is armed before the menu is opened, because the menu runs its own event loop
    // until it closes.
    ChooseInNextPopup(QStringLiteral("Name value, Descending"), &chosen);
    if (how == QLatin1String("menu")) {
        QTest::keyClick(Focus(), Qt::Key_Menu);
    } else if (how == QLatin1String("shift-f10")) {
        QTest::keyClick(Focus(), Qt::Key_F10, Qt::ShiftModifier);
    } else {
        // The record's text is kept before the click so it can be found again after the sort moves
        // it.
        const QString clicked = list->RecordTextAt(2);
        const QPoint at = list->visualRect(list->model()->index(2, 4)).center();
        // A context menu event with the mouse reason, sent to the viewport at the centre of row
        // 2's value cell, as a right click delivers it.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &event);
        // A right click selects the record under the pointer (which the
        // sort has moved since).
        QCOMPARE(list->RecordTextAt(list->SelectedRowIndex()), clicked);
    }
    QTRY_VERIFY(chosen);
    QCOMPARE(list->SortColumn(), 4);
    QCOMPARE(list->SortOrder(), Qt::DescendingOrder);
    QStringList values;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        values << ShownText(list, row, 4);
    QStringList sorted = values;
    // The expected order is descending and ignores case; only the first value is compared with it.
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) > 0;
    });
    QCOMPARE(values.first(), sorted.first());

    // The keys go back to the list once the menu has gone. (Without a
    // window manager nothing gives the window its activation back.)
    QTRY_COMPARE(list->window()->focusWidget(), static_cast<QWidget *>(list));
    // The window is activated again so the application-wide focus returns to the list.
    list->window()->activateWindow();
    QTRY_COMPARE(Focus(), static_cast<QWidget *>(list));

    // And back to the order of the font.
    chosen = false;
    // Record Order sets the sort column back to -1, and the rows must again be the font's own
    // order.
    ChooseInNextPopup(QStringLiteral("Record Order"), &chosen);
    QTest::keyClick(Focus(), Qt::Key_Menu);
    QTRY_VERIFY(chosen);
    QCOMPARE(list->SortColumn(), -1);
    QCOMPARE(ListRows(), ExpectedRows("Single.ttf", 0, true));
}

void tst_Window::sortStaysForAnotherFont()
{
    Window1 *window = Window1::Instance();
    DropFile(FixtureFont(QStringLiteral("Trio.ttc")));
    myListBox *list = window->ListBox1();
    // Sorting by name ID descending puts the highest one, 6, first.
    list->SortByColumn(3, Qt::DescendingOrder);
    QCOMPARE(ShownText(list, 0, 3), QStringLiteral("6"));

    // Choosing another font keeps the sort column and order; the new font's rows come sorted the
    // same way.
    window->PopupMenu1()->setCurrentIndex(1);
    QCOMPARE(list->SortColumn(), 3);
    QCOMPARE(list->SortOrder(), Qt::DescendingOrder);
    QCOMPARE(ShownText(list, 0, 3), QStringLiteral("6"));
    QCOMPARE(ShownText(list, list->LastRowIndex(), 3), QStringLiteral("1"));
    // Each raw value still rides with its own row.
    for (int row = 0; row <= list->LastRowIndex(); ++row) {
        // Only rows not on platform 3 are checked, because there decoding can make the shown value
        // differ from the raw one; elsewhere the two must be equal.
        if (ShownText(list, row, 0) != QLatin1String("3"))
            QCOMPARE(ShownText(list, row, 4, NameListModel::kRawValueRole), ShownText(list, row, 4));
    }
}

void tst_Window::accessibleNames()
{
    Window1 *window = Window1::Instance();
    DropFile(FixtureFont(QStringLiteral("Trio.ttc")));

    QAccessibleInterface *popup = QAccessible::queryAccessibleInterface(window->PopupMenu1());
    QVERIFY(popup);
    QCOMPARE(window->PopupMenu1()->accessibleName(), QStringLiteral("Font"));
    QVERIFY(!popup->text(QAccessible::Description).isEmpty());
    // The label is the popup's buddy, which gives the popup its label relation.
    QCOMPARE(window->Label1()->buddy(), static_cast<QWidget *>(window->PopupMenu1()));
    // Linux screen readers name a combo box by its label and speak its font
    // as the value: the label says both what it chooses and the count.
    const auto labels = popup->relations(QAccessible::Label);
    QVERIFY(std::any_of(labels.cbegin(), labels.cend(), [&](const auto &relation) {
        // The label's accessible name is expected to put what the popup chooses and the count
        // together.
        return relation.first->text(QAccessible::Name) == QStringLiteral("Font: Includes 3 fonts");
    }));
    // The popup's value is the chosen font's name, here the first of Trio.ttc.
    QCOMPARE(popup->text(QAccessible::Value), QStringLiteral("Quorvane Trio A"));

    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(window->ListBox1());
    QVERIFY(list);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Name records"));
    // The row headings are hidden, and a screen reader meets none of them.
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface *child = list->child(i);
        QVERIFY(child);
        QVERIFY(child->role() != QAccessible::RowHeader);
    }
    QAccessibleTableInterface *table = list->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->columnCount(), 5);
    QCOMPARE(table->rowCount(), window->ListBox1()->LastRowIndex() + 1);
    // With five columns and n rows the list has 5n + 5 children: the cells and one more set of
    // five, with no row headings among them.
    QCOMPARE(list->childCount(), (table->rowCount() + 1) * 5);
    // Cells read through the table interface give the same text as the list shows.
    QCOMPARE(table->cellAt(0, 4)->text(QAccessible::Name), window->ListBox1()->CellTextAt(0, 4));
}

void tst_Window::menuMnemonics()
{
    Window1 *window = Window1::Instance();
    QMenuBar *bar = window->menuBar();
    // Alt+F must open the File menu itself, not only the menu bar.
    QTest::keyClick(window, Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QCOMPARE(static_cast<QWidget *>(QApplication::activePopupWidget()), static_cast<QWidget *>(window->FileMenu()->menu()));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    // The first Escape closes the menu, the second leaves the menu bar, so no popup stays open for
    // later tests.
    QTest::keyClick(bar, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

void tst_Window::idCellsSayWhatTheyMean_data()
{
    QTest::addColumn<int>("row"); // of Single.ttf, in record order
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("meaning");

    // The row numbers are record numbers of Single.ttf in record order.
    QTest::newRow("platform 3") << 7 << 0 << NameMeanings::Platform(3);
    QTest::newRow("platform 1") << 3 << 0 << NameMeanings::Platform(1);
    // Encodings and languages are read for their own platform.
    QTest::newRow("encoding 0 of platform 1") << 3 << 1 << NameMeanings::Encoding(1, 0);
    QTest::newRow("encoding 1 of platform 3") << 7 << 1 << NameMeanings::Encoding(3, 1);
    // The encoding cell shows "a", which is read as hexadecimal 0xa.
    QTest::newRow("encoding a, read as hexadecimal") << 20 << 1 << NameMeanings::Encoding(3, 0xa);
    // The language cell 411 is read as 0x411, not as decimal 411.
    QTest::newRow("language 411, hexadecimal") << 18 << 2 << NameMeanings::Language(3, 0x411);
    QTest::newRow("language 0 of platform 1") << 3 << 2 << NameMeanings::Language(1, 0);
    // Name IDs are read as decimal: 19 is name ID 19.
    QTest::newRow("name ID 19, decimal") << 20 << 3 << NameMeanings::NameID(19);
    // The value column has no meaning, so its tooltip and description are empty.
    QTest::newRow("the value has none") << 14 << 4 << QString();
}

void tst_Window::idCellsSayWhatTheyMean()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, meaning);
    Window1 *window = Window1::Instance();
    DropFile(FixtureFont(QStringLiteral("Single.ttf")));
    myListBox *list = window->ListBox1();
    const QModelIndex cell = list->model()->index(row, column);
    // The tooltip and the accessible description carry the same text.
    QCOMPARE(cell.data(Qt::ToolTipRole).toString(), meaning);
    QCOMPARE(cell.data(Qt::AccessibleDescriptionRole).toString(), meaning);
    // The cell still shows what spot wrote.
    QCOMPARE(cell.data().toString(), ExpectedRows("Single.ttf", 0, true).at(row).at(column));
    // Every ID cell checked here must have a meaning; an empty one would pass the comparison above
    // without proving anything.
    if (column < 4)
        QVERIFY(!meaning.isEmpty());
}

void tst_Window::detailsShowTheWholeRecord_data()
{
    QTest::addColumn<int>("row"); // of Single.ttf
    QTest::addColumn<bool>("byDoubleClick");
    QTest::addColumn<QKeySequence>("close");
    QTest::newRow("escaped Windows value, Enter, Escape") << 14 << false << QKeySequence(Qt::Key_Escape);
    // The menu bar's Close acts on the details window while it is in front.
    QTest::newRow("Macintosh value, double click, Ctrl+W") << 6 << true << QKeySequence(Qt::CTRL | Qt::Key_W);
}

void tst_Window::detailsShowTheWholeRecord()
{
    QFETCH(int, row);
    QFETCH(bool, byDoubleClick);
    QFETCH(QKeySequence, close);
    ShowAndFocusList();
    Window1 *window = Window1::Instance();
    myListBox *list = window->ListBox1();
    const QStringList raw = ExpectedRows("Single.ttf", 0, false).at(row);
    const QStringList shown = ExpectedRows("Single.ttf", 0, true).at(row);
    // What the list shows does not matter: the details decode.
    window->CheckBoxDecodeUnicode()->setChecked(false);

    if (byDoubleClick) {
        const QPoint at = list->visualRect(list->model()->index(row, 4)).center();
        // As the window system sends it: a click, then the second press.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    } else {
        list->selectRow(row);
        QTest::keyClick(list, Qt::Key_Return);
    }
    RecordDetails *details = window->Details();
    QVERIFY(details);
    QTRY_VERIFY(details->isVisible());
    // Platform and language are parsed as hexadecimal, the name ID as decimal, matching how the
    // cells are written.
    const int platform = raw.at(0).toInt(nullptr, 16);
    const int language = raw.at(2).toInt(nullptr, 16);
    const int nameID = raw.at(3).toInt();
    // Each ID in both notations: spot's hexadecimal with its decimal, and
    // the decimal name ID with its hexadecimal.
    const auto hex = [](int id) { return QStringLiteral("0x%1 (%2)").arg(QString::number(id, 16)).arg(id); };
    QCOMPARE(details->IDText(0)->text(), hex(platform) + QStringLiteral(" \u2014 ") + NameMeanings::Platform(platform));
    QCOMPARE(details->IDText(2)->text(),
             hex(language) + QStringLiteral(" \u2014 ") + NameMeanings::Language(platform, language));
    QCOMPARE(details->IDText(3)->text(), QStringLiteral("%1 (0x%2) \u2014 ").arg(nameID).arg(QString::number(nameID, 16))
                                             + NameMeanings::NameID(nameID));
    QCOMPARE(details->DecodedValue()->toPlainText(), shown.at(4));
    QCOMPARE(details->RawValue()->toPlainText(), raw.at(4));
    QVERIFY(details->DecodedValue()->isReadOnly());
    // The value shows tabs, spaces and line separators, so invisible characters of a record can be
    // seen.
    const QTextOption::Flags flags = details->DecodedValue()->document()->defaultTextOption().flags();
    QVERIFY(flags.testFlag(QTextOption::ShowTabsAndSpaces));
    QVERIFY(flags.testFlag(QTextOption::ShowLineAndParagraphSeparators));

    // Escape closes it, and so does Ctrl+W; the main window stays.
    QTRY_VERIFY(details->isActiveWindow());
    // Only the first key combination of the row's sequence is sent, to the value field of the
    // active details window.
    QTest::keyClick(details->DecodedValue(), close[0].key(), close[0].keyboardModifiers());
    QTRY_VERIFY(!window->Details());
    QVERIFY(window->isVisible());
    // Decoding is turned back on for the following tests.
    window->CheckBoxDecodeUnicode()->setChecked(true);
}

void tst_Window::findFilters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("decode");
    QTest::addColumn<int>("found");

    // Matching ignores case and looks in every column; "QUORVANE" matches 7 records.
    QTest::newRow("case ignored") << QStringLiteral("QUORVANE") << true << 7;
    // The Windows name and the Mac Roman one.
    QTest::newRow("decoded value, accent in another case") << QStringLiteral("CAF\u00c9") << true << 2;
    // With decoding off the value holds escapes, so the accented text is found nowhere.
    QTest::newRow("raw value while decoding is off") << QStringLiteral("CAF\u00c9") << false << 0;
    QTest::newRow("escapes found as shown, raw") << QStringLiteral("\\00e9") << false << 1;
    QTest::newRow("escapes not found when decoded") << QStringLiteral("\\00e9") << true << 0;
    QTest::newRow("decoded Japanese") << QStringLiteral("\u30af\u30aa\u30fc") << true << 2;
    // "411" matches the two records with that language ID.
    QTest::newRow("an ID column") << QStringLiteral("411") << true << 2;
    QTest::newRow("no match") << QStringLiteral("zzz") << true << 0;
}

void tst_Window::findFilters()
{
    QFETCH(QString, text);
    QFETCH(bool, decode);
    QFETCH(int, found);
    // The text is rebuilt from its own UTF-16 code units, giving a fresh string with the same
    // characters.
    text = QString::fromUtf16(reinterpret_cast<const char16_t *>(text.utf16())); // as typed
    ShowAndFocusList();
    Window1 *window = Window1::Instance();
    window->CheckBoxDecodeUnicode()->setChecked(decode);
    myListBox *list = window->ListBox1();
    // The total is taken before filtering; the count line reports found of total.
    const int total = list->LastRowIndex() + 1;
    const QRect listArea = list->geometry();

    QTest::keyClick(Focus(), Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(Focus(), static_cast<QWidget *>(window->FindField()));
    QVERIFY(window->FindField()->isVisible());
    window->FindField()->setText(text);

    QCOMPARE(list->ShownRowCount(), found);
    QCOMPARE(window->FindCount()->text(), QStringLiteral("%1 of %2 records").arg(found).arg(total));
    // Every row left shown must contain the text in at least one column, compared as the filter
    // does, without case.
    for (int row = 0; row < list->ShownRowCount(); ++row) {
        bool contains = false;
        for (int column = 0; column < 5; ++column)
            contains = contains || list->model()->index(row, column).data().toString().contains(text, Qt::CaseInsensitive);
        QVERIFY(contains);
    }
    // The list makes room for the bar and gets it back.
    QCOMPARE(list->geometry().bottom() + 1, window->FindField()->parentWidget()->geometry().top());

    // Escape hides the bar, clears its text, shows every row again, gives the focus back to the
    // list and restores the list's geometry.
    QTest::keyClick(Focus(), Qt::Key_Escape);
    QVERIFY(!window->FindField()->isVisible());
    QCOMPARE(window->FindField()->text(), QString());
    QCOMPARE(list->ShownRowCount(), total);
    QCOMPARE(Focus(), static_cast<QWidget *>(list));
    QCOMPARE(list->geometry(), listArea);
}

void tst_Window::findByKeyboard()
{
    ShowAndFocusList();
    Window1 *window = Window1::Instance();
    myListBox *list = window->ListBox1();
    QTest::keyClick(Focus(), Qt::Key_F, Qt::ControlModifier);
    // Typed key by key, as a user does; "411" leaves two records, 18 and 19.
    QTest::keyClicks(Focus(), QStringLiteral("411"));
    QCOMPARE(list->ShownRowCount(), 2);

    // Down goes on to the records found and selects the first of them.
    QTest::keyClick(Focus(), Qt::Key_Down);
    QCOMPARE(Focus(), static_cast<QWidget *>(list));
    Keys(QKeySequence(Qt::CTRL | Qt::Key_C));
    const QList<QStringList> decoded = ExpectedRows("Single.ttf", 0, true);
    // The copy is of record 18, the first found, with its cells joined by tabs.
    QCOMPARE(QApplication::clipboard()->text(), decoded.at(18).join(QLatin1Char('\t')));
    Keys(QKeySequence(Qt::Key_Down, Qt::Key_Down));
    QCOMPARE(list->RecordTextAt(list->SelectedRowIndex()), decoded.at(19).join(QLatin1Char('\t')));

    // Sorting sorts what is found; the selection stays on its record.
    list->SortByColumn(3, Qt::DescendingOrder);
    QCOMPARE(list->model()->index(0, 3).data().toString(), QStringLiteral("4"));
    QCOMPARE(list->model()->index(1, 3).data().toString(), QStringLiteral("1"));
    QCOMPARE(list->RecordTextAt(list->SelectedRowIndex()), decoded.at(19).join(QLatin1Char('\t')));

    // A find that hides the selected record leaves nothing to copy.
    QTest::keyClick(window, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(Focus(), QStringLiteral("5"));
    QCOMPARE(list->ShownRowCount(), 0);
    // With its record hidden the selection is cleared, so Copy Name Value is off.
    QCOMPARE(list->SelectedRowIndex(), -1);
    QVERIFY(!window->EditCopyNameValue()->isEnabled());
    QTest::keyClick(Focus(), Qt::Key_Escape);
    // The sort stays across fonts, so record order is restored for the tests that follow.
    list->SortByColumn(-1, Qt::AscendingOrder);
}

// The field's clear button is a bare icon: a screen reader hears what it
// does, and it does it.
void tst_Window::findClearButtonIsNamed()
{
    ShowAndFocusList();
    Window1 *window = Window1::Instance();
    QTest::keyClick(Focus(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(Focus(), QStringLiteral("411"));
    // The clear button is the find field's tool button child.
    auto *clear = window->FindField()->findChild<QToolButton *>();
    QVERIFY(clear);
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(clear);
    QVERIFY(button);
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Clear Find"));
    QAccessibleActionInterface *press = button->actionInterface();
    QVERIFY(press);
    // Pressing through the accessibility interface, as a screen reader would, must clear the text.
    press->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(window->FindField()->text(), QString());
    QTest::keyClick(window->FindField(), Qt::Key_Escape);
}

// F10 opens the first menu, as in the desktop's own applications; Escape
// closes it again.
void tst_Window::f10OpensTheMenus()
{
    ShowAndFocusList();
    Window1 *window = Window1::Instance();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Down selects a record, so the Edit menu has something to copy.
    QTest::keyClick(Focus(), Qt::Key_Down);
    QTest::keyClick(Focus(), Qt::Key_F10);
    QTRY_VERIFY(QApplication::activePopupWidget());
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QStringLiteral("FileMenu"));
    // The items act on the list, which had the keys: its record can be copied.
    QTest::keyClick(menu, Qt::Key_Right);
    QTRY_COMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("EditMenu"));
    QVERIFY(window->EditCopy()->isEnabled());
    // Escape closes the menu and gives the keys back to the list (the
    // window's focus: without a window manager the window may wait for its
    // activation to have it again).
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // The window's focus widget is checked, not the application's, because the window may be
    // waiting to be activated again.
    QTRY_COMPARE(window->focusWidget(), static_cast<QWidget *>(window->ListBox1()));
}

void tst_Window::findKeepsItsTextForAnotherFont()
{
    Window1 *window = Window1::Instance();
    DropFile(FixtureFont(QStringLiteral("Trio.ttc")));
    // The field gets the focus first, so Ctrl+F goes to it and the typed text lands in it.
    window->FindField()->setFocus();
    QTest::keyClick(window->FindField(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(window->FindField(), QStringLiteral("bold"));
    // No record of font 0 matches "bold"; the count says 0 of its 7 records.
    QCOMPARE(window->ListBox1()->ShownRowCount(), 0);
    QCOMPARE(window->FindCount()->text(), QStringLiteral("0 of 7 records"));

    // The find text stays for another font, whose records are filtered at once: 2 of 7 match.
    window->PopupMenu1()->setCurrentIndex(1);
    QCOMPARE(window->FindField()->text(), QStringLiteral("bold"));
    QCOMPARE(window->ListBox1()->ShownRowCount(), 2);
    QCOMPARE(window->FindCount()->text(), QStringLiteral("2 of 7 records"));
    // Escape clears the find, so no filter is left for later tests.
    QTest::keyClick(window->FindField(), Qt::Key_Escape);
}

QTEST_MAIN(tst_Window)
#include "tst_window.moc"

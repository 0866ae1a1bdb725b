#include "common/Messages.h"
#include "extraction/AFDKO.h"
#include "extraction/FontDocument.h"
#include "extraction/NameDumpParser.h"
#include "extraction/NameTable.h"
#include "menus/MainMenuBar.h"
#include "settings/Preferences.h"
#include "viewer/Window1.h"
#include "viewer/myListBox.h"

#include "MessageCollector.h"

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
#include <QMimeData>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace {

QString Fixture(const QString &name)
{
    return QStringLiteral(QUORVANE_FIXTURES "/fonts/") + name;
}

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
    Window1 *window = Window1::Instance();
    QWidget *target = window->ListBox1()->viewport();
    const QPoint at = target->rect().center();
    QMimeData data;
    if (!urls.isEmpty())
        data.setUrls(urls);
    if (!text.isEmpty())
        data.setText(text);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // Qt delivers no drop to a widget that refused the drag.
    if (!enter.isAccepted())
        return;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

// Lets the event loop run until the window's read has ended.
bool WaitForRead()
{
    FontDocument *document = Window1::Instance()->Document();
    if (!document->isReading())
        return true;
    QEventLoop loop;
    QObject::connect(document, &FontDocument::Finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(15000, &loop, &QEventLoop::quit);
    loop.exec();
    return !document->isReading();
}

// A drop, and the read it starts to its end.
void Drop(const QList<QUrl> &urls, const QString &text = {})
{
    SendDrop(urls, text);
    if (!WaitForRead())
        qWarning("the read of a dropped file did not end");
}

void DropFile(const QString &path)
{
    Drop({QUrl::fromLocalFile(path)});
}

// A stand-in for spot that never ends on its own.
QString SleepingSpot(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("spot"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("#!/bin/sh\nexec sleep 30\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

bool ProcessExists(qint64 pid)
{
    return pid > 0 && QFile::exists(QStringLiteral("/proc/%1").arg(pid));
}

QStringList PopupTexts()
{
    QStringList texts;
    const QComboBox *popup = Window1::Instance()->PopupMenu1();
    for (int i = 0; i < popup->count(); ++i)
        texts.append(popup->itemText(i));
    return texts;
}

// The rows the list shows, each as its five cells, and the raw values.
QList<QStringList> ListRows()
{
    const myListBox *list = Window1::Instance()->ListBox1();
    QList<QStringList> rows;
    for (int row = 0; row <= list->LastRowIndex(); ++row) {
        QStringList cells;
        for (int column = 0; column < 5; ++column)
            cells.append(list->CellTextAt(row, column));
        rows.append(cells);
    }
    return rows;
}

// The records of one font of a fixture as spot printed them (the captured
// dump), each as its five cells, raw.
QList<QStringList> RawRows(const QString &fixture, int font)
{
    QFile dump(QStringLiteral(QUORVANE_FIXTURES "/dumps/") + fixture + QStringLiteral(".txt"));
    if (!dump.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(dump.fileName()));
    NameTable table;
    NameDumpParser::Parse(QString::fromUtf8(dump.readAll()), table);
    QList<QStringList> rows;
    const QStringList lines = table.font(font).lines;
    for (const QString &line : lines)
        rows.append(line.split(QLatin1Char('\t')));
    return rows;
}

// The rows whose value reads otherwise with decoding on, and how: the texts
// the fixture generator wrote. Every other row shows what spot printed.
QHash<int, QString> DecodedValues(const QString &fixture)
{
    if (fixture == QLatin1String("Single.ttf")) {
        return {
            {7, QStringLiteral("\u00a9 2026 Quorvane Type, Inc. (http://example.com/), Tokyo, Japan")},
            {14, QStringLiteral("Caf\u00e9 \U0001F600 \u65e5\u672c")},
            // The name's own backslash before four digits reads as an escape.
            {16, QStringLiteral("aA")},
            {18, QStringLiteral("\u30af\u30aa\u30fc\u30f4\u30a7\u30a4\u30f3")},
            {19, QStringLiteral("\u30af\u30aa\u30fc\u30f4\u30a7\u30a4\u30f3 \u30b7\u30f3\u30b0\u30eb")},
            {20, QStringLiteral("\U00020B9F\u5bb6")},
        };
    }
    if (fixture == QLatin1String("Wide.ttf")) // the Unicode platform; 0x13's "\00e9" stays
        return {{0, QStringLiteral("uni \u00e9")}};
    return {};
}

// What the list must show for a font of a fixture.
QList<QStringList> ExpectedRows(const QString &fixture, int font, bool decode)
{
    QList<QStringList> rows = RawRows(fixture, font);
    if (decode && font == 0) {
        const QHash<int, QString> decoded = DecodedValues(fixture);
        for (auto it = decoded.cbegin(); it != decoded.cend(); ++it)
            rows[it.key()][4] = it.value();
    }
    return rows;
}

void ExpectEmpty()
{
    Window1 *window = Window1::Instance();
    QCOMPARE(window->PopupMenu1()->count(), 0);
    QCOMPARE(window->ListBox1()->LastRowIndex(), -1);
    QCOMPARE(window->Label1()->text(), QString());
    QCOMPARE(window->windowTitle(), QStringLiteral("Quorvane"));
    QCOMPARE(window->windowFilePath(), QString());
    QCOMPARE(window->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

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
    void onlyFiveFieldLinesBecomeRows();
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

private:
    MessageCollector mMessages;
};

void tst_Window::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    AFDKO::spot = QStringLiteral(QUORVANE_RESOURCES_DIR "/spot");
    QVERIFY2(QFileInfo(AFDKO::spot).isExecutable(), qPrintable(AFDKO::spot));
    QVERIFY(QFileInfo::exists(Fixture(QStringLiteral("Single.ttf"))));
    QVERIFY(QFileInfo::exists(Fixture(QStringLiteral("Trio.ttc"))));
}

void tst_Window::init()
{
    Preferences::pWindowLTWH.clear();
    Preferences::pIsDecode = true;
    Window1 *window = Window1::Instance();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    window->CheckBoxDecodeUnicode()->setChecked(true);
    window->OpenFile(QString());
}

void tst_Window::cleanup()
{
    QCOMPARE(mMessages.Boxes().size(), 0);
}

void tst_Window::oneInstance()
{
    // Asking again makes no second window: the one on screen is the instance.
    Window1 *window = Window1::Instance();
    Window1::Instance();
    QList<Window1 *> windows;
    const QWidgetList topLevels = QApplication::topLevelWidgets();
    for (QWidget *widget : topLevels) {
        if (auto *found = qobject_cast<Window1 *>(widget))
            windows.append(found);
    }
    QCOMPARE(windows, QList<Window1 *>{window});
    QCOMPARE(window->menuWidget(), static_cast<QWidget *>(MainMenuBar::Instance()));
    QCOMPARE(window->CheckBoxDecodeUnicode()->text(), QStringLiteral("Decode Unicode"));
    ExpectEmpty();
}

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
    window->SetContentSize(650 + grow.width(), 300 + grow.height());
    QTRY_COMPARE(window->centralWidget()->size(), QSize(650, 300) + grow);
    QCOMPARE(window->Width(), 650 + grow.width());
    QCOMPARE(window->Height(), 300 + grow.height());

    const int dx = grow.width();
    const int dy = grow.height();
    QCOMPARE(window->ListBox1()->geometry(), QRect(-1, 50, 652 + dx, 230 + dy));
    QCOMPARE(window->PopupMenu1()->geometry(), QRect(16, 16, 350 + dx, 20));
    QCOMPARE(window->Label1()->geometry(), QRect(378 + dx, 16, 125, 20));
    QCOMPARE(window->CheckBoxDecodeUnicode()->geometry(), QRect(509 + dx, 16, 134, 20));
    window->SetContentSize(650, 300);
}

void tst_Window::neverSmallerThanDesign()
{
    Window1 *window = Window1::Instance();
    window->SetContentSize(100, 100);
    QTRY_COMPARE(window->centralWidget()->size(), QSize(650, 300));
    QCOMPARE(window->ListBox1()->geometry(), QRect(-1, 50, 652, 230));
    QCOMPARE(window->CheckBoxDecodeUnicode()->geometry(), QRect(509, 16, 134, 20));
}

void tst_Window::oneFont()
{
    Window1 *window = Window1::Instance();
    DropFile(Fixture(QStringLiteral("Single.ttf")));

    QCOMPARE(PopupTexts(), QStringList{"Quorvane Single"});
    QCOMPARE(window->PopupMenu1()->count(), 1);
    QCOMPARE(window->PopupMenu1()->currentIndex(), 0);
    QCOMPARE(window->Label1()->text(), QStringLiteral("1 font"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Single.ttf"));
    QCOMPARE(window->windowFilePath(), Fixture(QStringLiteral("Single.ttf")));
    QCOMPARE(window->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());

    const QList<QStringList> rows = ListRows();
    QVERIFY(rows.size() > 3);
    QCOMPARE(rows, ExpectedRows("Single.ttf", 0, true));
    // The raw value travels with every row, whatever column 4 shows.
    const QList<QStringList> raw = ExpectedRows("Single.ttf", 0, false);
    for (int row = 0; row < raw.size(); ++row)
        QCOMPARE(window->ListBox1()->CellTagAt(row, 4), raw.at(row).at(4));
}

void tst_Window::collection()
{
    Window1 *window = Window1::Instance();
    DropFile(Fixture(QStringLiteral("Trio.ttc")));

    QCOMPARE(PopupTexts(), TrioNames());
    QCOMPARE(window->PopupMenu1()->currentIndex(), 0);
    QCOMPARE(window->Label1()->text(), QStringLiteral("Includes 3 fonts"));
    const QLabel *label = window->Label1();
    QVERIFY(label->fontMetrics().horizontalAdvance(QStringLiteral("Includes 10 fonts")) <= label->width());
    QCOMPARE(window->windowTitle(), QStringLiteral("Trio.ttc"));
    QVERIFY(!ListRows().isEmpty());
    QCOMPARE(ListRows(), ExpectedRows("Trio.ttc", 0, true));
}

void tst_Window::choosingAnotherFontReplacesTheRows()
{
    Window1 *window = Window1::Instance();
    DropFile(Fixture(QStringLiteral("Trio.ttc")));
    const QList<QStringList> first = ListRows();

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
    DropFile(Fixture(QStringLiteral("Namesakes.ttc")));

    QCOMPARE(PopupTexts(), (QStringList{"Alpha Regular", "Beta Regular", "Font 3 (no full name)",
                                        "Alpha Regular (font 4)"}));
    QCOMPARE(window->Label1()->text(), QStringLiteral("Includes 4 fonts"));
    for (int font = 0; font < 4; ++font) {
        window->PopupMenu1()->setCurrentIndex(font);
        QCOMPARE(ListRows(), ExpectedRows("Namesakes.ttc", font, true));
    }
    QCOMPARE(window->ListBox1()->CellTextAt(1, 4), QStringLiteral("Second"));
}

// With decoding on, the Unicode platform (0) is decoded like Windows (3); a
// platform of two digits such as 0x13 is neither, and shows as spot wrote it.
void tst_Window::decodingFollowsThePlatformReadWhole()
{
    Window1 *window = Window1::Instance();
    DropFile(Fixture(QStringLiteral("Wide.ttf")));
    QCOMPARE(ListRows(), ExpectedRows("Wide.ttf", 0, true));
    QCOMPARE(window->ListBox1()->CellTextAt(0, 4), QStringLiteral("uni \u00e9"));
    QCOMPARE(window->ListBox1()->CellTextAt(5, 0), QStringLiteral("13"));
    QCOMPARE(window->ListBox1()->CellTextAt(5, 4), QStringLiteral("\\00e9"));
    window->CheckBoxDecodeUnicode()->setChecked(false);
    QCOMPARE(ListRows(), ExpectedRows("Wide.ttf", 0, false));
}

void tst_Window::onlyFiveFieldLinesBecomeRows()
{
    Window1 *window = Window1::Instance();
    window->dicNameTable.removeAll();
    window->dicNameTable.append(QStringLiteral("Lines"), {
        QStringLiteral("3\t1\t409\t4\tCaf\\00e9"),
        QStringLiteral("3\t1\t409\t4"),
        QStringLiteral("3\t1\t409\t4\tx\ty"),
        QString(),
        QStringLiteral("\t\t\t\t"),
        QStringLiteral("1\t0\t0\t4\tCaf\\00e9"),
    });
    window->dicNameTable.append(QStringLiteral("No records"), {});
    window->ShowInWindow(Fixture(QStringLiteral("Single.ttf")));

    const QList<QStringList> expected{
        {QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("409"), QStringLiteral("4"), QStringLiteral("Caf\u00e9")},
        {QString(), QString(), QString(), QString(), QString()},
        {QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("4"), QStringLiteral("Caf\\00e9")},
    };
    QCOMPARE(ListRows(), expected);
    QCOMPARE(window->ListBox1()->CellTagAt(0, 4), QStringLiteral("Caf\\00e9"));
    QCOMPARE(window->Label1()->text(), QStringLiteral("Includes 2 fonts"));

    window->PopupMenu1()->setCurrentIndex(1);
    QCOMPARE(window->ListBox1()->LastRowIndex(), -1);
}

void tst_Window::decodingSwitchesFromTheRawValues()
{
    Window1 *window = Window1::Instance();
    DropFile(Fixture(QStringLiteral("Single.ttf")));
    const QList<QStringList> decoded = ExpectedRows("Single.ttf", 0, true);
    const QList<QStringList> raw = ExpectedRows("Single.ttf", 0, false);
    // The fixture must hold escapes on platform 3, or this proves nothing.
    QVERIFY(decoded != raw);

    QCOMPARE(ListRows(), decoded);
    window->CheckBoxDecodeUnicode()->setChecked(false);
    QCOMPARE(Preferences::pIsDecode, false);
    QCOMPARE(ListRows(), raw);
    window->CheckBoxDecodeUnicode()->setChecked(true);
    QCOMPARE(Preferences::pIsDecode, true);
    QCOMPARE(ListRows(), decoded);
}

void tst_Window::decodingWithNothingShown()
{
    Window1 *window = Window1::Instance();
    window->CheckBoxDecodeUnicode()->setChecked(false);
    QCOMPARE(Preferences::pIsDecode, false);
    ExpectEmpty();
}

void tst_Window::copyPutsTheShownValueOnTheClipboard()
{
    Window1 *window = Window1::Instance();
    DropFile(Fixture(QStringLiteral("Single.ttf")));
    const QList<QStringList> decoded = ExpectedRows("Single.ttf", 0, true);
    const QList<QStringList> raw = ExpectedRows("Single.ttf", 0, false);
    int escaped = -1;
    for (int row = 0; row < raw.size() && escaped < 0; ++row) {
        if (decoded.at(row).at(4) != raw.at(row).at(4))
            escaped = row;
    }
    QVERIFY(escaped >= 0);

    myListBox *list = window->ListBox1();
    list->selectRow(escaped);
    QCOMPARE(list->SelectedRowIndex(), escaped);
    QVERIFY(window->EditCopyNameValue()->isEnabled());

    window->EditCopyNameValue()->trigger();
    QCOMPARE(QApplication::clipboard()->text(), decoded.at(escaped).at(4));

    window->CheckBoxDecodeUnicode()->setChecked(false);
    window->EditCopyNameValue()->trigger();
    QCOMPARE(QApplication::clipboard()->text(), raw.at(escaped).at(4));
}

void tst_Window::copyItemFollowsTheSelection()
{
    Window1 *window = Window1::Instance();
    QAction *copy = window->EditCopyNameValue();
    DropFile(Fixture(QStringLiteral("Single.ttf")));
    QVERIFY(!copy->isEnabled());

    window->ListBox1()->selectRow(1);
    QVERIFY(copy->isEnabled());
    window->ListBox1()->clearSelection();
    QVERIFY(!copy->isEnabled());

    // Reached anyway, as a stale shortcut would: nothing happens.
    QApplication::clipboard()->setText(QStringLiteral("untouched"));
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
    QTest::newRow("directory") << QStringLiteral("directory");
    QTest::newRow("vanished file") << QStringLiteral("vanished");
    QTest::newRow("no file in the drag") << QStringLiteral("web");
    QTest::newRow("a link first, then a file") << QStringLiteral("web then file");
}

void tst_Window::dropsThatShowNothing()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    DropFile(Fixture(QStringLiteral("Trio.ttc")));
    QCOMPARE(Window1::Instance()->PopupMenu1()->count(), 3);

    if (kind == QLatin1String("web")) {
        Drop({QUrl(QStringLiteral("https://example.org/font.ttf"))}, QStringLiteral("font.ttf"));
    } else if (kind == QLatin1String("web then file")) {
        Drop({QUrl(QStringLiteral("https://example.org/font.ttf")),
              QUrl::fromLocalFile(Fixture(QStringLiteral("Single.ttf")))});
    } else {
        QString path = dir.filePath(QStringLiteral("file.ttf"));
        if (kind == QLatin1String("text")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a font\n");
        } else if (kind == QLatin1String("truncated")) {
            QFile font(Fixture(QStringLiteral("Single.ttf")));
            QVERIFY(font.open(QIODevice::ReadOnly));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(font.read(40));
        } else if (kind == QLatin1String("directory")) {
            path = dir.path();
        }
        DropFile(path);
    }
    ExpectEmpty();
}

void tst_Window::secondDropReplacesTheFirst()
{
    Window1 *window = Window1::Instance();
    DropFile(Fixture(QStringLiteral("Trio.ttc")));
    Drop({QUrl::fromLocalFile(Fixture(QStringLiteral("Single.ttf"))),
          QUrl::fromLocalFile(Fixture(QStringLiteral("Trio.ttc")))});

    QCOMPARE(window->PopupMenu1()->count(), 1);
    QCOMPARE(window->dicNameTable.count(), 1);
    QCOMPARE(window->Label1()->text(), QStringLiteral("1 font"));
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
    const QString path = dir.filePath(name);
    QVERIFY(QFile::copy(Fixture(QStringLiteral("Single.ttf")), path));

    Window1 *window = Window1::Instance();
    DropFile(path);
    QCOMPARE(window->Label1()->text(), QStringLiteral("1 font"));
    QCOMPARE(window->windowHandle()->title(), name);
}

void tst_Window::openFileDoesWhatADropDoes()
{
    Window1 *window = Window1::Instance();
    const QString relative = QDir::current().relativeFilePath(Fixture(QStringLiteral("Trio.ttc")));
    window->OpenFile(relative);
    QVERIFY(WaitForRead());
    QCOMPARE(window->Label1()->text(), QStringLiteral("Includes 3 fonts"));
    QCOMPARE(window->windowFilePath(), Fixture(QStringLiteral("Trio.ttc")));
    window->OpenFile(QString());
    ExpectEmpty();
}

// The drop handler returns before spot has read anything: the window is
// empty at once and keeps handling events while spot works.
void tst_Window::dropEmptiesAtOnceAndReadsAside()
{
    Window1 *window = Window1::Instance();
    DropFile(Fixture(QStringLiteral("Trio.ttc")));
    QCOMPARE(window->PopupMenu1()->count(), 3);

    SendDrop({QUrl::fromLocalFile(Fixture(QStringLiteral("Single.ttf")))});
    ExpectEmpty();
    QVERIFY(window->Document()->isReading());
    QVERIFY(WaitForRead());
    QCOMPARE(PopupTexts(), QStringList{"Quorvane Single"});
    QCOMPARE(ListRows(), ExpectedRows("Single.ttf", 0, true));
}

void tst_Window::busyCursorOnlyForALongRead()
{
    QTemporaryDir dir;
    Window1 *window = Window1::Instance();
    DropFile(Fixture(QStringLiteral("Single.ttf")));
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);

    window->Document()->setSpotPath(SleepingSpot(dir));
    SendDrop({QUrl::fromLocalFile(Fixture(QStringLiteral("Trio.ttc")))});
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
    QTRY_COMPARE_WITH_TIMEOUT(window->cursor().shape(), Qt::BusyCursor, 2000);
    // A drop without a file ends the read, and the busy cursor with it.
    Drop({QUrl(QStringLiteral("https://example.org/font.ttf"))});
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
    window->Document()->setSpotPath(QString());
}

void tst_Window::newDropEndsTheReadInProgress()
{
    QTemporaryDir dir;
    Window1 *window = Window1::Instance();
    window->Document()->setSpotPath(SleepingSpot(dir));
    SendDrop({QUrl::fromLocalFile(Fixture(QStringLiteral("Trio.ttc")))});
    QTRY_VERIFY(window->Document()->spotProcessId() > 0);
    const qint64 pid = window->Document()->spotProcessId();

    window->Document()->setSpotPath(QString());
    DropFile(Fixture(QStringLiteral("Single.ttf")));
    QVERIFY(!ProcessExists(pid));
    QCOMPARE(PopupTexts(), QStringList{"Quorvane Single"});
    QCOMPARE(window->windowTitle(), QStringLiteral("Single.ttf"));
}

void tst_Window::closingEndsTheReadInProgress()
{
    QTemporaryDir dir;
    Window1 *window = Window1::Instance();
    window->Document()->setSpotPath(SleepingSpot(dir));
    SendDrop({QUrl::fromLocalFile(Fixture(QStringLiteral("Trio.ttc")))});
    QTRY_VERIFY(window->Document()->spotProcessId() > 0);
    const qint64 pid = window->Document()->spotProcessId();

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

    const QPoint designPosition = QPoint(-1, -1); // wherever the window stood
    QTest::newRow("nothing stored") << QList<qint64>{} << designPosition << QSize(650, 300);
    QTest::newRow("one entry") << QList<qint64>{40} << designPosition << QSize(650, 300);
    QTest::newRow("position only") << QList<qint64>{40, 70} << QPoint(40, 70) << QSize(650, 300);
    QTest::newRow("three entries") << QList<qint64>{40, 70, 700} << QPoint(40, 70) << QSize(650, 300);
    QTest::newRow("defaults") << QList<qint64>{10, 60, 630, 300} << QPoint(10, 60) << QSize(650, 300);
    QTest::newRow("four entries") << QList<qint64>{20, 30, 700, 400} << QPoint(20, 30) << QSize(700, 400);
    QTest::newRow("five entries") << QList<qint64>{20, 30, 700, 400, 9} << QPoint(20, 30) << QSize(650, 300);
    QTest::newRow("absurd values") << QList<qint64>{Q_INT64_C(1) << 40, -(Q_INT64_C(1) << 40), -5, Q_INT64_C(1) << 40}
                                   << QPoint(-2, -2) << QSize(-1, -1);
}

void tst_Window::openingRestoresTheRectangle()
{
    QFETCH(QList<qint64>, stored);
    QFETCH(QPoint, position);
    QFETCH(QSize, content);

    delete Window1::Instance();
    Preferences::pWindowLTWH = stored;
    Preferences::pIsDecode = false;
    Window1 *window = Window1::Instance();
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
    QTest::newRow("empty") << QList<qint64>{};
    QTest::newRow("three entries") << QList<qint64>{1, 2, 3};
    QTest::newRow("six entries") << QList<qint64>{1, 2, 3, 4, 5, 6};
}

void tst_Window::closingStoresTheRectangle()
{
    QFETCH(QList<qint64>, before);
    Window1 *window = Window1::Instance();
    window->setGeometry(QRect(QPoint(25, 35), window->size()));
    window->SetContentSize(720, 410);
    QTRY_COMPARE(window->centralWidget()->size(), QSize(720, 410));
    Preferences::pWindowLTWH = before;
    const QRect frame = window->frameGeometry();
    QVERIFY(frame != window->geometry()); // or the two positions are not told apart

    QVERIFY(window->close());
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
    window->move(-400, -300);
    QCOMPARE(window->pos(), QPoint(-400, -300));
    if (fromMinimized) {
        window->setWindowState(Qt::WindowMinimized);
        window->setWindowState(Qt::WindowNoState);
    } else {
        window->WindowAdjustPosition()->trigger();
    }
    QVERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
}

void tst_Window::manyDropsInARow()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile single(Fixture(QStringLiteral("Single.ttf")));
    QVERIFY(single.open(QIODevice::ReadOnly));
    const QByteArray font = single.readAll();
    const QString truncated = dir.filePath(QStringLiteral("truncated.ttf"));
    const QString text = dir.filePath(QStringLiteral("notes.txt"));
    {
        QFile file(truncated);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(font.left(font.size() / 2));
        QFile notes(text);
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("### [name]\n[1]={ 3, 1, 409, 4, 2,0} [0]=<x>\n");
    }
    const QStringList goodFiles{Fixture(QStringLiteral("Single.ttf")), Fixture(QStringLiteral("Trio.ttc"))};

    Window1 *window = Window1::Instance();
    qint64 after20 = 0;
    for (int i = 1; i <= 200; ++i) {
        QString path;
        bool good = false;
        switch (i % 6) {
        case 0: path = goodFiles.at(0); good = true; break;
        case 1: path = goodFiles.at(1); good = true; break;
        case 2: path = truncated; break;
        case 3: path = text; break;
        case 4: path = dir.path(); break;
        default: path = dir.filePath(QStringLiteral("vanished-%1.ttf").arg(i)); break;
        }
        DropFile(path);
        if (good) {
            QCOMPARE(window->windowTitle(), QFileInfo(path).fileName());
            QVERIFY(window->ListBox1()->LastRowIndex() >= 0);
        } else if (window->PopupMenu1()->count() == 0) {
            ExpectEmpty();
        } else {
            // A file spot reads in part shows what it could read of it.
            QCOMPARE(window->windowTitle(), QFileInfo(path).fileName());
        }
        if (i == 20)
            after20 = ResidentKiB();
    }
    const qint64 after200 = ResidentKiB();
    qInfo("resident size after the 20th drop: %lld KiB, after the 200th: %lld KiB", after20, after200);
    QVERIFY(after20 > 0);
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer holds freed memory back on purpose; sizes say nothing.
    return;
#endif
    QVERIFY2(after200 <= after20 + after20 / 20, "memory grows with every drop");
}

QTEST_MAIN(tst_Window)
#include "tst_window.moc"

// SPDX-License-Identifier: Apache-2.0
// The window and the file on disk: a shown file read again when a build
// writes it over or renames a new one over it, and what a file that goes
// away leaves; several files dropped at once, and folders dropped.

#include "extraction/AFDKO.h"
#include "extraction/FileChangeWatcher.h"
#include "settings/Preferences.h"
#include "viewer/CountLine.h"
#include "viewer/RecordDetails.h"
#include "viewer/Window1.h"
#include "viewer/myListBox.h"

#include "FixtureFonts.h"
#include "WindowDrops.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include <sys/stat.h>

namespace {

// The four IDs of the selected record; empty with none selected.
QStringList SelectedIDs()
{
    const myListBox *list = Window1::Instance()->ListBox1();
    const int row = list->SelectedRowIndex();
    QStringList ids;
    for (int column = 0; row >= 0 && column < 4; ++column)
        ids.append(list->CellTextAt(row, column));
    return ids;
}

// Selects the record with these IDs, as a click on it would.
bool SelectIDs(const QStringList &ids)
{
    myListBox *list = Window1::Instance()->ListBox1();
    for (int row = 0; row <= list->LastRowIndex(); ++row) {
        QStringList cells;
        for (int column = 0; column < 4; ++column)
            cells.append(list->CellTextAt(row, column));
        if (cells == ids)
            return list->SelectRecordAt(row);
    }
    return false;
}

bool CopyOver(const QString &fixture, const QString &path)
{
    QFile source(FixtureFont(fixture));
    QFile target(path);
    // Written in place: the file keeps its inode, as a tool that truncates
    // and writes leaves it.
    return source.open(QIODevice::ReadOnly) && target.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && target.write(source.readAll()) == source.size();
}

// As build tools replace a file: written beside it, then renamed over it.
bool RenameOver(const QString &fixture, const QString &path)
{
    const QString temporary = path + QStringLiteral(".part");
    return QFile::copy(FixtureFont(fixture), temporary)
           && std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) == 0;
}

// A copy of Trio.ttc at the path, as a build has just written it, shown in
// the window.
bool ShowCopyOfTrio(const QString &path)
{
    QFile::remove(path);
    return QFile::copy(FixtureFont(QStringLiteral("Trio.ttc")), path) && DropOnWindow({path})
           && Window1::Instance()->PopupMenu1()->count() == 3;
}

} // namespace

class tst_WindowReload : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();

    void changedFileIsReadAgain_data();
    void changedFileIsReadAgain();
    void vanishedFileKeepsItsRecords();
    void unreadableRebuildSaysWhyUntilTheNext_data();
    void unreadableRebuildSaysWhyUntilTheNext();
    void watcherTakesABurstAsOneChange();

    void severalDroppedFilesOpenTheFirst_data();
    void severalDroppedFilesOpenTheFirst();
    void foldersAloneAreRefused();

private:
    QTemporaryDir mDir;
};

void tst_WindowReload::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    AFDKO::spot = QStringLiteral(QUORVANE_RESOURCES_DIR "/spot");
    QVERIFY2(QFileInfo(AFDKO::spot).isExecutable(), qPrintable(AFDKO::spot));
    QVERIFY(mDir.isValid());
}

void tst_WindowReload::init()
{
    Preferences::pWindowLTWH.clear();
    Preferences::pIsDecode = true;
    Window1 *window = Window1::Instance();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->OpenFile(QString());
    window->FindField()->clear();
    window->ListBox1()->SortByColumn(-1, Qt::AscendingOrder);
}

void tst_WindowReload::changedFileIsReadAgain_data()
{
    QTest::addColumn<bool>("renamed");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<int>("fonts");
    QTest::addColumn<int>("font");

    // The second font of a collection stays chosen.
    QTest::newRow("written over in place") << false << QStringLiteral("Twins.ttc") << 3 << 1;
    QTest::newRow("renamed over") << true << QStringLiteral("Twins.ttc") << 3 << 1;
    // A collection rebuilt as a single font: its one font is shown.
    QTest::newRow("renamed over, fewer fonts") << true << QStringLiteral("Single.ttf") << 1 << 0;
}

void tst_WindowReload::changedFileIsReadAgain()
{
    QFETCH(bool, renamed);
    QFETCH(QString, replacement);
    QFETCH(int, fonts);
    QFETCH(int, font);
    Window1 *window = Window1::Instance();
    const QString path = mDir.filePath(QStringLiteral("Build.ttc"));
    QVERIFY(ShowCopyOfTrio(path));

    // What the user chose before the rebuild: the second font, an order, a
    // find text and a record, with its details open.
    window->PopupMenu1()->setCurrentIndex(1);
    window->ListBox1()->SortByColumn(3, Qt::DescendingOrder);
    window->FindField()->setText(QStringLiteral("Quorvane"));
    const QStringList ids{QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("409"), QStringLiteral("4")};
    QVERIFY(SelectIDs(ids));
    window->ListBox1()->setFocus();
    QTest::keyClick(window->ListBox1(), Qt::Key_Return);
    QTRY_VERIFY(window->Details() && window->Details()->isVisible());

    QVERIFY(renamed ? RenameOver(replacement, path) : CopyOver(replacement, path));
    QTRY_COMPARE_WITH_TIMEOUT(window->Count()->CurrentNotice(), Window1::kReloaded(), 15000);

    QCOMPARE(window->PopupMenu1()->count(), fonts);
    QCOMPARE(window->PopupMenu1()->currentIndex(), font);
    QCOMPARE(window->windowTitle(), QStringLiteral("Build.ttc"));
    QCOMPARE(window->ListBox1()->SortColumn(), 3);
    QCOMPARE(window->ListBox1()->SortOrder(), Qt::DescendingOrder);
    QCOMPARE(window->FindField()->text(), QStringLiteral("Quorvane"));
    QCOMPARE(window->ListBox1()->FindText(), QStringLiteral("Quorvane"));
    QCOMPARE(SelectedIDs(), ids);
    // The details follow the record into the new file.
    QVERIFY(window->Details() && window->Details()->isVisible());
    const QString chosen = window->PopupMenu1()->currentText();
    QCOMPARE(window->Details()->windowTitle(), RecordDetails::Title(QStringLiteral("4"), chosen));
    QCOMPARE(window->Details()->DecodedValue()->toPlainText(), chosen);
    window->Details()->close();

    // Read again, not only said: the new file's records are listed.
    QVERIFY(!window->PopupMenu1()->itemText(0).contains(QLatin1String("Trio")));
    // The count comes back once the notice has had its time.
    QTRY_COMPARE_WITH_TIMEOUT(window->Label1()->text(), window->Count()->Count(), 15000);
}

void tst_WindowReload::vanishedFileKeepsItsRecords()
{
    Window1 *window = Window1::Instance();
    const QString path = mDir.filePath(QStringLiteral("Leaving.ttc"));
    QVERIFY(ShowCopyOfTrio(path));
    const int rows = window->ListBox1()->LastRowIndex();
    QVERIFY(rows > 0);

    QVERIFY(QFile::remove(path));
    QTRY_COMPARE_WITH_TIMEOUT(window->Count()->CurrentNotice(), Window1::kGone(), 15000);
    QCOMPARE(window->ListBox1()->LastRowIndex(), rows);
    QCOMPARE(window->PopupMenu1()->count(), 3);
    QCOMPARE(window->Label1()->toolTip(), Window1::kGoneDetails(path));
    QVERIFY(window->Label1()->toolTip().contains(QDir::toNativeSeparators(mDir.path())));

    // Back again, as a build that deleted first and then wrote it does.
    QVERIFY(QFile::copy(FixtureFont(QStringLiteral("Single.ttf")), path));
    QTRY_COMPARE_WITH_TIMEOUT(window->Count()->CurrentNotice(), Window1::kReloaded(), 15000);
    QCOMPARE(window->PopupMenu1()->count(), 1);
}

void tst_WindowReload::unreadableRebuildSaysWhyUntilTheNext_data()
{
    QTest::addColumn<QString>("kind");
    // Read while the tool was still writing it.
    QTest::newRow("cut short") << QStringLiteral("truncated");
    // spot would wait for a writer: refused at once instead.
    QTest::newRow("a FIFO renamed over it") << QStringLiteral("fifo");
}

void tst_WindowReload::unreadableRebuildSaysWhyUntilTheNext()
{
    QFETCH(QString, kind);
    Window1 *window = Window1::Instance();
    const QString path = mDir.filePath(QStringLiteral("Rebuilt.ttc"));
    QVERIFY(ShowCopyOfTrio(path));

    if (kind == QLatin1String("truncated")) {
        QVERIFY(WriteTruncatedFont(QStringLiteral("Trio.ttc"), path, 40));
    } else {
        const QString fifo = mDir.filePath(QStringLiteral("pipe"));
        QFile::remove(fifo);
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        QVERIFY(std::rename(QFile::encodeName(fifo).constData(), QFile::encodeName(path).constData()) == 0);
    }
    // What the file is now, said as any read says it; nothing of the old
    // records is left to pass for the new file's.
    QTRY_VERIFY_WITH_TIMEOUT(window->ListHint()->isVisible()
                                 && window->ListHint()->text().startsWith(
                                     Window1::kCannotRead(QStringLiteral("Rebuilt.ttc"), QString())),
                             15000);
    QCOMPARE(window->PopupMenu1()->count(), 0);
    QCOMPARE(window->ListBox1()->LastRowIndex(), -1);

    // The next build writes it whole, and it is shown again.
    QFile::remove(path);
    QVERIFY(QFile::copy(FixtureFont(QStringLiteral("Trio.ttc")), path));
    QTRY_COMPARE_WITH_TIMEOUT(window->PopupMenu1()->count(), 3, 15000);
    QCOMPARE(window->Count()->CurrentNotice(), Window1::kReloaded());
    QVERIFY(!window->ListHint()->isVisible());
}

// Many writes in a row, as a tool writing a large font in pieces, are read
// once, after the last.
void tst_WindowReload::watcherTakesABurstAsOneChange()
{
    const QString path = mDir.filePath(QStringLiteral("Burst.ttf"));
    QVERIFY(CopyOver(QStringLiteral("Single.ttf"), path));
    FileChangeWatcher watcher;
    int changes = 0;
    connect(&watcher, &FileChangeWatcher::Changed, this, [&] { ++changes; });
    watcher.Watch(path);
    // An unrelated file in the same folder is no change of this one.
    QFile other(mDir.filePath(QStringLiteral("log.txt")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("building\n");
    other.close();
    for (int i = 0; i < 5; ++i) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        file.write("x");
    }
    QTRY_COMPARE_WITH_TIMEOUT(changes, 1, 15000);
    // Nothing more comes of it.
    QTest::qWait(2 * FileChangeWatcher::kQuietMs);
    QCOMPARE(changes, 1);
}

void tst_WindowReload::severalDroppedFilesOpenTheFirst_data()
{
    QTest::addColumn<QStringList>("dropped");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("notOpened");

    const QString wide = FixtureFont(QStringLiteral("Wide.ttf"));
    const QString trio = FixtureFont(QStringLiteral("Trio.ttc"));
    const QString single = FixtureFont(QStringLiteral("Single.ttf"));
    const QString folder = QStringLiteral(QUORVANE_FIXTURES "/fonts");
    QTest::newRow("two fonts") << QStringList{wide, trio} << "Wide.ttf" << QStringList{"Trio.ttc"};
    QTest::newRow("three fonts") << QStringList{trio, single, wide} << "Trio.ttc"
                                 << QStringList{"Single.ttf", "Wide.ttf"};
    // A folder is passed over for the first font after it, and is named
    // among those not opened.
    QTest::newRow("a folder, then a font") << QStringList{folder, trio} << "Trio.ttc" << QStringList{"fonts"};
    // Named alone on the command line, a folder says why it shows nothing.
    QTest::newRow("a folder alone") << QStringList{folder} << "Quorvane" << QStringList{};
}

void tst_WindowReload::severalDroppedFilesOpenTheFirst()
{
    QFETCH(QStringList, dropped);
    QFETCH(QString, title);
    QFETCH(QStringList, notOpened);
    Window1 *window = Window1::Instance();
    window->OpenFiles(dropped);
    QVERIFY(WaitForWindowRead());

    QCOMPARE(window->windowTitle(), title);
    if (notOpened.isEmpty()) {
        QCOMPARE(window->Count()->CurrentNotice(), QString());
        QCOMPARE(window->ListHint()->text(),
                 Window1::kCannotRead(QStringLiteral("fonts"), qt_error_string(EISDIR)));
        return;
    }
    QCOMPARE(window->Count()->CurrentNotice(), Window1::kNotOpened(int(notOpened.size())));
    QCOMPARE(window->Label1()->toolTip(), Window1::kNotOpenedDetails(notOpened));
    // Told to a screen reader with the popup's label, too.
    QCOMPARE(window->Label1()->accessibleDescription(), Window1::kNotOpenedDetails(notOpened));
    // The count is there behind the notice.
    QVERIFY(!window->Count()->Count().isEmpty());
}

void tst_WindowReload::foldersAloneAreRefused()
{
    Window1 *window = Window1::Instance();
    QVERIFY(DropOnWindow({FixtureFont(QStringLiteral("Trio.ttc"))}));
    QCOMPARE(window->PopupMenu1()->count(), 3);

    // The drag of a folder is not taken: the shown font stays as it was.
    QVERIFY(!DropOnWindow({QStringLiteral(QUORVANE_FIXTURES "/fonts"), mDir.path()}));
    QCOMPARE(window->PopupMenu1()->count(), 3);
    QCOMPARE(window->windowTitle(), QStringLiteral("Trio.ttc"));
    QCOMPARE(window->ListHint()->isVisible(), false);
}

QTEST_MAIN(tst_WindowReload)
#include "tst_windowreload.moc"

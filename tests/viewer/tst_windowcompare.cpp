// SPDX-License-Identifier: Apache-2.0
// File > Compare With… end to end: real files, the real spot, the real
// dialog typed into, the comparison read through the list's model.

#include "extraction/AFDKO.h"
#include "extraction/FontDocument.h"
#include "settings/Preferences.h"
#include "viewer/ComparisonBar.h"
#include "viewer/Window1.h"
#include "viewer/myListBox.h"

#include "ComparisonCases.h"
#include "FixtureFonts.h"
#include "MessageCollector.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Succeeds only if the file opens, every byte is written and the flush works; a short write gives
// false, so the caller's QVERIFY stops the test there.
bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// True only when neither the shown document nor the older one is still reading. Tests poll it with
// QTRY_VERIFY because reading goes on after OpenFile and CompareWith return.
bool Idle()
{
    Window1 *window = Window1::Instance();
    return !window->Document()->isReading() && !window->OlderDocument()->isReading();
}

// The rows the list shows, as the shared table writes changes: the font's
// index, the change's word, the IDs in decimal, before and after.
QStringList ShownChanges(int font)
{
    // Reads the model, not the view, so rows hidden by "Changes only" are already absent. Column 0
    // is taken by its accessible text, the word without its mark; columns 1 to 4 come from role
    // UserRole + 20 as integers, so a language shown as 409 becomes 1033 here.
    const QAbstractItemModel *model = Window1::Instance()->ListBox1()->model();
    QStringList lines;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells{QString::number(font), model->index(row, 0).data(Qt::AccessibleTextRole).toString()};
        for (int column = 1; column <= 4; ++column)
            cells << QString::number(model->index(row, column).data(Qt::UserRole + 20).toInt());
        cells << model->index(row, 5).data().toString() << model->index(row, 6).data().toString();
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines;
}

// Returns the first visible QFileDialog child of the window, or null while none is shown, so
// callers can poll it until the dialog appears.
QFileDialog *CompareDialog()
{
    const QList<QFileDialog *> dialogs = Window1::Instance()->findChildren<QFileDialog *>();
    for (QFileDialog *dialog : dialogs) {
        if (dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

} // namespace

class tst_WindowCompare : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cases_data();
    void cases();
    void byKeys();
    void unreadableOlderFileSaysWhy();
    void openingAnotherFileEndsIt();
    void rewrittenNewerFileIsComparedAgain();

private:
    void Show(const QString &newer, const QString &older);

    // Tests check that its Boxes() stays empty, so an error shown as a message box instead of in
    // the comparison bar fails them.
    MessageCollector mMessages;
    // One folder for the whole class: rows of cases reuse old.ttf and new.ttf, each overwriting
    // the last row's files.
    QTemporaryDir mDir;
};

void tst_WindowCompare::initTestCase()
{
    // Qt's own dialog instead of the platform's, so byKeys can find its "fileNameEdit" line edit
    // and type into it.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // Keeps the application running when a window or dialog closes during the run.
    QApplication::setQuitOnLastWindowClosed(false);
    AFDKO::spot = QStringLiteral(QUORVANE_RESOURCES_DIR "/spot");
    QVERIFY(mDir.isValid());
}

void tst_WindowCompare::init()
{
    // The window is one instance kept across tests, so each test resets it: saved geometry
    // cleared, an empty-path OpenFile, decoding on and "Changes only" checked.
    Preferences::pWindowLTWH.clear();
    Preferences::pIsDecode = true;
    Window1 *window = Window1::Instance();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    window->OpenFile(QString());
    window->CheckBoxDecodeUnicode()->setChecked(true);
    window->Comparison()->ChangesOnly()->setChecked(true);
}

// Waits for both reads to end before and after CompareWith. The newer file must have filled the
// popup with at least one font before the comparison is asked for, and Comparing() must be true at
// the end.
void tst_WindowCompare::Show(const QString &newer, const QString &older)
{
    Window1 *window = Window1::Instance();
    window->OpenFile(newer);
    QTRY_VERIFY(Idle());
    QVERIFY(window->PopupMenu1()->count() > 0);
    window->CompareWith(older);
    QTRY_VERIFY(Idle());
    QVERIFY(window->Comparing());
}

void tst_WindowCompare::cases_data()
{
    AddComparisonCaseRows();
}

// Each font of the popup against the older file's font at its place, with
// the checkbox's decoding.
void tst_WindowCompare::cases()
{
    QFETCH(ComparisonCase, pair);
    const QString older = mDir.filePath(QStringLiteral("old.ttf"));
    const QString newer = mDir.filePath(QStringLiteral("new.ttf"));
    QVERIFY(WriteFile(older, ComparisonCase::File(pair.before)));
    QVERIFY(WriteFile(newer, ComparisonCase::File(pair.after)));
    Window1 *window = Window1::Instance();
    // Set before Show so the comparison is built with this row's decoding.
    window->CheckBoxDecodeUnicode()->setChecked(pair.decode);
    Show(newer, older);
    QCOMPARE(window->windowTitle(), QStringLiteral("new.ttf ↔ old.ttf"));

    QStringList shown;
    int changes = 0;
    // Steps through every font of the popup; choosing an index makes the list show that font's
    // changes. All fonts' rows are joined in popup order and must equal pair.changes. The count
    // label follows the same rows: 0 rows give "No changes", 1 gives "1 change", 3 give "3
    // changes".
    for (int font = 0; font < window->PopupMenu1()->count(); ++font) {
        window->PopupMenu1()->setCurrentIndex(font);
        const QStringList rows = ShownChanges(font);
        shown << rows;
        changes += int(rows.size());
        if (font == window->PopupMenu1()->currentIndex())
            QCOMPARE(window->Comparison()->Count()->text(),
                     rows.isEmpty() ? QStringLiteral("No changes")
                     : rows.size() == 1 ? QStringLiteral("1 change")
                                        : QStringLiteral("%1 changes").arg(rows.size()));
    }
    QCOMPARE(shown, pair.changes);
}

void tst_WindowCompare::byKeys()
{
    // Only record 4's value differs between the files, "Version 1.000" before and "Version 1.001"
    // after, so exactly one change row is expected.
    QList<FontMaker::Record> renamed = FontMaker::WellMade();
    renamed[4].value = QStringLiteral("Version 1.001");
    const QString older = mDir.filePath(QStringLiteral("Keys-old.ttf"));
    const QString newer = mDir.filePath(QStringLiteral("Keys-new.ttf"));
    QVERIFY(WriteFile(older, FontMaker::Font(FontMaker::WellMade())));
    QVERIFY(WriteFile(newer, FontMaker::Font(renamed)));
    Window1 *window = Window1::Instance();
    window->OpenFile(newer);
    QTRY_VERIFY(Idle());
    // Waits for the Compare action to be enabled before pressing its shortcut.
    QTRY_VERIFY(window->FileCompare()->isEnabled());

    // The same dialog as File > Open, in the folder last opened from.
    Preferences::pOpenFolder = mDir.path();
    // Ctrl+Shift+O opens Compare With… in pOpenFolder, set just above. The folders are compared as
    // canonical paths, so a link in the temporary path cannot make the same folder look different.
    QTest::keyClick(window, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    QFileDialog *dialog = nullptr;
    // The dialog can appear after the key is handled, hence the polling.
    QTRY_VERIFY((dialog = CompareDialog()) != nullptr);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Compare With…"));
    QCOMPARE(QDir(dialog->directory()).canonicalPath(), QDir(mDir.path()).canonicalPath());
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(edit);
    edit->setFocus();
    edit->clear();
    // A bare name is resolved against the dialog's folder, mDir.
    QTest::keyClicks(edit, QStringLiteral("Keys-old.ttf"));
    QTest::keyClick(edit, Qt::Key_Return);
    QTRY_VERIFY(window->Comparing());
    QTRY_VERIFY(Idle());

    myListBox *list = window->ListBox1();
    const QAbstractItemModel *model = list->model();
    // A comparison has 7 columns where a plain list has 5, as checked again after File > Close.
    QCOMPARE(model->columnCount(), 7);
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Change"));
    QCOMPARE(model->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Before"));
    QCOMPARE(model->headerData(6, Qt::Horizontal).toString(), QStringLiteral("After"));
    QCOMPARE(model->rowCount(), 1);
    // Told by word and mark; a screen reader hears the word and what changed.
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("≠ changed"));
    QCOMPARE(model->index(0, 0).data(Qt::AccessibleTextRole).toString(), QStringLiteral("changed"));
    QCOMPARE(model->index(0, 6).data(Qt::AccessibleDescriptionRole).toString(),
             QStringLiteral("changed from “Version 1.000” to “Version 1.001”"));
    QCOMPARE(window->Comparison()->Count()->text(), QStringLiteral("1 change"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Keys-new.ttf ↔ Keys-old.ttf"));
    // As the list's accessible table gives the cells to a screen reader.
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(window->ListBox1());
    QVERIFY(table && table->tableInterface());
    QCOMPARE(table->tableInterface()->columnCount(), 7);
    QAccessibleInterface *change = table->tableInterface()->cellAt(0, 0);
    QVERIFY(change);
    QCOMPARE(change->text(QAccessible::Name), QStringLiteral("changed"));
    QCOMPARE(change->text(QAccessible::Description),
             QStringLiteral("changed from “Version 1.000” to “Version 1.001”"));
    QCOMPARE(table->tableInterface()->cellAt(0, 5)->text(QAccessible::Name), QStringLiteral("Version 1.000"));

    // Copy gives the row with both values.
    list->setFocus();
    // Down selects the first row, so Copy has a row to write.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->SelectedRowIndex() >= 0, true);
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    // Copy gives the word without its mark, the IDs as the list shows them (language 409, not
    // 1033), then Before and After, tab-separated.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("changed\t3\t1\t409\t5\tVersion 1.000\tVersion 1.001"));

    // "Changes only" off by its key shows the records left as they were too.
    QCheckBox *changesOnly = window->Comparison()->ChangesOnly();
    changesOnly->setFocus();
    QTest::keyClick(changesOnly, Qt::Key_Space);
    QVERIFY(!changesOnly->isChecked());
    // With "Changes only" off, all six records show: the changed one and five left as they were.
    QCOMPARE(model->rowCount(), 6);
    QTest::keyClick(changesOnly, Qt::Key_Space);
    QCOMPARE(model->rowCount(), 1);

    // Sorting and Find work on the comparison's rows.
    QTest::keyClick(changesOnly, Qt::Key_Space);
    // Column 4 holds the name ID; descending puts the font's highest, 6, first.
    list->SortByColumn(4, Qt::DescendingOrder);
    QCOMPARE(model->index(0, 4).data().toString(), QStringLiteral("6"));
    // Only the changed row's After value holds "1.001", so Find narrows six rows to one; clearing
    // it restores the list for the steps after.
    list->SetFindText(QStringLiteral("1.001"));
    QCOMPARE(model->rowCount(), 1);
    list->SetFindText(QString());

    // File > Close ends the comparison, not the window.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    list->setFocus();
    QTRY_VERIFY(list->hasFocus());
    QTest::keyClick(list, Qt::Key_W, Qt::ControlModifier);
    QTRY_VERIFY(!window->Comparing());
    QVERIFY(window->isVisible());
    // Closing the comparison brings back the plain 5 columns with all six records of the newer
    // file, and the title loses the second name.
    QCOMPARE(list->model()->columnCount(), 5);
    QCOMPARE(list->model()->rowCount(), 6);
    QCOMPARE(window->windowTitle(), QStringLiteral("Keys-new.ttf"));
    QVERIFY(window->Comparison()->isHidden());
    QCOMPARE(mMessages.Boxes().size(), 0);
}

void tst_WindowCompare::unreadableOlderFileSaysWhy()
{
    Window1 *window = Window1::Instance();
    window->OpenFile(FixtureFont(QStringLiteral("Single.ttf")));
    QTRY_VERIFY(Idle());
    // Saved so the list can be shown unchanged after the failed comparison.
    const int records = window->ListBox1()->model()->rowCount();
    window->CompareWith(FixtureFont(QStringLiteral("NotAFont.ttf")));
    QTRY_VERIFY(Idle());
    QVERIFY(!window->Comparing());
    const QString status = window->Comparison()->Status()->text();
    QVERIFY2(status.startsWith(QStringLiteral("Could not compare with “NotAFont.ttf”: ")), qPrintable(status));
    // The prefix is 39 characters, so more than 45 requires a reason of at least seven characters
    // after it.
    QVERIFY(status.size() > 45);
    QCOMPARE(window->ListBox1()->model()->rowCount(), records);
    QCOMPARE(mMessages.Boxes().size(), 0);
}

void tst_WindowCompare::openingAnotherFileEndsIt()
{
    Window1 *window = Window1::Instance();
    Show(FixtureFont(QStringLiteral("Trio.ttc")), FixtureFont(QStringLiteral("Twins.ttc")));
    // The comparison ends as soon as OpenFile returns, checked before the new read has finished.
    window->OpenFile(FixtureFont(QStringLiteral("Single.ttf")));
    QVERIFY(!window->Comparing());
    QVERIFY(window->Comparison()->isHidden());
    QTRY_VERIFY(Idle());
    QCOMPARE(window->ListBox1()->model()->columnCount(), 5);
    QCOMPARE(window->windowTitle(), QStringLiteral("Single.ttf"));
}

void tst_WindowCompare::rewrittenNewerFileIsComparedAgain()
{
    const QString older = mDir.filePath(QStringLiteral("Build-old.ttf"));
    const QString newer = mDir.filePath(QStringLiteral("Build-new.ttf"));
    QVERIFY(WriteFile(older, FontMaker::Font(FontMaker::WellMade())));
    QVERIFY(WriteFile(newer, FontMaker::Font(FontMaker::WellMade())));
    Window1 *window = Window1::Instance();
    Show(newer, older);
    QCOMPARE(window->Comparison()->Count()->text(), QStringLiteral("No changes"));

    QList<FontMaker::Record> rebuilt = FontMaker::WellMade();
    rebuilt[4].value = QStringLiteral("Version 1.002");
    // The newer file is rewritten on disk while the comparison is shown, with no further call on
    // the window; the count is polled until the new difference appears.
    QVERIFY(WriteFile(newer, FontMaker::Font(rebuilt)));
    QTRY_COMPARE(window->Comparison()->Count()->text(), QStringLiteral("1 change"));
    QVERIFY(window->Comparing());
    QCOMPARE(window->ListBox1()->model()->index(0, 6).data().toString(), QStringLiteral("Version 1.002"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Build-new.ttf ↔ Build-old.ttf"));
}

QTEST_MAIN(tst_WindowCompare)
#include "tst_windowcompare.moc"

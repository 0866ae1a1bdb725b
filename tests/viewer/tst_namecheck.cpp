// SPDX-License-Identifier: Apache-2.0
// The name-table check in the window, end to end: real fonts read by the
// real spot, the marks in the record list, and Edit > Check Name Table… by
// its shortcut.

#include "common/Messages.h"
#include "extraction/AFDKO.h"
#include "extraction/FontDocument.h"
#include "menus/MainMenuBar.h"
#include "settings/Preferences.h"
#include "viewer/ListCellDelegate.h"
#include "viewer/NameListModel.h"
#include "viewer/NameProblemsDialog.h"
#include "viewer/Window1.h"
#include "viewer/myListBox.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QStyle>
#include <QTest>

#include "FixtureFonts.h"
#include <QTimer>
#include <QTreeWidget>

namespace {

void Open(const QString &name)
{
    Window1 *window = Window1::Instance();
    window->OpenFile(FixtureFont(name));
    FontDocument *document = window->Document();
    if (!document->isReading())
        return;
    QEventLoop loop;
    QObject::connect(document, &FontDocument::Finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(15000, &loop, &QEventLoop::quit);
    loop.exec();
}

// The row of the record with these four IDs as the list shows them.
int RowOf(const QStringList &ids)
{
    const myListBox *list = Window1::Instance()->ListBox1();
    for (int row = 0; row <= list->LastRowIndex(); ++row) {
        QStringList cells;
        for (int column = 0; column < 4; ++column)
            cells << list->CellTextAt(row, column);
        if (cells == ids)
            return row;
    }
    return -1;
}

QString Note(int row, int column, int role)
{
    const NameListModel *model = Window1::Instance()->ListBox1()->Model();
    return model->data(model->index(row, column), role).toString();
}

enum class Mark { None, Warning, Error };

// The mark the list paints in a row's first cell, told by its picture.
Mark MarkOf(int row)
{
    // The delegate's own way of dressing a cell, reached as a subclass may.
    struct Probe : ListCellDelegate
    {
        using ListCellDelegate::initStyleOption;
    };
    const myListBox *list = Window1::Instance()->ListBox1();
    const auto *delegate = qobject_cast<const ListCellDelegate *>(list->itemDelegate());
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.widget = list;
    (delegate->*(&Probe::initStyleOption))(&option, list->model()->index(row, 0));
    if (option.icon.isNull())
        return Mark::None;
    const auto picture = [list](const QIcon &icon) { return icon.pixmap(QSize(16, 16)).toImage(); };
    const QImage shown = picture(option.icon);
    if (shown == picture(list->style()->standardIcon(QStyle::SP_MessageBoxCritical, &option, list)))
        return Mark::Error;
    if (shown == picture(list->style()->standardIcon(QStyle::SP_MessageBoxWarning, &option, list)))
        return Mark::Warning;
    return Mark::None;
}

// The columns of a row whose accessible description holds the text.
QList<int> CellsSaying(int row, const QString &text)
{
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(Window1::Instance()->ListBox1());
    QList<int> columns;
    for (int column = 0; column < 5; ++column) {
        if (table->tableInterface()->cellAt(row, column)->text(QAccessible::Description).contains(text))
            columns << column;
    }
    return columns;
}

NameProblemsDialog *PressCtrlK()
{
    Window1 *window = Window1::Instance();
    window->activateWindow();
    QTest::keyClick(window, Qt::Key_K, Qt::ControlModifier);
    NameProblemsDialog *dialog = nullptr;
    QTest::qWaitFor([&dialog] {
        dialog = Window1::Instance()->findChild<NameProblemsDialog *>(QStringLiteral("NameProblemsDialog"));
        return dialog && dialog->isVisible();
    });
    return dialog;
}

} // namespace

class tst_NameCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        Messages::SetHandler([](const Messages::Box &box) { QFAIL(qPrintable(box.message)); });
        AFDKO::spot = QStringLiteral(QUORVANE_RESOURCES_DIR "/spot");
        QVERIFY2(QFileInfo(AFDKO::spot).isExecutable(), qPrintable(AFDKO::spot));
        Preferences::pIsDecode = true;
        Window1 *window = Window1::Instance();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    // A record with a problem says so after what its cell means, in its
    // tooltip and, once a row, to a screen reader, and carries the mark of
    // its worst problem; a sound one does not. Sorting keeps each mark with
    // its record.
    void recordsCarryTheirProblems()
    {
        Open(QStringLiteral("CheckedFlawed.ttf"));
        const int psName = RowOf({"3", "1", "409", "6"});
        QVERIFY(psName >= 0);
        const QString expected =
            QStringLiteral("Error: The PostScript name is 66 characters long; at most 63 are allowed.");
        for (int column = 0; column < 5; ++column) {
            QVERIFY2(Note(psName, column, Qt::ToolTipRole).contains(expected),
                     qPrintable(Note(psName, column, Qt::ToolTipRole)));
        }
        QVERIFY(!Note(psName, 0, NameListModel::kProblemRole).isEmpty());
        QCOMPARE(MarkOf(psName), Mark::Error);

        // Only warnings: the warning mark.
        const int unregistered = RowOf({"3", "1", "429", "1"});
        QVERIFY(unregistered >= 0);
        QVERIFY(Note(unregistered, 0, Qt::ToolTipRole).contains(QStringLiteral("Warning: ")));
        QVERIFY(!Note(unregistered, 0, Qt::ToolTipRole).contains(QStringLiteral("Error: ")));
        QCOMPARE(MarkOf(unregistered), Mark::Warning);

        const int sound = RowOf({"1", "0", "0", "1"});
        QVERIFY(sound >= 0);
        QVERIFY(Note(sound, 0, NameListModel::kProblemRole).isEmpty());
        QCOMPARE(MarkOf(sound), Mark::None);

        // A screen reader hears the problem once a row: on the first cell,
        // where the mark is, or on the cell the keys are on.
        myListBox *list = Window1::Instance()->ListBox1();
        QCOMPARE(CellsSaying(psName, expected), QList<int>{0});
        list->setCurrentIndex(list->model()->index(psName, 4));
        QCOMPARE(CellsSaying(psName, expected), QList<int>{4});
        QCOMPARE(CellsSaying(sound, expected), QList<int>{});

        // Sorted, the list shows the flawed record elsewhere, mark and all.
        list->sortByColumn(3, Qt::DescendingOrder);
        int shown = -1;
        for (int row = 0; row < list->model()->rowCount() && shown < 0; ++row) {
            QStringList ids;
            for (int column = 0; column < 4; ++column)
                ids << list->model()->index(row, column).data().toString();
            if (ids == QStringList{"3", "1", "409", "6"})
                shown = row;
        }
        QVERIFY(shown >= 0 && shown != psName);
        QVERIFY(list->model()->index(shown, 4).data(Qt::ToolTipRole).toString().contains(expected));
        QVERIFY(!list->model()->index(shown, 0).data(NameListModel::kProblemRole).toString().isEmpty());
    }

    // Ctrl+K lists every problem, the font's own first; moving through the
    // list by keyboard selects each problem's record in the record list.
    void checkNameTableListsAndSelects()
    {
        Open(QStringLiteral("CheckedFlawed.ttf"));
        NameProblemsDialog *dialog = PressCtrlK();
        QVERIFY(dialog);
        QTreeWidget *problems = dialog->ProblemList();
        QCOMPARE(problems->topLevelItemCount(), 13);
        QCOMPARE(dialog->Summary()->text(), QStringLiteral("Errors: 3, warnings: 10."));
        QVERIFY(dialog->windowTitle().endsWith(QStringLiteral("— Quorvane Flawed")));

        const QTreeWidgetItem *missing = problems->topLevelItem(0);
        QCOMPARE(missing->text(0), QStringLiteral("Warning"));
        QCOMPARE(QStringList({missing->text(1), missing->text(2), missing->text(3), missing->text(4)}),
                 QStringList({"3", "1", "409", "3"}));
        QVERIFY(missing->text(5).startsWith(QStringLiteral("Name ID 3 (Unique font identifier) is missing")));

        myListBox *list = Window1::Instance()->ListBox1();
        list->clearSelection();
        QTest::keyClick(problems, Qt::Key_Down); // the missing record: nothing to select
        QCOMPARE(problems->currentItem(), missing);
        QCOMPARE(list->SelectedRowIndex(), -1);

        // Every later problem concerns a record; its row gets selected.
        for (int i = 1; i < problems->topLevelItemCount(); ++i) {
            QTest::keyClick(problems, Qt::Key_Down);
            const QTreeWidgetItem *item = problems->currentItem();
            QCOMPARE(item, problems->topLevelItem(i));
            const int row = list->SelectedRowIndex();
            QVERIFY2(row >= 0, qPrintable(item->text(5)));
            for (int column = 0; column < 4; ++column)
                QCOMPARE(list->CellTextAt(row, column), item->text(column + 1));
        }
        QTest::keyClick(problems, Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
    }

    // Enter goes to a problem's record and leaves the list open, for the
    // next problem; a problem without a record leaves none selected.
    void enterKeepsTheListOpen()
    {
        Open(QStringLiteral("CheckedFlawed.ttf"));
        NameProblemsDialog *dialog = PressCtrlK();
        QVERIFY(dialog);
        QTreeWidget *problems = dialog->ProblemList();
        myListBox *list = Window1::Instance()->ListBox1();

        problems->setCurrentItem(problems->topLevelItem(1));
        const int row = list->SelectedRowIndex();
        QVERIFY(row >= 0);
        list->clearSelection();
        QTest::keyClick(problems, Qt::Key_Return);
        QVERIFY(dialog->isVisible());
        QCOMPARE(list->SelectedRowIndex(), row);

        // The first problem is the missing name ID 3: nothing to select,
        // and the record chosen before does not stay selected.
        QTest::keyClick(problems, Qt::Key_Home);
        QCOMPARE(problems->currentItem(), problems->topLevelItem(0));
        QCOMPARE(list->SelectedRowIndex(), -1);
        QTest::keyClick(problems, Qt::Key_Enter);
        QVERIFY(dialog->isVisible());
        QCOMPARE(list->SelectedRowIndex(), -1);
        QTest::keyClick(problems, Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
    }

    // With no font shown there is nothing to check nor to choose: the item
    // and its shortcut do nothing, and the popup is disabled.
    void nothingToCheckWithoutAFont()
    {
        Window1 *window = Window1::Instance();
        QAction *check = MainMenuBar::Instance()->FindItem(QStringLiteral("EditCheckNameTable"));
        QVERIFY(check);
        window->OpenFile(QString());
        MainMenuBar::Instance()->Refresh();
        QVERIFY(!check->isEnabled());
        QVERIFY(!window->PopupMenu1()->isEnabled());
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_K, Qt::ControlModifier);
        auto *dialog = window->findChild<NameProblemsDialog *>(QStringLiteral("NameProblemsDialog"));
        QVERIFY(!dialog || !dialog->isVisible());

        Open(QStringLiteral("Trio.ttc"));
        QVERIFY(check->isEnabled());
        QVERIFY(window->PopupMenu1()->isEnabled());
    }

    // With a find text the list shows fewer rows: a problem still selects
    // its own record among them.
    void choosingAProblemWhileFinding()
    {
        Open(QStringLiteral("CheckedFlawed.ttf"));
        myListBox *list = Window1::Instance()->ListBox1();
        list->SetFindText(QStringLiteral("Flawed"));
        QVERIFY(list->ShownRowCount() < list->LastRowIndex() + 1);
        NameProblemsDialog *dialog = PressCtrlK();
        QVERIFY(dialog);
        QTreeWidget *problems = dialog->ProblemList();
        const QList<QTreeWidgetItem *> found =
            problems->findItems(QStringLiteral("The PostScript name is 66"), Qt::MatchStartsWith, 5);
        QCOMPARE(found.size(), 1);
        problems->setCurrentItem(found.first());
        const int row = list->SelectedRowIndex();
        QVERIFY(row >= 0);
        QCOMPARE(QStringList({list->CellTextAt(row, 0), list->CellTextAt(row, 3)}), QStringList({"3", "6"}));
        list->SetFindText(QString());
        dialog->close();
    }

    // A collection is a family of its own: its fonts' shared names are
    // listed beside the shown font's problems, naming the fonts involved,
    // whichever font is shown.
    void collectionFamilyProblems()
    {
        Open(QStringLiteral("Namesakes.ttc"));
        NameProblemsDialog *dialog = PressCtrlK();
        QVERIFY(dialog);
        QTreeWidget *problems = dialog->ProblemList();
        const QList<QTreeWidgetItem *> found =
            problems->findItems(QStringLiteral("have the full name “Alpha Regular”"), Qt::MatchContains, 5);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first()->text(0), QStringLiteral("Error"));
        QVERIFY2(found.first()->text(5).endsWith(QStringLiteral("Fonts: Alpha Regular, Alpha Regular (font 4).")),
                 qPrintable(found.first()->text(5)));
        QCOMPARE(found.first()->text(1), QString()); // no record to select
        dialog->close();
    }

    // The list follows the font the window shows: a clean font has nothing
    // to list and no marks.
    void cleanFontHasNothingToList()
    {
        Open(QStringLiteral("CheckedFlawed.ttf"));
        NameProblemsDialog *dialog = PressCtrlK();
        QVERIFY(dialog);
        Open(QStringLiteral("CheckedClean.ttf"));
        QCOMPARE(dialog->ProblemList()->topLevelItemCount(), 0);
        QCOMPARE(dialog->Summary()->text(), NameProblemsDialog::kNoProblems());
        const myListBox *list = Window1::Instance()->ListBox1();
        QVERIFY(list->LastRowIndex() > 0);
        for (int row = 0; row <= list->LastRowIndex(); ++row)
            QVERIFY(Note(row, 0, NameListModel::kProblemRole).isEmpty());

        Window1::Instance()->OpenFile(QString());
        QCOMPARE(dialog->Summary()->text(), NameProblemsDialog::kNoFont());
        dialog->close();
    }
};

QTEST_MAIN(tst_NameCheck)
#include "tst_namecheck.moc"

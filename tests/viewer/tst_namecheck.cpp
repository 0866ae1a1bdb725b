// SPDX-License-Identifier: Apache-2.0
// The name-table check in the window, end to end: real fonts read by the
// real spot, the marks in the record list, and Edit > Check Name Table… by
// its shortcut.

#include "common/Messages.h"
#include "extraction/AFDKO.h"
#include "extraction/FontDocument.h"
#include "settings/Preferences.h"
#include "viewer/NameListModel.h"
#include "viewer/NameProblemsDialog.h"
#include "viewer/Window1.h"
#include "viewer/myListBox.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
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
    // tooltip and to a screen reader, and carries the mark; a sound one does
    // not. Sorting keeps each mark with its record.
    void recordsCarryTheirProblems()
    {
        Open(QStringLiteral("CheckedFlawed.ttf"));
        const int psName = RowOf({"3", "1", "409", "6"});
        QVERIFY(psName >= 0);
        const QString expected =
            QStringLiteral("Error: The PostScript name is 66 characters long; at most 63 are allowed.");
        for (const int role : {int(Qt::ToolTipRole), int(Qt::AccessibleDescriptionRole)}) {
            for (int column = 0; column < 5; ++column)
                QVERIFY2(Note(psName, column, role).contains(expected), qPrintable(Note(psName, column, role)));
        }
        QVERIFY(!Note(psName, 0, NameListModel::kProblemRole).isEmpty());

        const int sound = RowOf({"1", "0", "0", "1"});
        QVERIFY(sound >= 0);
        QVERIFY(Note(sound, 0, NameListModel::kProblemRole).isEmpty());

        // Sorted, the list shows the flawed record elsewhere, mark and all.
        myListBox *list = Window1::Instance()->ListBox1();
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

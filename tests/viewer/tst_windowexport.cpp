// SPDX-License-Identifier: Apache-2.0
// Records out of the window: several selected by keys and copied, a whole
// font or collection exported through File > Export, a failed export told,
// and the IDs' notation told in the headings and the record details.

#include "extraction/AFDKO.h"
#include "extraction/FontDocument.h"
#include "menus/MainMenuBar.h"
#include "output/LineEscape.h"
#include "settings/Preferences.h"
#include "viewer/ExportDialog.h"
#include "viewer/NameListModel.h"
#include "viewer/RecordDetails.h"
#include "viewer/Window1.h"
#include "viewer/myListBox.h"

#include "FixtureFonts.h"
#include "MessageCollector.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

void OpenAndWait(const QString &path)
{
    Window1::Instance()->OpenFile(path);
    if (!QTest::qWaitFor([] { return !Window1::Instance()->Document()->isReading(); }, 15000))
        qWarning("the window's read did not end");
}

// The list's rows as Copy writes them, in the order the list shows them.
QStringList ShownLines(const myListBox *list, int first, int last)
{
    QStringList lines;
    for (int row = first; row <= last; ++row) {
        QStringList cells;
        for (int column = 0; column < 5; ++column)
            cells << LineEscape(list->model()->index(row, column).data().toString());
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines;
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

ExportDialog *OpenExportDialog()
{
    QTest::keyClick(Window1::Instance(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    ExportDialog *dialog = nullptr;
    (void)QTest::qWaitFor([&dialog] {
        dialog = Window1::Instance()->ExportFileDialog();
        return dialog && dialog->isVisible();
    });
    return dialog;
}

void TypeIntoDialog(QFileDialog *dialog, const QString &name)
{
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(edit);
    edit->setFocus();
    // Set whole rather than typed: the completer's popup would take the
    // Return meant for the dialog.
    edit->setText(name);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

class tst_WindowExport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        AFDKO::spot = QStringLiteral(QUORVANE_RESOURCES_DIR "/spot");
        Preferences::pIsDecode = true;
        Window1 *window = Window1::Instance();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    void init()
    {
        Window1 *window = Window1::Instance();
        window->CheckBoxDecodeUnicode()->setChecked(true);
        // A dialog of the test before may have taken the activation with it.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    void cleanup()
    {
        if (ExportDialog *dialog = Window1::Instance()->ExportFileDialog())
            dialog->reject();
        QTRY_VERIFY(!Window1::Instance()->ExportFileDialog());
    }

    // Shift with the keys selects a run of records, Ctrl+Space adds one
    // more, Ctrl+A them all; Copy gives one line per record in the list's
    // order, each a single line however its value reads.
    void copySeveralRecordsByKeys()
    {
        Window1 *window = Window1::Instance();
        OpenAndWait(FixtureFont(QStringLiteral("Single.ttf")));
        myListBox *list = window->ListBox1();
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        // Descending by name ID: the copy follows the list, not the table.
        list->SortByColumn(3, Qt::DescendingOrder);

        QTest::keyClick(list, Qt::Key_Home);
        QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(list->SelectedRowIndexes().size(), 3);
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), ShownLines(list, 0, 2).join(QLatin1Char('\n')));

        // Shift+Up shrinks the run from the same anchor.
        QTest::keyClick(list, Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(list->SelectedRowIndexes().size(), 2);

        // Ctrl moves without selecting; Ctrl+Space adds the record reached.
        QTest::keyClick(list, Qt::Key_Down, Qt::ControlModifier);
        QTest::keyClick(list, Qt::Key_Down, Qt::ControlModifier);
        QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(list->SelectedRowIndexes().size(), 3);
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(),
                 (ShownLines(list, 0, 1) + ShownLines(list, 3, 3)).join(QLatin1Char('\n')));

        // A plain move selects one record again.
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->SelectedRowIndexes().size(), 1);

        QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
        const int rows = list->model()->rowCount();
        QCOMPARE(list->SelectedRowIndexes().size(), rows);
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        const QString all = QApplication::clipboard()->text();
        QCOMPARE(all, ShownLines(list, 0, rows - 1).join(QLatin1Char('\n')));
        // The name's own backslash is doubled, as the command line writes it.
        QVERIFY(all.contains(QStringLiteral("\t9\ta\\\\b\n")));

        // Copy - Name value: the values, one a line.
        window->EditCopyNameValue()->trigger();
        QCOMPARE(QApplication::clipboard()->text().split(QLatin1Char('\n')).size(), rows);
        list->SortByColumn(-1, Qt::AscendingOrder);
    }

    // Edit > Select All is offered in the list, now that it selects many.
    void selectAllFromTheMenu()
    {
        Window1 *window = Window1::Instance();
        OpenAndWait(FixtureFont(QStringLiteral("Single.ttf")));
        myListBox *list = window->ListBox1();
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        QAction *selectAll = MainMenuBar::Instance()->FindItem(QStringLiteral("EditSelectAll"));
        QVERIFY(selectAll);
        Q_EMIT MainMenuBar::Instance()->MenuBarSelected();
        QTRY_VERIFY(selectAll->isEnabled());
        selectAll->trigger();
        QCOMPARE(list->SelectedRowIndexes().size(), list->model()->rowCount());
    }

    // Each format holds the shown font, or with the box checked every font
    // of the collection, with the same values as the list.
    void exportWritesEachFormat_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("everyFont");
        QTest::newRow("CSV, shown font") << int(TableExport::Format::Csv) << false;
        QTest::newRow("CSV, every font") << int(TableExport::Format::Csv) << true;
        QTest::newRow("JSON, shown font") << int(TableExport::Format::Json) << false;
        QTest::newRow("JSON, every font") << int(TableExport::Format::Json) << true;
        QTest::newRow("TSV, shown font") << int(TableExport::Format::Tsv) << false;
        QTest::newRow("TSV, every font") << int(TableExport::Format::Tsv) << true;
    }
    void exportWritesEachFormat()
    {
        QFETCH(int, format);
        QFETCH(bool, everyFont);
        Window1 *window = Window1::Instance();
        const QString trio = FixtureFont(QStringLiteral("Trio.ttc"));
        OpenAndWait(trio);
        window->PopupMenu1()->setCurrentIndex(1);
        const int records = window->dicNameTable.font(1).records.size();
        const int allRecords = records + window->dicNameTable.font(0).records.size()
                             + window->dicNameTable.font(2).records.size();

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("names"));
        QCOMPARE(window->ExportTo(path, TableExport::Format(format), everyFont), QString());
        const QByteArray bytes = ReadAll(path);
        const int expected = everyFont ? allRecords : records;
        switch (TableExport::Format(format)) {
        case TableExport::Format::Csv:
            QVERIFY(bytes.startsWith("file,font,fullName,platformID,encodingID,languageID,nameID,value\r\n"));
            QCOMPARE(bytes.count("\r\n"), expected + 1);
            QVERIFY(bytes.contains(",1,Quorvane Trio B,3,1,1033,4,Quorvane Trio B\r\n"));
            QCOMPARE(bytes.contains(",0,Quorvane Trio A,"), everyFont);
            break;
        case TableExport::Format::Json: {
            const QJsonObject root = QJsonDocument::fromJson(bytes).object();
            QCOMPARE(root.value("file").toString(), trio);
            const QJsonArray fonts = root.value("fonts").toArray();
            QCOMPARE(fonts.size(), everyFont ? 3 : 1);
            const QJsonObject shown = fonts.at(everyFont ? 1 : 0).toObject();
            QCOMPARE(shown.value("index").toInt(), 1);
            QCOMPARE(shown.value("records").toArray().size(), records);
            QCOMPARE(shown.value("records").toArray().last().toObject().value("languageID").toInt(), 1033);
            break;
        }
        case TableExport::Format::Tsv:
            QCOMPARE(bytes.count('\n'), expected);
            QVERIFY(bytes.contains("Quorvane Trio B\t3\t1\t409\t4\tQuorvane Trio B\n"));
            break;
        }
    }

    // Through the dialog by keys: the filter chosen gives the format and the
    // name its suffix; the collection's box is there for a collection.
    void exportThroughTheDialog()
    {
        Window1 *window = Window1::Instance();
        OpenAndWait(FixtureFont(QStringLiteral("Trio.ttc")));
        QVERIFY(window->FileExport()->isEnabled());
        ExportDialog *dialog = OpenExportDialog();
        QVERIFY(dialog);
        QVERIFY(dialog->EveryFontBox());
        dialog->EveryFontBox()->setChecked(true);
        dialog->selectNameFilter(dialog->nameFilters().at(1));
        Q_EMIT dialog->filterSelected(dialog->nameFilters().at(1));
        QTemporaryDir dir;
        TypeIntoDialog(dialog, dir.filePath(QStringLiteral("trio")));
        QTRY_VERIFY(QFile::exists(dir.filePath(QStringLiteral("trio.json"))));
        const QJsonObject root = QJsonDocument::fromJson(ReadAll(dir.filePath(QStringLiteral("trio.json")))).object();
        QCOMPARE(root.value("fonts").toArray().size(), 3);
    }

    // A failed export says what failed, why and where, and leaves nothing.
    void failedExportSaysWhy()
    {
        MessageCollector messages;
        Window1 *window = Window1::Instance();
        OpenAndWait(FixtureFont(QStringLiteral("Single.ttf")));
        ExportDialog *dialog = OpenExportDialog();
        QVERIFY(dialog);
        QVERIFY(!dialog->EveryFontBox()); // one font: nothing to choose
        const QString path = QStringLiteral("/proc/quorvane-names.csv");
        TypeIntoDialog(dialog, path);
        QTRY_COMPARE(messages.Boxes().size(), 1);
        const QString text = messages.Texts().constFirst();
        QVERIFY2(text.startsWith(Window1::kCannotExport(path, QString())), qPrintable(text));
        QVERIFY2(text.size() > Window1::kCannotExport(path, QString()).size(), qPrintable(text));
        QVERIFY(!QFile::exists(path));
    }

    // Spot's hexadecimal IDs are said to be so, and the details give both.
    void idNotationIsTold()
    {
        Window1 *window = Window1::Instance();
        OpenAndWait(FixtureFont(QStringLiteral("Single.ttf")));
        myListBox *list = window->ListBox1();
        const QString tip = list->model()->headerData(2, Qt::Horizontal, Qt::ToolTipRole).toString();
        QVERIFY2(tip.contains(QStringLiteral("hexadecimal")), qPrintable(tip));
        QVERIFY(list->model()->headerData(3, Qt::Horizontal, Qt::ToolTipRole).toString().contains("decimal"));

        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        QVERIFY(list->SelectRecordAt(8)); // 3 1 409 1
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(window->Details() && window->Details()->isVisible());
        QVERIFY(window->Details()->IDText(2)->text().startsWith(QStringLiteral("0x409 (1033)")));
        QVERIFY(window->Details()->IDText(3)->text().startsWith(QStringLiteral("1 (0x1)")));
        QVERIFY(window->Details()->DecodingProblem()->isHidden());
        window->Details()->close();
    }
};

QTEST_MAIN(tst_WindowExport)
#include "tst_windowexport.moc"

// SPDX-License-Identifier: Apache-2.0
// A record in full, as a screen reader hears it and as it follows the list:
// real keys in the list, the details read through Qt's accessible
// interface, the window's fixture fonts read by the real spot.

#include "extraction/AFDKO.h"
#include "names/NameMeanings.h"
#include "settings/Preferences.h"
#include "viewer/NameListModel.h"
#include "viewer/RecordDetails.h"
#include "viewer/Window1.h"
#include "viewer/myListBox.h"

#include "FixtureFonts.h"
#include "WindowDrops.h"

#include <QAccessible>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// The details' control that a screen reader reaches under this heading.
QAccessibleInterface *AccessibleField(RecordDetails *details, int column)
{
    QWidget *field = column < 4 ? static_cast<QWidget *>(details->IDText(column)) : details->DecodedValue();
    return QAccessible::queryAccessibleInterface(field);
}

// The texts of the interfaces that label this one.
QStringList LabelledBy(QAccessibleInterface *field)
{
    QStringList labels;
    const auto relations = field->relations(QAccessible::Label);
    for (const auto &relation : relations)
        labels.append(relation.first->text(QAccessible::Name));
    return labels;
}

// Opens the details of the list's row as a keyboard user does.
RecordDetails *OpenDetailsAt(int row)
{
    Window1 *window = Window1::Instance();
    myListBox *list = window->ListBox1();
    list->setFocus(Qt::OtherFocusReason);
    list->SelectRecordAt(row);
    QTest::keyClick(list, Qt::Key_Return);
    return window->Details();
}

} // namespace

class tst_RecordDetails : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void screenReaderHearsHeadingAndValue_data();
    void screenReaderHearsHeadingAndValue();
    void titleNamesTheRecordAndFont();
    void followTheSelectedRecord();
    void closeWhenTheFontGoes_data();
    void closeWhenTheFontGoes();
};

void tst_RecordDetails::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    AFDKO::spot = QStringLiteral(QUORVANE_RESOURCES_DIR "/spot");
    QVERIFY2(QFileInfo(AFDKO::spot).isExecutable(), qPrintable(AFDKO::spot));
    // The accessible interfaces are made only once something asks for them.
    QAccessible::setActive(true);
}

void tst_RecordDetails::init()
{
    Preferences::pWindowLTWH.clear();
    Preferences::pIsDecode = true;
    Window1 *window = Window1::Instance();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    window->ListBox1()->SortByColumn(-1, Qt::AscendingOrder);
    QVERIFY(DropOnWindow({FixtureFont(QStringLiteral("Trio.ttc"))}));
    QCOMPARE(window->PopupMenu1()->count(), 3);
}

void tst_RecordDetails::cleanup()
{
    if (RecordDetails *details = Window1::Instance()->Details())
        details->close();
    QTRY_VERIFY(!Window1::Instance()->Details());
}

void tst_RecordDetails::screenReaderHearsHeadingAndValue_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("value");

    // Trio.ttc's sixth record: { 3, 1, 409, 4 } "Quorvane Trio A".
    QTest::newRow("Platform ID") << 0 << QStringLiteral("3 \u2014 ") + NameMeanings::Platform(3);
    QTest::newRow("Encoding ID") << 1 << QString();
    QTest::newRow("Language ID") << 2 << QStringLiteral("409 \u2014 ") + NameMeanings::Language(3, 0x409);
    QTest::newRow("Name ID") << 3 << QStringLiteral("4 \u2014 ") + NameMeanings::NameID(4);
    QTest::newRow("Name value") << 4 << QStringLiteral("Quorvane Trio A");
}

void tst_RecordDetails::screenReaderHearsHeadingAndValue()
{
    QFETCH(int, column);
    QFETCH(QString, value);
    RecordDetails *details = OpenDetailsAt(5);
    QVERIFY(details);
    QTRY_VERIFY(details->isVisible());

    const QString heading = NameListModel::RecordHeadings().at(column);
    QAccessibleInterface *field = AccessibleField(details, column);
    QVERIFY(field);
    // Named by its heading, which is its label...
    QCOMPARE(field->text(QAccessible::Name), heading);
    QCOMPARE(LabelledBy(field), QStringList{heading});
    // ...and the value is its text, whole.
    QVERIFY(field->textInterface());
    const QString text = field->textInterface()->text(0, field->textInterface()->characterCount());
    if (value.isEmpty())
        QVERIFY(text.startsWith(QStringLiteral("1 \u2014 ")));
    else
        QCOMPARE(text, value);
    QVERIFY(field->state().readOnly);

    // Tab reaches every field, from the value back round to the IDs.
    QTRY_VERIFY(details->isActiveWindow());
    if (column < 4) {
        QWidget *target = details->IDText(column);
        for (int step = 0; step < 12 && QApplication::focusWidget() != target; ++step)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), target);
    }
}

void tst_RecordDetails::titleNamesTheRecordAndFont()
{
    Window1 *window = Window1::Instance();
    window->PopupMenu1()->setCurrentIndex(1);
    RecordDetails *details = OpenDetailsAt(5);
    QVERIFY(details);
    QTRY_VERIFY(details->isVisible());
    QCOMPARE(details->windowTitle(), QStringLiteral("Name ID 4 \u2014 Quorvane Trio B"));
    QCOMPARE(QAccessible::queryAccessibleInterface(details)->text(QAccessible::Name), details->windowTitle());
}

void tst_RecordDetails::followTheSelectedRecord()
{
    Window1 *window = Window1::Instance();
    myListBox *list = window->ListBox1();
    RecordDetails *details = OpenDetailsAt(5);
    QVERIFY(details);
    QTRY_VERIFY(details->isActiveWindow());

    // Back in the list, the arrow keys walk the records; the open details
    // show each one.
    window->activateWindow();
    QTRY_VERIFY(window->isActiveWindow());
    list->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->SelectedRowIndex(), 6);
    QCOMPARE(details->DecodedValue()->toPlainText(), QStringLiteral("Quorvane-Trio-A"));
    QCOMPARE(details->windowTitle(), QStringLiteral("Name ID 6 \u2014 Quorvane Trio A"));
    QCOMPARE(details->IDText(3)->text(), QStringLiteral("6 \u2014 ") + NameMeanings::NameID(6));
    // Following does not take the keys away from the list.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(list));

    QTest::keyClick(list, Qt::Key_Home);
    QCOMPARE(details->DecodedValue()->toPlainText(), QStringLiteral("Quorvane"));
    QCOMPARE(details->RawValue()->toPlainText(), QStringLiteral("Quorvane"));
    QVERIFY(details->isVisible());
}

void tst_RecordDetails::closeWhenTheFontGoes_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("another font in the popup") << QStringLiteral("popup");
    QTest::newRow("another file dropped") << QStringLiteral("drop");
    QTest::newRow("a file that shows nothing") << QStringLiteral("not a font");
}

void tst_RecordDetails::closeWhenTheFontGoes()
{
    QFETCH(QString, how);
    Window1 *window = Window1::Instance();
    RecordDetails *details = OpenDetailsAt(0);
    QVERIFY(details);
    QTRY_VERIFY(details->isVisible());

    if (how == QLatin1String("popup")) {
        // By keys, as a user changes the font.
        window->PopupMenu1()->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(window->PopupMenu1(), Qt::Key_Down);
        QCOMPARE(window->PopupMenu1()->currentIndex(), 1);
    } else if (how == QLatin1String("drop")) {
        QVERIFY(DropOnWindow({FixtureFont(QStringLiteral("Wide.ttf"))}));
    } else {
        QVERIFY(DropOnWindow({FixtureFont(QStringLiteral("NotAFont.ttf"))}));
    }
    // No record of the old font is left showing.
    QTRY_VERIFY(!window->Details());
}

QTEST_MAIN(tst_RecordDetails)
#include "tst_recorddetails.moc"

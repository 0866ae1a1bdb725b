// SPDX-License-Identifier: Apache-2.0
#include "viewer/myListBox.h"

#include "viewer/NameListModel.h"

#include "SampleRecords.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QLabel>
#include <QToolTip>
#include <QtTest>

namespace {

// QColor::fromRgb ignores the alpha byte, so every expected colour here is opaque.
QColor Rgb(quint32 rgb)
{
    return QColor::fromRgb(rgb);
}

// C0C0C0 at 40 % opacity over the white heading.
QColor TranslucentSeparatorOnWhite()
{
    // Each channel is the blend 255 * 0.6 + 192 * 0.4 = 229.8, which rounds to 230.
    const int channel = qRound(0xFF * 0.6 + 0xC0 * 0.4);
    return QColor(channel, channel, channel);
}

// Allows one step per channel, because the painter's blend may round the other way from the 230
// computed above. Alpha is not compared.
bool NearlyEqual(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) <= 1 && qAbs(a.green() - b.green()) <= 1
        && qAbs(a.blue() - b.blue()) <= 1;
}

// What a screen reader was told of the list: the cell each focus or selection
// event named, as it read when the event came.
struct HeardCell
{
    // The type of event heard: Focus or SelectionAdd only.
    QAccessible::Event event;
    QAccessible::Role role;
    // Set to -2 when the event's interface had no table-cell side, so a real row is never confused
    // with that case.
    int row;
    int column;
    QString name;
};

// Global because the handler installed with QAccessible::installUpdateHandler is a plain function
// with no context. Each user clears it before listening.
QList<HeardCell> gHeard;

// Records each event at the moment it arrives, so the name is what the cell read then, not after
// later key presses.
void Hear(QAccessibleEvent *event)
{
    if (event->type() != QAccessible::Focus && event->type() != QAccessible::SelectionAdd)
        return;
    // A negative child means the event was about the list as a whole, not about one of its cells.
    if (!qobject_cast<myListBox *>(event->object()) || event->child() < 0)
        return;
    QAccessibleInterface *cell = event->accessibleInterface();
    QAccessibleTableCellInterface *grid = cell ? cell->tableCellInterface() : nullptr;
    gHeard.append({event->type(), cell ? cell->role() : QAccessible::NoRole,
                   grid ? grid->rowIndex() : -2, grid ? grid->columnIndex() : -2,
                   cell ? cell->text(QAccessible::Name) : QString()});
}

} // namespace

class tst_myListBox : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Every test gets a fresh list and restores the application palette, since some tests switch
    // the whole application to dark.
    void init();
    void cleanup();
    void settings();
    void clickingAHeadingSorts();
    void idColumnsSortAsNumbers_data();
    void idColumnsSortAsNumbers();
    void keysAndCopyStayOnRecords();
    void selection();
    void painting_data();
    void painting();
    void paletteSwitchShowsAtNextPaint();
    void headingStyleFollowsSystemVersion();
    void toolTipShowsCutTexts_data();
    void toolTipShowsCutTexts();
    void toolTipWrapsOnlyLongLines_data();
    void toolTipWrapsOnlyLongLines();
    void screenReaderSeesHeadingsAndRecords();
    void screenReaderHearsTheCellTheKeysReach_data();
    void screenReaderHearsTheCellTheKeysReach();

private:
    void Fill();
    void ClickHeading(int column);
    void ClickRow(int row);
    // What the list shows at a place, in the order it shows its rows.
    QString ShownText(int row, int column, int role = Qt::DisplayRole) const
    {
        // The index is taken from the view's own model, so row numbers follow the shown (possibly
        // sorted) order, not record order.
        return mBox->model()->index(row, column).data(role).toString();
    }
    QStringList ShownColumn(int column) const
    {
        QStringList texts;
        for (int row = 0; row < mBox->model()->rowCount(); ++row)
            texts << ShownText(row, column);
        return texts;
    }
    // The grabbed image is in the list's coordinates, so points inside a viewport or header are
    // mapped into it first.
    QColor Pixel(const QImage &image, QWidget *child, QPoint at) const;

    // Destroyed in cleanup before the palette is restored, so the old list never repaints with the
    // restored palette.
    std::unique_ptr<myListBox> mBox;
    QPalette mOriginalPalette;
};

void tst_myListBox::init()
{
    mOriginalPalette = QApplication::palette();
    mBox = std::make_unique<myListBox>();
    // This width gives the four 80-point ID columns room beside a wide value column.
    mBox->resize(652, 230);
    mBox->show();
    QVERIFY(QTest::qWaitForWindowExposed(mBox.get()));
}

void tst_myListBox::cleanup()
{
    mBox.reset();
    QApplication::setPalette(mOriginalPalette);
}

void tst_myListBox::Fill()
{
    // The values as written, so that each row's shown value is its raw one.
    mBox->SetDecode(false);
    mBox->AddRows(SampleRecords());
}

void tst_myListBox::ClickHeading(int column)
{
    QHeaderView *header = mBox->horizontalHeader();
    // Ten points into the section, in the header viewport's coordinates and at half its height, so
    // the click lands on the heading's label area and not on a section edge.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 10, header->height() / 2));
}

void tst_myListBox::ClickRow(int row)
{
    // The value column's centre is always inside the row, whatever the row's text.
    QTest::mouseClick(mBox->viewport(), Qt::LeftButton, {},
                      mBox->visualRect(mBox->model()->index(row, 4)).center());
}

QColor tst_myListBox::Pixel(const QImage &image, QWidget *child, QPoint at) const
{
    return image.pixelColor(child->mapTo(mBox.get(), at));
}

// Each of the four ID columns is a fixed 80 points, 320 in all. The value column takes whatever
// the viewport has left: for a 600-point viewport that is 280.
void tst_myListBox::settings()
{
    QHeaderView *header = mBox->horizontalHeader();
    QCOMPARE(header->count(), 5);
    const QStringList headings = {"Platform ID", "Encoding ID", "Language ID", "Name ID",
                                  "Name value"};
    for (int column = 0; column < 5; ++column)
        QCOMPARE(mBox->model()->headerData(column, Qt::Horizontal).toString(), headings.at(column));

    for (int column = 0; column < 4; ++column) {
        QCOMPARE(header->sectionSize(column), 80);
        QCOMPARE(header->sectionResizeMode(column), QHeaderView::Fixed);
    }
    // The name value takes the rest, and follows the list's width.
    QCOMPARE(header->sectionSize(4), mBox->viewport()->width() - 320);
    // Checked again after a resize, to show the value column keeps following the width.
    mBox->resize(752, 330);
    QCOMPARE(header->sectionSize(4), mBox->viewport()->width() - 320);
    QVERIFY(!header->sectionsMovable());

    Fill();
    // 19 is the row height the paint rules are given, so their 18-point fill leaves one point for
    // the grid line.
    QCOMPARE(mBox->rowHeight(0), 19);
    QCOMPARE(mBox->rowHeight(3), 19);
    QVERIFY(mBox->showGrid());
    QVERIFY(mBox->frameShape() != QFrame::NoFrame);
    QCOMPARE(mBox->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(mBox->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(mBox->verticalScrollBar()->isVisible());
    QCOMPARE(mBox->selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(mBox->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(mBox->editTriggers(), QAbstractItemView::NoEditTriggers);
    // No sort column at the start: the rows stay in record order.
    QCOMPARE(header->sortIndicatorSection(), -1);
    for (int row = 0; row < kSampleRecords.size(); ++row)
        QCOMPARE(mBox->CellTextAt(row, 4), kSampleRecords.at(row).at(4));
}

void tst_myListBox::clickingAHeadingSorts()
{
    Fill();
    ClickHeading(0);
    QCOMPARE(mBox->horizontalHeader()->sortIndicatorSection(), 0);
    // IDs sort as numbers: "10" comes after "3", where a text sort would place it right after "1".
    QCOMPARE(ShownColumn(0), (QStringList{"0", "1", "3", "3", "10"}));
    // Decoding is off, so the raw-value role must equal the shown text in every sorted row.
    for (int row = 0; row <= mBox->LastRowIndex(); ++row)
        QCOMPARE(ShownText(row, 4, NameListModel::kRawValueRole), ShownText(row, 4));

    // A second click on the same heading reverses the order.
    ClickHeading(0);
    QCOMPARE(ShownText(0, 0), QStringLiteral("10"));
    QCOMPARE(ShownText(4, 0), QStringLiteral("0"));

    // Switching decoding keeps the list sorted by what it shows, each raw
    // value still with its record.
    ClickHeading(4);
    QCOMPARE(mBox->horizontalHeader()->sortIndicatorSection(), 4);
    QCOMPARE(ShownText(0, 4), QStringLiteral("\\30d5"));
    // Once decoded, the value shows as a katakana character and the list re-sorts by the shown
    // text, moving it to the last row. Its raw value stays with it.
    mBox->SetDecode(true);
    QCOMPARE(ShownText(4, 4), QStringLiteral("\u30d5"));
    QCOMPARE(ShownText(4, 4, NameListModel::kRawValueRole), QStringLiteral("\\30d5"));
    // The other four values have no escapes, so their raw and shown texts stay equal.
    for (int row = 0; row < 4; ++row)
        QCOMPARE(ShownText(row, 4, NameListModel::kRawValueRole), ShownText(row, 4));

    // A new fill shows its records in their own order, with no heading
    // claiming another.
    mBox->RemoveAllRows();
    Fill();
    QCOMPARE(mBox->horizontalHeader()->sortIndicatorSection(), -1);
    for (int row = 0; row < kSampleRecords.size(); ++row)
        QCOMPARE(ShownText(row, 4), kSampleRecords.at(row).at(4));
}

// The first three ID columns are hexadecimal, so "a" (10) sorts after "3" and before "10" (16).
// "c04" (3076) comes before "1004" (4100), though as text "1004" would lead. Name IDs are decimal,
// so 256 is last.
void tst_myListBox::idColumnsSortAsNumbers_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("texts");  // in record order
    QTest::addColumn<QStringList>("sorted"); // ascending

    // spot writes platform, encoding and language IDs in hexadecimal, of any
    // width, and name IDs in decimal.
    QTest::newRow("platform, hexadecimal") << 0 << QStringList{"10", "3", "a", "0", "13"}
                                           << QStringList{"0", "3", "a", "10", "13"};
    QTest::newRow("encoding, hexadecimal") << 1 << QStringList{"1", "a", "0", "b", "2"}
                                           << QStringList{"0", "1", "2", "a", "b"};
    QTest::newRow("language, hexadecimal") << 2 << QStringList{"1004", "40c", "c04", "401", "40a"}
                                           << QStringList{"401", "40a", "40c", "c04", "1004"};
    QTest::newRow("name ID, decimal") << 3 << QStringList{"256", "25", "3", "16", "2"}
                                      << QStringList{"2", "3", "16", "25", "256"};
}

void tst_myListBox::idColumnsSortAsNumbers()
{
    QFETCH(int, column);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, sorted);
    for (const QString &text : std::as_const(texts)) {
        // Every row starts from the same record with its own text in the tested column. The value
        // column carries that text too, so a row's value and raw value show whether they stayed
        // together through each sort.
        QStringList cells{"3", "1", "409", "1", text + QStringLiteral(" value")};
        cells[column] = text;
        mBox->AddRow(RecordOf(cells));
    }
    // Each raw value travels with its row, checked as the texts are read.
    bool tagsFollow = true;
    // Reads the tested column in shown order. It also folds each row's raw-value check into
    // tagsFollow across every call, and that flag is tested once at the end.
    const auto columnTexts = [&] {
        QStringList shown;
        for (int row = 0; row <= mBox->LastRowIndex(); ++row) {
            shown << ShownText(row, column);
            tagsFollow = tagsFollow && ShownText(row, 4, NameListModel::kRawValueRole) == ShownText(row, 4);
        }
        return shown;
    };
    ClickHeading(column);
    QCOMPARE(columnTexts(), sorted);
    ClickHeading(column);
    std::reverse(sorted.begin(), sorted.end());
    QCOMPARE(columnTexts(), sorted);
    // A sort column of -1 puts the rows back in the order they were added.
    mBox->SortByColumn(-1, Qt::AscendingOrder);
    QCOMPARE(columnTexts(), texts);
    QVERIFY(tagsFollow);
}

// Return with no selection emits nothing. Down selects row 0, and Ctrl+C asks once for a copy. End
// moves to the last row, where Return reports that row's index (4) as the signal's first argument.
// RecordTextAt joins a record's five fields with tabs.
void tst_myListBox::keysAndCopyStayOnRecords()
{
    Fill();
    QSignalSpy copy(mBox.get(), &myListBox::CopyRequested);
    QSignalSpy chosen(mBox.get(), &myListBox::RecordChosen);
    mBox->setFocus();
    // Enter with nothing selected shows nothing.
    QTest::keyClick(mBox.get(), Qt::Key_Return);
    QCOMPARE(chosen.count(), 0);
    QTest::keyClick(mBox.get(), Qt::Key_Down);
    QCOMPARE(mBox->SelectedRowIndex(), 0);
    QTest::keyClick(mBox.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(copy.count(), 1);
    QTest::keyClick(mBox.get(), Qt::Key_End);
    QTest::keyClick(mBox.get(), Qt::Key_Return);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toInt(), kSampleRecords.size() - 1);
    QCOMPARE(mBox->RecordTextAt(0), kSampleRecords.at(0).join(QLatin1Char('\t')));
}

void tst_myListBox::selection()
{
    // Spying starts before the fill, so a change counted below could also come from filling. None
    // is expected: the first count after a click is 1.
    QSignalSpy changed(mBox.get(), &myListBox::SelectionChanged);
    QCOMPARE(mBox->SelectedRowIndex(), -1);
    Fill();
    QCOMPARE(mBox->SelectedRowIndex(), -1);

    ClickRow(2);
    QCOMPARE(mBox->SelectedRowIndex(), 2);
    QCOMPARE(changed.count(), 1);
    // A plain click on another row replaces the selection rather than extending it: one row stays
    // selected, and the signal fires once per click.
    ClickRow(3);
    QCOMPARE(mBox->SelectedRowIndex(), 3);
    QCOMPARE(mBox->selectionModel()->selectedRows().count(), 1);
    QCOMPARE(changed.count(), 2);

    // The selection stays on its record when the list is sorted.
    ClickHeading(4);
    QCOMPARE(mBox->CellTextAt(mBox->SelectedRowIndex(), 4), QStringLiteral("\\30d5"));

    // Cleared so that only the signal from removing all rows is counted.
    changed.clear();
    mBox->RemoveAllRows();
    QCOMPARE(mBox->SelectedRowIndex(), -1);
    QCOMPARE(changed.count(), 1);
}

// The same colours the paint rules give for these cases. The light flat-style separator is
// translucent, so it is compared against its blend over the white heading.
void tst_myListBox::painting_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<qint64>("version");
    QTest::addColumn<QColor>("even");
    QTest::addColumn<QColor>("odd");
    QTest::addColumn<QColor>("heading");
    QTest::addColumn<QColor>("separator");
    QTest::addColumn<QColor>("bottomLine");

    QTest::newRow("light, flat headings") << false << qint64(110000) << Rgb(0xFFFFFF)
        << Rgb(0xF1F2F2) << Rgb(0xFFFFFF) << TranslucentSeparatorOnWhite() << Rgb(0xD5D5D5);
    QTest::newRow("light, older headings") << false << qint64(109999) << Rgb(0xFFFFFF)
        << Rgb(0xF1F2F2) << Rgb(0xFFFFFF) << Rgb(0xD5D5D5) << Rgb(0xE6E6E6);
    QTest::newRow("dark, flat headings") << true << qint64(110000) << Rgb(0x1F1F1F)
        << Rgb(0x171717) << Rgb(0x171717) << Rgb(0x303030) << Rgb(0x383838);
    QTest::newRow("dark, older headings") << true << qint64(109999) << Rgb(0x1F1F1F)
        << Rgb(0x171717) << Rgb(0x222222) << Rgb(0x363636) << Rgb(0x464646);
}

void tst_myListBox::painting()
{
    QFETCH(bool, dark);
    QFETCH(qint64, version);
    QFETCH(QColor, even);
    QFETCH(QColor, odd);
    QFETCH(QColor, heading);
    QFETCH(QColor, separator);
    QFETCH(QColor, bottomLine);

    // The dark palette is built from window colour 353535, the Adwaita dark window colour that
    // IsDarkColor classes as dark.
    if (dark)
        QApplication::setPalette(QPalette(QColor(0x35, 0x35, 0x35)));
    // Replaces the system version reader, so heading style depends on this row's version and not
    // on the machine.
    mBox->SetSystemVersionReader([version] { return version; });
    Fill();
    // Selects row 2 so that the highlight colour can be checked between the stripes.
    ClickRow(2);

    const QImage image = mBox->grab().toImage();
    QWidget *viewport = mBox->viewport();
    const auto rowPixel = [&](int row) {
        // Left edge of column 0: no text there. Rows past the last record
        // have no position of their own.
        return Pixel(image, viewport, QPoint(2, mBox->rowViewportPosition(0) + row * 19 + 9));
    };
    QCOMPARE(rowPixel(0), even);
    QCOMPARE(rowPixel(1), odd);
    // The selected row is the view's own.
    QCOMPARE(rowPixel(2), QApplication::palette().color(QPalette::Active, QPalette::Highlight));
    QCOMPARE(rowPixel(3), odd);
    QCOMPARE(rowPixel(4), even);
    // The stripes go on below the last record.
    QCOMPARE(rowPixel(5), odd);
    QCOMPARE(rowPixel(6), even);
    // The bottom point row of a cell is left to the grid line.
    QVERIFY(Pixel(image, viewport, QPoint(2, 18)) != even);

    QHeaderView *header = mBox->horizontalHeader();
    QWidget *headings = header->viewport();
    const int h = header->height();
    // Both point row 0 and point row 2 read the heading colour.
    QCOMPARE(Pixel(image, headings, QPoint(2, 0)), heading);
    QCOMPARE(Pixel(image, headings, QPoint(2, 2)), heading);
    // The bottom point row of the header is the bottom line.
    QCOMPARE(Pixel(image, headings, QPoint(2, h - 1)), bottomLine);
    // With the border the separator sits two points in from the right edge.
    const int separatorX = header->sectionViewportPosition(0) + 80 - 2;
    QVERIFY(NearlyEqual(Pixel(image, headings, QPoint(separatorX, h / 2)), separator));
    // The point right of the separator (x 79) is heading background again, so the separator is one
    // point wide.
    QCOMPARE(Pixel(image, headings, QPoint(separatorX + 1, h / 2)), heading);
    // None after the last heading.
    const int lastX = header->sectionViewportPosition(4) + header->sectionSize(4) - 2;
    QCOMPARE(Pixel(image, headings, QPoint(lastX, h / 2)), heading);
}

// Changing the application palette takes effect at the next grab, with no call on the list in
// between: row 0 turns from white to the dark even colour, and back.
void tst_myListBox::paletteSwitchShowsAtNextPaint()
{
    Fill();
    const auto row0 = [&] {
        return Pixel(mBox->grab().toImage(), mBox->viewport(), QPoint(2, 9));
    };
    QCOMPARE(row0(), Rgb(0xFFFFFF));
    QApplication::setPalette(QPalette(QColor(0x35, 0x35, 0x35)));
    QCOMPARE(row0(), Rgb(0x1F1F1F));
    QApplication::setPalette(mOriginalPalette);
    QCOMPARE(row0(), Rgb(0xFFFFFF));
}

// The lambda holds a shared pointer, so a change to *version is seen by the reader the list
// already holds. 109999 gives the older bottom line E6E6E6, and 110000 the newer D5D5D5.
void tst_myListBox::headingStyleFollowsSystemVersion()
{
    // The version is asked at each paint, not kept from the first one.
    auto version = std::make_shared<qint64>(109999);
    mBox->SetSystemVersionReader([version] { return *version; });
    QHeaderView *header = mBox->horizontalHeader();
    const auto bottomLine = [&] {
        return Pixel(mBox->grab().toImage(), header->viewport(), QPoint(2, header->height() - 1));
    };
    QCOMPARE(bottomLine(), Rgb(0xE6E6E6));
    *version = 110000;
    QCOMPARE(bottomLine(), Rgb(0xD5D5D5));
}

// The licence sentence repeated four times is longer than the value column can show, so it needs a
// tooltip. "Regular" fits and gets none. Markup in a value must come out escaped, so the tooltip
// shows the characters instead of bold text.
void tst_myListBox::toolTipShowsCutTexts_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("tip"); // empty: no tooltip

    const QString licence = QStringLiteral("This Font Software is licensed under the SIL Open "
                                           "Font License, Version 1.1. ").repeated(4);
    QTest::newRow("fits") << QStringLiteral("Regular") << QString();
    QTest::newRow("cut") << licence << licence;
    QTest::newRow("markup stays text")
        << QStringLiteral("<b>bold</b> & ").repeated(20)
        << QStringLiteral("&lt;b&gt;bold&lt;/b&gt; &amp; ").repeated(20);
}

void tst_myListBox::toolTipShowsCutTexts()
{
    QFETCH(QString, value);
    QFETCH(QString, tip);

    mBox->AddRow(RecordOf({"3", "1", "1033", "13", value}));
    const QPoint at = mBox->visualRect(mBox->model()->index(0, 4)).center();
    // A tooltip help event sent straight to the viewport, at the value cell's centre, stands in
    // for the pointer resting there.
    QHelpEvent event(QEvent::ToolTip, at, mBox->viewport()->mapToGlobal(at));
    QApplication::sendEvent(mBox->viewport(), &event);

    if (tip.isEmpty()) {
        QVERIFY(!QToolTip::isVisible());
    } else {
        // QTRY_VERIFY keeps checking for a while, since the tip may not be visible at once.
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY2(QToolTip::text().contains(tip), qPrintable(QToolTip::text()));
    }
    // Waits until the tip is gone, so the next row does not find the previous one still showing.
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
}

// A short tooltip must fit on one line, and a long one must wrap narrower than its text. For
// column 2 the tooltip text comes from the model's tooltip role for language ID 409, not from the
// value.
void tst_myListBox::toolTipWrapsOnlyLongLines_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("whole");

    // "English (United States), en-US" must not read "English (United /
    // States)"; a licence wraps rather than run off the screen.
    QTest::newRow("what a language ID means") << 2 << QStringLiteral("Regular") << true;
    QTest::newRow("a licence") << 4 << QStringLiteral("This Font Software is licensed under the SIL Open "
                                                      "Font License, Version 1.1. ").repeated(4)
                               << false;
}

void tst_myListBox::toolTipWrapsOnlyLongLines()
{
    QFETCH(int, column);
    QFETCH(QString, value);
    QFETCH(bool, whole);

    mBox->show();
    QVERIFY(QTest::qWaitForWindowExposed(mBox.get()));
    mBox->AddRow(RecordOf({"3", "1", "409", "13", value}));
    const QModelIndex cell = mBox->model()->index(0, column);
    // In the value column the tooltip carries the value itself. Other columns are read from the
    // tooltip role, which says what the ID means.
    const QString text = column == 4 ? value : cell.data(Qt::ToolTipRole).toString();
    QVERIFY(!text.isEmpty());
    const QPoint at = mBox->visualRect(cell).center();
    QHelpEvent event(QEvent::ToolTip, at, mBox->viewport()->mapToGlobal(at));
    QApplication::sendEvent(mBox->viewport(), &event);
    QTRY_VERIFY(QToolTip::isVisible());
    const QLabel *tip = nullptr;
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (const QWidget *window : windows) {
        // The tooltip is a top-level widget of class QTipLabel, found here by class name among the
        // visible windows.
        if (window->isVisible() && window->inherits("QTipLabel"))
            tip = qobject_cast<const QLabel *>(window);
    }
    QVERIFY(tip);
    const int needed = tip->fontMetrics().horizontalAdvance(text);
    // The width the label has for text: contents width minus its margin on both sides. If that
    // width is at least the text's advance, the text sits on one line. If it is less, it wraps.
    const int room = tip->contentsRect().width() - 2 * tip->margin();
    QVERIFY2(whole ? room >= needed : room < needed, qPrintable(QStringLiteral("%1 %2").arg(room).arg(needed)));
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
}

QTEST_MAIN(tst_myListBox)
void tst_myListBox::screenReaderSeesHeadingsAndRecords()
{
    Fill();
    // The list's accessible interface has to present itself as a table, with one row per record
    // and five columns.
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(mBox.get());
    QVERIFY(list);
    QCOMPARE(list->role(), QAccessible::Table);
    QAccessibleTableInterface *table = list->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), kSampleRecords.size());
    QCOMPARE(table->columnCount(), 5);

    // A row of headings, then the records: no row headers, shown or hidden.
    const int rows = int(kSampleRecords.size());
    // One row of five headings comes before the records, so five records give (5 + 1) * 5 = 30
    // children.
    QCOMPARE(list->childCount(), (rows + 1) * 5);
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface *child = list->child(i);
        QVERIFY(child);
        QCOMPARE(list->indexOfChild(child), i);
        QCOMPARE(child->parent(), list);
        // Children go row by row with the headings first. For example, i = 3 is heading 3 (row
        // -1), and i = 7 is row 0, column 2.
        const int row = i / 5 - 1;
        const int column = i % 5;
        if (row < 0) {
            QCOMPARE(child->role(), QAccessible::ColumnHeader);
            QCOMPARE(child->text(QAccessible::Name),
                     mBox->model()->headerData(column, Qt::Horizontal).toString());
            continue;
        }
        QCOMPARE(child->role(), QAccessible::Cell);
        QCOMPARE(child, table->cellAt(row, column));
        QCOMPARE(child->text(QAccessible::Name), kSampleRecords.at(row).at(column));
        QCOMPARE(child->tableCellInterface()->rowIndex(), row);
        QCOMPARE(child->tableCellInterface()->columnIndex(), column);
        QVERIFY(child->tableCellInterface()->rowHeaderCells().isEmpty());
        const auto headings = child->tableCellInterface()->columnHeaderCells();
        QCOMPARE(headings.size(), 1);
        // A cell's only column header is the heading child at the same column index.
        QCOMPARE(headings.first(), list->child(column));
    }
    QCOMPARE(table->rowDescription(0), QString());
    QCOMPARE(table->columnDescription(3), QStringLiteral("Name ID"));
    // One row past the last record there is no cell.
    QVERIFY(!table->cellAt(rows, 0));
    // The IDs say what they mean, as the pointer's tooltip does.
    QCOMPARE(table->cellAt(1, 0)->text(QAccessible::Description),
             mBox->model()->index(1, 0).data(Qt::ToolTipRole).toString());
    QVERIFY(!table->cellAt(1, 0)->text(QAccessible::Description).isEmpty());

    // What lies under a point of the screen.
    QAccessibleInterface *cell = table->cellAt(2, 4);
    // childAt and rect() both use screen coordinates, so a cell's or heading's centre leads back
    // to that same interface.
    QCOMPARE(list->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
    QAccessibleInterface *heading = list->child(1);
    QCOMPARE(list->childAt(heading->rect().center().x(), heading->rect().center().y()), heading);

    // The keys select a whole record, and the cell they reached has the focus.
    mBox->setFocus();
    // Down selects all of row 0. The focused child is the row's value cell (column 4), while every
    // cell in the row counts as selected.
    QTest::keyClick(mBox.get(), Qt::Key_Down);
    QCOMPARE(table->selectedRows(), QList<int>{0});
    QCOMPARE(list->focusChild(), table->cellAt(0, 4));
    QVERIFY(table->cellAt(0, 4)->state().focused);
    QVERIFY(table->cellAt(0, 0)->state().selected);
    QVERIFY(!table->cellAt(1, 0)->state().selected);
    // A screen reader can select a record too.
    QAccessibleActionInterface *action = table->cellAt(3, 1)->actionInterface();
    QVERIFY(action);
    action->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(mBox->SelectedRowIndex(), 3);

    // The heading of the column the list is sorted by says so, and how.
    for (int column = 0; column < 5; ++column)
        QCOMPARE(list->child(column)->text(QAccessible::Description), QString());
    // Only the sorted column's heading carries a description. It names the direction: ascending
    // after the first click, descending after the second.
    ClickHeading(4);
    QCOMPARE(list->child(4)->text(QAccessible::Description), QStringLiteral("Sorted in ascending order"));
    QCOMPARE(list->child(3)->text(QAccessible::Description), QString());
    ClickHeading(4);
    QCOMPARE(list->child(4)->text(QAccessible::Description), QStringLiteral("Sorted in descending order"));
    // After this third click, row 0 must still show something other than record 0's value, as
    // checked below.
    ClickHeading(4);

    // After a sort a cell reads what the list shows in its place.
    for (int row = 0; row < rows; ++row)
        QCOMPARE(table->cellAt(row, 4)->text(QAccessible::Name),
                 mBox->model()->index(row, 4).data().toString());
    QVERIFY(table->cellAt(0, 4)->text(QAccessible::Name) != kSampleRecords.at(0).at(4));

    mBox->RemoveAllRows();
    // An interface fetched before the rows were removed becomes invalid, and only the five
    // headings remain as children.
    QVERIFY(!cell->isValid());
    QCOMPARE(list->childCount(), 5);
}

void tst_myListBox::screenReaderHearsTheCellTheKeysReach_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("row");

    QTest::newRow("first Down") << QList<int>{Qt::Key_Down} << 0;
    // End goes to the last of the five records. Three Downs reach row 2, and Up returns to row 1.
    QTest::newRow("End") << QList<int>{Qt::Key_End} << 4;
    QTest::newRow("Down, Down, Down, Up")
        << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << 1;
}

void tst_myListBox::screenReaderHearsTheCellTheKeysReach()
{
    // Qt tells a screen reader anything only while one listens: this runs as
    // tst_mylistbox_screenreader, on a display with the accessibility bus.
    if (qEnvironmentVariableIsEmpty("QUORVANE_ACCESSIBILITY_BUS"))
        QSKIP("needs the accessibility bus: runs as tst_mylistbox_screenreader");
    // Waits up to 5000 ms for Qt's accessibility to become active before listening.
    QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
                              "Qt's accessibility did not come up on the accessibility bus", 5000);
    QFETCH(QList<int>, keys);
    QFETCH(int, row);

    Fill();
    mBox->activateWindow();
    mBox->setFocus();
    // Cleared before the handler goes in, so that only events from these key presses are heard.
    gHeard.clear();
    // The handler is installed just around the key presses, and the previous one is put back right
    // after, so later updates are not recorded.
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(Hear);
    for (const int key : keys)
        QTest::keyClick(mBox.get(), Qt::Key(key));
    QAccessible::installUpdateHandler(previous);

    QCOMPARE(mBox->SelectedRowIndex(), row);
    // Returns the latest event of the given type. If none was heard, it returns a placeholder with
    // NoRole and -2 indices, so the checks below fail and do not read past the list.
    const auto heard = [](QAccessible::Event type) {
        for (auto it = gHeard.crbegin(); it != gHeard.crend(); ++it) {
            if (it->event == type)
                return *it;
        }
        return HeardCell{type, QAccessible::NoRole, -2, -2, QString()};
    };
    const HeardCell focus = heard(QAccessible::Focus);
    QCOMPARE(focus.role, QAccessible::Cell);
    QCOMPARE(focus.row, row);
    QCOMPARE(focus.column, 4);
    // No sort is active and decoding is off, so the focused cell reads the record's raw value.
    QCOMPARE(focus.name, kSampleRecords.at(row).at(4));
    const HeardCell selected = heard(QAccessible::SelectionAdd);
    QCOMPARE(selected.role, QAccessible::Cell);
    // The selection event has to name the same row the keys reached.
    QCOMPARE(selected.row, row);
}

#include "tst_mylistbox.moc"

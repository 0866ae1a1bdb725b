// SPDX-License-Identifier: Apache-2.0
#include "viewer/NameListModel.h"
#include "viewer/RecordFilter.h"

#include "SampleRecords.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Joins every column's text of one row with '|', the same form in which kSampleRecords rows are
// joined, so a whole record can be compared in one QCOMPARE.
QString RowText(const QAbstractItemModel &model, int row)
{
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column)
        cells << model.index(row, column).data().toString();
    return cells.join(QLatin1Char('|'));
}

// One column's texts in the order the proxy shows them.
QStringList ColumnTexts(const QAbstractItemModel &model, int column)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, column).data().toString();
    return texts;
}

} // namespace

// Checks NameListModel on its own and through a RecordFilter over it, with no window: sorting,
// finding, decoding, row bookkeeping and alignment.
class tst_NameListModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void sortKeepsRecordsWhole_data();
    void sortKeepsRecordsWhole();
    void idsSortAsNumbers_data();
    void idsSortAsNumbers();
    void sortFollowsPersistentIndexes();
    void findSearchesShownTexts();
    void decodeSwitchMovesNothing();
    void sharedValuesAreHeldOnce();
    void fillAndIndexes();
    void outOfRangeCellsAreEmpty();
    void alignment();

private:
    // Loads the five sample records in one call, replacing whatever the model held.
    void Fill() { mModel->SetRecords(SampleRecords()); }

    // Recreated by init() before every test, so no test sees another's records, sort or find text.
    std::unique_ptr<NameListModel> mModel;
    std::unique_ptr<RecordFilter> mFilter;
    // Watches the model's signals and structure while each test runs; any inconsistency fails the
    // running test through QtTest.
    std::unique_ptr<QAbstractItemModelTester> mTester;
    // Does the same for the filter, so a wrong mapping between proxy rows and model rows shows up
    // as a failure too.
    std::unique_ptr<QAbstractItemModelTester> mFilterTester;
};

void tst_NameListModel::init()
{
    // The model is built first, since the filter and both testers take its address.
    mModel = std::make_unique<NameListModel>();
    mFilter = std::make_unique<RecordFilter>(mModel.get());
    mTester = std::make_unique<QAbstractItemModelTester>(
        mModel.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    mFilterTester = std::make_unique<QAbstractItemModelTester>(
        mFilter.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
}

void tst_NameListModel::sortKeepsRecordsWhole_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::SortOrder>("order");
    // In the rows below, records sharing a key keep their record order even when descending: "Font
    // 10" stays ahead of "\30d5" both ways. The value rows expect "Font 2" before "Font 10", so
    // digit runs in values are compared as numbers.
    QTest::addColumn<QStringList>("expected"); // column 4 texts after the sort

    // IDs are ordered by value; equal keys keep their order in both
    // directions.
    QTest::newRow("platform ascending") << 0 << Qt::AscendingOrder
        << QStringList{"Regular", "Font 2", "Font 10", "\\30d5", "font 2"};
    QTest::newRow("platform descending") << 0 << Qt::DescendingOrder
        << QStringList{"font 2", "Font 10", "\\30d5", "Font 2", "Regular"};
    QTest::newRow("language ascending") << 2 << Qt::AscendingOrder
        << QStringList{"Font 2", "Regular", "font 2", "Font 10", "\\30d5"};
    QTest::newRow("value ascending, case ignored") << 4 << Qt::AscendingOrder
        << QStringList{"\\30d5", "Font 2", "font 2", "Font 10", "Regular"};
    QTest::newRow("value descending") << 4 << Qt::DescendingOrder
        << QStringList{"Regular", "Font 10", "Font 2", "font 2", "\\30d5"};
}

void tst_NameListModel::sortKeepsRecordsWhole()
{
    QFETCH(int, column);
    QFETCH(Qt::SortOrder, order);
    QFETCH(QStringList, expected);

    // With decoding off, the value column shows the escaped text "\30d5", which is what the
    // expected lists hold.
    mModel->SetDecode(false);
    Fill();
    mFilter->sort(column, order);

    QCOMPARE(ColumnTexts(*mFilter, 4), expected);
    // Each shown row is its record whole: position and raw value with it.
    for (int row = 0; row < mFilter->rowCount(); ++row) {
        // kPositionRole gives the record's index in kSampleRecords, so the shown row can be
        // checked against its source record whatever the sort did.
        const int position = mFilter->index(row, 0).data(NameListModel::kPositionRole).toInt();
        QCOMPARE(RowText(*mFilter, row), kSampleRecords.at(position).join(QLatin1Char('|')));
        QCOMPARE(mFilter->index(row, 4).data(NameListModel::kRawValueRole).toString(),
                 kSampleRecords.at(position).at(4));
    }
    // The records below never moved.
    for (int row = 0; row < kSampleRecords.size(); ++row)
        QCOMPARE(RowText(*mModel, row), kSampleRecords.at(row).join(QLatin1Char('|')));

    // A sort column of -1 undoes the sort, so the filter must again show the model's own order.
    mFilter->sort(-1, Qt::AscendingOrder);
    QCOMPARE(ColumnTexts(*mFilter, 4), ColumnTexts(*mModel, 4));
}

void tst_NameListModel::idsSortAsNumbers_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("texts");  // in record order, as spot writes them
    QTest::addColumn<QStringList>("sorted"); // ascending, as shown

    // Platform, encoding and language IDs are hexadecimal of any width, name
    // IDs decimal; as text "13" would come before "3" and "a" after "10".
    QTest::newRow("platform 0x13 after 0x3") << 0 << QStringList{"13", "3", "a", "0", "10"}
                                             << QStringList{"0", "3", "a", "10", "13"};
    QTest::newRow("leading zeros read as the number") << 1 << QStringList{"0001", "a", "0", "00b", "2"}
                                                      << QStringList{"0", "1", "2", "a", "b"};
    QTest::newRow("language, hexadecimal widths") << 2 << QStringList{"1004", "40c", "c04", "401", "40a"}
                                                  << QStringList{"401", "40a", "40c", "c04", "1004"};
    QTest::newRow("name ID, decimal") << 3 << QStringList{"256", "25", "3", "16", "2"}
                                      << QStringList{"2", "3", "16", "25", "256"};
    QTest::newRow("equal keys keep record order") << 0 << QStringList{"3", "1", "3", "1", "3"}
                                                  << QStringList{"1", "1", "3", "3", "3"};
}

void tst_NameListModel::idsSortAsNumbers()
{
    QFETCH(int, column);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, sorted);
    QList<QStringList> rows;
    for (const QString &text : std::as_const(texts)) {
        // Column 4 carries the record's index in the input, so ties can later be checked against
        // the order the records were added in.
        QStringList cells{"3", "1", "409", "1", QString::number(rows.size())};
        cells[column] = text;
        rows << cells;
    }
    mModel->SetRecords(RecordsOf(rows));
    // Among equal keys the record that came first comes first, both ways.
    const auto equalKeysInRecordOrder = [&] {
        // Walks adjacent shown rows; wherever two keys are equal, the earlier-added record
        // (smaller column 4 number) must come first.
        const QStringList keys = ColumnTexts(*mFilter, column);
        const QStringList added = ColumnTexts(*mFilter, 4);
        for (int i = 1; i < keys.size(); ++i) {
            if (keys.at(i) == keys.at(i - 1) && added.at(i - 1).toInt() > added.at(i).toInt())
                return false;
        }
        return true;
    };
    mFilter->sort(column, Qt::AscendingOrder);
    QCOMPARE(ColumnTexts(*mFilter, column), sorted);
    QVERIFY(equalKeysInRecordOrder());
    mFilter->sort(column, Qt::DescendingOrder);
    // The descending list is the ascending one reversed in its keys only; the tie check that
    // follows still demands record order among equal keys.
    std::reverse(sorted.begin(), sorted.end());
    QCOMPARE(ColumnTexts(*mFilter, column), sorted);
    QVERIFY(equalKeysInRecordOrder());
}

void tst_NameListModel::sortFollowsPersistentIndexes()
{
    mModel->SetDecode(false);
    Fill();
    // The selection and the current row of a view are persistent indexes.
    const QPersistentModelIndex japanese = mFilter->index(3, 2);
    // Five records were added in one batch, so the last added row is 4.
    QCOMPARE(mModel->LastAddedRowIndex(), 4);

    mFilter->sort(4, Qt::AscendingOrder);

    // Sorted by value with decoding off, the escaped "\30d5" comes first, so the tracked cell
    // moves from row 3 to row 0.
    QCOMPARE(japanese.row(), 0);
    QCOMPARE(japanese.column(), 2);
    QCOMPARE(japanese.data().toString(), QStringLiteral("1041"));
    QCOMPARE(japanese.data(NameListModel::kPositionRole).toInt(), 3);
}

void tst_NameListModel::findSearchesShownTexts()
{
    Fill();
    // The find is case-insensitive: "FONT 2" matches "Font 2" and "font 2" but not "Font 10".
    mFilter->SetFindText(QStringLiteral("FONT 2"));
    QCOMPARE(ColumnTexts(*mFilter, 4), (QStringList{"Font 2", "font 2"}));
    // IDs are found as they are written.
    mFilter->SetFindText(QStringLiteral("1041"));
    QCOMPARE(mFilter->rowCount(), 1);
    // With decoding on, the value is found as it reads, not as escaped.
    mFilter->SetFindText(QStringLiteral("\u30d5"));
    QCOMPARE(mFilter->rowCount(), 1);
    // The find text is left unchanged; switching decoding alone must make the filter look again at
    // the now-escaped value and drop its one match.
    mModel->SetDecode(false);
    QCOMPARE(mFilter->rowCount(), 0);
    mFilter->SetFindText(QString());
    QCOMPARE(mFilter->rowCount(), kSampleRecords.size());
}

void tst_NameListModel::decodeSwitchMovesNothing()
{
    Fill();
    // Decoding is on by default, so the value cell reads as the character rather than its escape.
    QVERIFY(mModel->Decode());
    QCOMPARE(mModel->CellTextAt(3, 4), QStringLiteral("\u30d5"));
    mFilter->sort(2, Qt::DescendingOrder);
    // Holds the language column's order under a descending sort, to show later that switching
    // decoding leaves rows where they are.
    const QStringList positions = ColumnTexts(*mFilter, 2);
    QSignalSpy changes(mModel.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy layout(mModel.get(), &QAbstractItemModel::layoutChanged);
    QSignalSpy reset(mModel.get(), &QAbstractItemModel::modelReset);

    mModel->SetDecode(false);
    // One change of the value column alone; the records stay where they are.
    QCOMPARE(changes.count(), 1);
    // One dataChanged from (0,4) to (4,4) covers the value column of all five rows and nothing
    // else.
    QCOMPARE(changes.at(0).at(0).toModelIndex(), mModel->index(0, 4));
    QCOMPARE(changes.at(0).at(1).toModelIndex(), mModel->index(4, 4));
    QCOMPARE(layout.count(), 0);
    QCOMPARE(reset.count(), 0);
    QCOMPARE(mModel->CellTextAt(3, 4), QStringLiteral("\\30d5"));
    QCOMPARE(ColumnTexts(*mFilter, 2), positions);
    // Switching to what it already is changes nothing.
    mModel->SetDecode(false);
    QCOMPARE(changes.count(), 1);
}

void tst_NameListModel::sharedValuesAreHeldOnce()
{
    // A crafted table can point thousands of records at one long string:
    // its text is made once, not once per record.
    const QByteArray value = QByteArray("\\00e9").repeated(1000);
    QList<NameRecord> records;
    for (int i = 0; i < 3; ++i)
        records.append(NameRecord(3, 1, 0x409, 256 + i, value, 2000, i));
    mModel->SetRecords(records);
    const QString first = mModel->CellTextAt(0, 4);
    QCOMPARE(first, QString(1000, QChar(0xe9)));
    // The same data pointer for rows 0 and 2 shows the decoded text is held once and shared.
    QCOMPARE(mModel->CellTextAt(2, 4).constData(), first.constData());

    // Found in all of them, and in none once other records take their place.
    mFilter->SetFindText(QString(2, QChar(0xe9)));
    QCOMPARE(mFilter->rowCount(), 3);
    for (NameRecord &record : records)
        record = NameRecord(3, 1, 0x409, record.nameID(), QByteArray("\\00e8").repeated(1000), 2000,
                            record.position());
    // Equal lengths and positions but other bytes: the model must not reuse text decoded for the
    // old records, so the é find now matches none.
    mModel->SetRecords(records);
    QCOMPARE(mFilter->rowCount(), 0);
}

void tst_NameListModel::fillAndIndexes()
{
    QCOMPARE(mModel->LastRowIndex(), -1);
    QCOMPARE(mModel->LastAddedRowIndex(), -1);

    // The language text "1033" is kept as written in the row text, shown on the next lines.
    mModel->AddRecords({RecordOf({"3", "1", "1033", "6", "PS-Name"})});
    QCOMPARE(mModel->LastAddedRowIndex(), 0);
    mModel->AddRecords(SampleRecords());
    // LastAddedRowIndex points at the last row of the latest batch: 1 record gives 0, then 5 more
    // give 5.
    QCOMPARE(mModel->LastAddedRowIndex(), 5);
    QCOMPARE(mModel->LastRowIndex(), 5);
    QCOMPARE(RowText(*mModel, 0), QStringLiteral("3|1|1033|6|PS-Name"));
    QCOMPARE(RowText(*mModel, 5), QStringLiteral("10|1|0|3|font 2"));
    QCOMPARE(mModel->RecordAt(5).languageID(), 0);
    // Row 1 is the first sample record; its language ID is held as the number 0x1033.
    QCOMPARE(mModel->RecordAt(1).languageID(), 0x1033);

    mModel->RemoveAllRows();
    QCOMPARE(mModel->LastRowIndex(), -1);
    QCOMPARE(mModel->LastAddedRowIndex(), -1);
    QCOMPARE(mModel->rowCount(), 0);
}

void tst_NameListModel::outOfRangeCellsAreEmpty()
{
    Fill();
    QSignalSpy changes(mModel.get(), &QAbstractItemModel::dataChanged);
    // Rows -1 and 5 and columns -1 and 5 lie just outside the five-by-five table.
    for (const auto &[row, column] : {std::pair{-1, 0}, {5, 0}, {0, -1}, {0, 5}}) {
        // Problems are set only on out-of-range rows; row 0 is in range and is left without
        // problems for the check at the end.
        if (row != 0)
            mModel->SetRowProblemsAt(row, QStringLiteral("x"));
        QCOMPARE(mModel->CellTextAt(row, column), QString());
        QVERIFY(!mModel->index(row, column).data().isValid());
    }
    QVERIFY(!mModel->RecordAt(5).isValid());
    // Setting problems on rows that do not exist must emit no change signal.
    QCOMPARE(changes.count(), 0);
    // A row whose problems were never set has none.
    QCOMPARE(mModel->RowProblemsAt(0), QString());
}

void tst_NameListModel::alignment()
{
    Fill();
    // Setting only the horizontal part still yields vertical centring, both in the cells and in
    // the header.
    mModel->SetColumnAlignmentAt(0, Qt::AlignHCenter);
    const auto alignment = [](const QVariant &value) { return Qt::Alignment(value.toInt()); };
    QCOMPARE(alignment(mModel->index(2, 0).data(Qt::TextAlignmentRole)),
             Qt::AlignHCenter | Qt::AlignVCenter);
    QCOMPARE(alignment(mModel->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole)),
             Qt::AlignHCenter | Qt::AlignVCenter);
    // Columns without a set alignment default to left and vertically centred.
    QCOMPARE(alignment(mModel->index(2, 4).data(Qt::TextAlignmentRole)),
             Qt::AlignLeft | Qt::AlignVCenter);
}

// Only the model and filter are tested, which need no application object.
QTEST_APPLESS_MAIN(tst_NameListModel)
#include "tst_namelistmodel.moc"

// SPDX-License-Identifier: Apache-2.0
#include "viewer/NameListModel.h"

#include "SampleRecords.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

namespace {

QString RowText(const NameListModel &model, int row)
{
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column)
        cells << model.CellTextAt(row, column);
    return cells.join(QLatin1Char('|'));
}

} // namespace

class tst_NameListModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void sortKeepsTagsWithTheirRows_data();
    void sortKeepsTagsWithTheirRows();
    void sortFollowsPersistentIndexes();
    void noSortColumnKeepsOrder();
    void fillAndIndexes();
    void columnRewriteIsOneChange();
    void outOfRangeCellsAreIgnored();
    void alignment();

private:
    void Fill();

    std::unique_ptr<NameListModel> mModel;
    std::unique_ptr<QAbstractItemModelTester> mTester;
};

void tst_NameListModel::init()
{
    mModel = std::make_unique<NameListModel>();
    mTester = std::make_unique<QAbstractItemModelTester>(
        mModel.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
}

void tst_NameListModel::Fill()
{
    mModel->AddRows(kSampleRecords);
    for (int row = 0; row < kSampleRecords.size(); ++row)
        mModel->SetCellTagAt(row, 4, QStringLiteral("raw:") + kSampleRecords.at(row).at(4));
}

void tst_NameListModel::sortKeepsTagsWithTheirRows_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<QStringList>("expected"); // column 4 texts after the sort

    // IDs are ordered as text with numbers by value; equal texts keep their
    // order in both directions.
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

void tst_NameListModel::sortKeepsTagsWithTheirRows()
{
    QFETCH(int, column);
    QFETCH(Qt::SortOrder, order);
    QFETCH(QStringList, expected);

    Fill();
    mModel->sort(column, order);

    QStringList values;
    for (int row = 0; row <= mModel->LastRowIndex(); ++row) {
        values << mModel->CellTextAt(row, 4);
        QCOMPARE(mModel->CellTagAt(row, 4), QStringLiteral("raw:") + mModel->CellTextAt(row, 4));
    }
    QCOMPARE(values, expected);
}

void tst_NameListModel::sortFollowsPersistentIndexes()
{
    Fill();
    // The selection and the current row of a view are persistent indexes.
    const QPersistentModelIndex japanese = mModel->index(3, 2);
    QCOMPARE(mModel->LastAddedRowIndex(), 4);

    mModel->sort(4, Qt::AscendingOrder);

    QCOMPARE(japanese.row(), 0);
    QCOMPARE(japanese.column(), 2);
    QCOMPARE(japanese.data().toString(), QStringLiteral("1041"));
    // The last added row is still the one that was added last.
    QCOMPARE(mModel->CellTextAt(mModel->LastAddedRowIndex(), 4), QStringLiteral("font 2"));
}

void tst_NameListModel::noSortColumnKeepsOrder()
{
    Fill();
    QSignalSpy layout(mModel.get(), &QAbstractItemModel::layoutChanged);
    mModel->sort(-1, Qt::AscendingOrder);
    QCOMPARE(layout.count(), 0);
    for (int row = 0; row < kSampleRecords.size(); ++row)
        QCOMPARE(RowText(*mModel, row), kSampleRecords.at(row).join(QLatin1Char('|')));
}

void tst_NameListModel::fillAndIndexes()
{
    QCOMPARE(mModel->LastRowIndex(), -1);
    QCOMPARE(mModel->LastAddedRowIndex(), -1);

    mModel->AddRow({"3", "1", "1033", "6", "PS-Name"});
    QCOMPARE(mModel->LastAddedRowIndex(), 0);
    mModel->AddRows(kSampleRecords);
    QCOMPARE(mModel->LastAddedRowIndex(), 5);
    QCOMPARE(mModel->LastRowIndex(), 5);
    QCOMPARE(RowText(*mModel, 0), QStringLiteral("3|1|1033|6|PS-Name"));
    QCOMPARE(RowText(*mModel, 5), QStringLiteral("10|1|0|3|font 2"));

    // Short rows are padded, long ones cut to the five columns.
    mModel->AddRow({"1", "0"});
    QCOMPARE(RowText(*mModel, 6), QStringLiteral("1|0|||"));
    mModel->AddRow({"1", "0", "0", "1", "A", "extra"});
    QCOMPARE(RowText(*mModel, 7), QStringLiteral("1|0|0|1|A"));

    mModel->RemoveAllRows();
    QCOMPARE(mModel->LastRowIndex(), -1);
    QCOMPARE(mModel->LastAddedRowIndex(), -1);
    QCOMPARE(mModel->rowCount(), 0);
}

void tst_NameListModel::columnRewriteIsOneChange()
{
    Fill();
    QSignalSpy changes(mModel.get(), &QAbstractItemModel::dataChanged);

    mModel->SetCellTextsOfColumn(4, {"a", "b", "c", "d", "e"});
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toModelIndex(), mModel->index(0, 4));
    QCOMPARE(changes.at(0).at(1).toModelIndex(), mModel->index(4, 4));
    QCOMPARE(RowText(*mModel, 4), QStringLiteral("10|1|0|3|e"));
    // The raw values are untouched.
    QCOMPARE(mModel->CellTagAt(4, 4), QStringLiteral("raw:font 2"));

    // Fewer texts than rows rewrite only the first rows.
    changes.clear();
    mModel->SetCellTextsOfColumn(4, {"x"});
    QCOMPARE(changes.count(), 1);
    QCOMPARE(mModel->CellTextAt(0, 4), QStringLiteral("x"));
    QCOMPARE(mModel->CellTextAt(1, 4), QStringLiteral("b"));
}

void tst_NameListModel::outOfRangeCellsAreIgnored()
{
    Fill();
    QSignalSpy changes(mModel.get(), &QAbstractItemModel::dataChanged);
    for (const auto &[row, column] : {std::pair{-1, 0}, {5, 0}, {0, -1}, {0, 5}}) {
        mModel->SetCellTextAt(row, column, QStringLiteral("x"));
        mModel->SetCellTagAt(row, column, QStringLiteral("x"));
        QCOMPARE(mModel->CellTextAt(row, column), QString());
        QCOMPARE(mModel->CellTagAt(row, column), QString());
    }
    mModel->SetCellTextsOfColumn(7, {"x"});
    QCOMPARE(changes.count(), 0);
    // A cell whose tag was never set reads as empty.
    QCOMPARE(mModel->CellTagAt(0, 0), QString());
}

void tst_NameListModel::alignment()
{
    Fill();
    mModel->SetColumnAlignmentAt(0, Qt::AlignHCenter);
    const auto alignment = [](const QVariant &value) { return Qt::Alignment(value.toInt()); };
    QCOMPARE(alignment(mModel->index(2, 0).data(Qt::TextAlignmentRole)),
             Qt::AlignHCenter | Qt::AlignVCenter);
    QCOMPARE(alignment(mModel->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole)),
             Qt::AlignHCenter | Qt::AlignVCenter);
    QCOMPARE(alignment(mModel->index(2, 4).data(Qt::TextAlignmentRole)),
             Qt::AlignLeft | Qt::AlignVCenter);
}

QTEST_APPLESS_MAIN(tst_NameListModel)
#include "tst_namelistmodel.moc"

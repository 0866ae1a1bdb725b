// SPDX-License-Identifier: Apache-2.0
#include "viewer/RecordFilter.h"

#include "viewer/NameListModel.h"

RecordFilter::RecordFilter(NameListModel *records, QObject *parent)
    : QSortFilterProxyModel(parent)
    , mRecords(records)
{
    // Changes below are filtered again in one pass (Refilter), not row range
    // by row range: a decoding switch rewrites a whole column at once, and
    // thousands of separate removals would each move every row after them.
    setDynamicSortFilter(false);
    setSourceModel(records);
    // Only the texts are searched: a problem note or an alignment coming to
    // a row changes nothing of what is shown.
    connect(records, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &, const QModelIndex &, const QList<int> &roles) {
                if (!mFindText.isEmpty() && (roles.isEmpty() || roles.contains(Qt::DisplayRole)))
                    Refilter();
            });
}

void RecordFilter::SetFindText(const QString &text)
{
    if (text == mFindText)
        return;
    mFindText = text;
    Refilter();
}

void RecordFilter::Refilter()
{
    // One layout change: the view keeps its selection and current record
    // where they are still shown and drops them where they are not.
    invalidate();
}

void RecordFilter::sort(int column, Qt::SortOrder order)
{
    mRecords->sort(column, order);
}

bool RecordFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (mFindText.isEmpty() || sourceParent.isValid())
        return true;
    const int columns = mRecords->columnCount();
    for (int column = 0; column < columns; ++column) {
        if (mRecords->CellTextAt(sourceRow, column).contains(mFindText, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// SPDX-License-Identifier: Apache-2.0
#include "viewer/ComparisonFilter.h"

#include "common/FinderCompare.h"
#include "viewer/ComparisonModel.h"

ComparisonFilter::ComparisonFilter(ComparisonModel *comparison, QObject *parent)
    : QSortFilterProxyModel(parent)
    , mComparison(comparison)
{
    // The rows change only all at once (a reset), and each switch below
    // filters again in one pass.
    setDynamicSortFilter(false);
    // Sorting reads kSortRole, so the change column compares its kind as an integer and the ID
    // columns compare the IDs as numbers.
    setSortRole(ComparisonModel::kSortRole);
    setSourceModel(comparison);
}

void ComparisonFilter::SetChangesOnly(bool changesOnly)
{
    // An unchanged setting returns before invalidate, so setting the same value again costs no
    // filtering pass.
    if (changesOnly == mChangesOnly)
        return;
    mChangesOnly = changesOnly;
    invalidate();
}

void ComparisonFilter::SetFindText(const QString &text)
{
    if (text == mFindText)
        return;
    mFindText = text;
    invalidate();
}

bool ComparisonFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    // The table has only top-level rows, so a child index is accepted without looking at it.
    if (sourceParent.isValid())
        return true;
    if (mChangesOnly && !mComparison->ChangeAt(sourceRow).isChange())
        return false;
    if (mFindText.isEmpty())
        return true;
    // Every column is searched, the change column by its word without the mark, so finding "added"
    // keeps the rows of that kind.
    for (int column = 0; column < ComparisonModel::kColumnCount; ++column) {
        if (mComparison->CellTextAt(sourceRow, column).contains(mFindText, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool ComparisonFilter::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const int column = left.column();
    // The sort role gives text for the value columns, and toInt would turn every value into 0, so
    // these columns compare their shown text with FinderCompare, where a negative result puts the
    // left row first.
    if (column == ComparisonModel::kBeforeColumn || column == ComparisonModel::kAfterColumn)
        return FinderCompare(mComparison->CellTextAt(left.row(), column),
                             mComparison->CellTextAt(right.row(), column))
               < 0;
    return left.data(sortRole()).toInt() < right.data(sortRole()).toInt();
}

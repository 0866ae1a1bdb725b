// SPDX-License-Identifier: Apache-2.0
#include "viewer/RecordFilter.h"

#include "common/FinderCompare.h"
#include "viewer/NameListModel.h"

#include <algorithm>

RecordFilter::RecordFilter(NameListModel *records, QObject *parent)
    : QSortFilterProxyModel(parent)
    , mRecords(records)
{
    // Changes below are sorted and filtered again in one pass (Refilter),
    // not row range by row range: a decoding switch rewrites a whole column
    // at once, and thousands of separate moves would each shift every row
    // after them.
    setDynamicSortFilter(false);
    setSortRole(NameListModel::kSortRole);
    setSourceModel(records);
    // New records bring new texts: what was found in the old ones goes.
    const auto forget = [this] { mLongValueFound.clear(); };
    connect(records, &QAbstractItemModel::modelAboutToBeReset, this, forget);
    connect(records, &QAbstractItemModel::rowsAboutToBeInserted, this, forget);
    // Only the shown texts matter: a problem note or an alignment coming to
    // a row changes nothing of what is found or of the order.
    connect(records, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles) {
                if (!roles.isEmpty() && !roles.contains(Qt::DisplayRole))
                    return;
                const bool sortedByIt = sortColumn() >= topLeft.column() && sortColumn() <= bottomRight.column();
                if (!mFindText.isEmpty() || sortedByIt)
                    Refilter();
            });
}

void RecordFilter::SetFindText(const QString &text)
{
    if (text == mFindText)
        return;
    mFindText = text;
    // The IDs are written in hexadecimal digits alone: a text with anything
    // else in it is never found among them.
    mFindInIDs = !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.isDigit() || (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'));
    });
    Refilter();
}

void RecordFilter::Refilter()
{
    // One layout change: the view keeps its selection and current record
    // where they are still shown and drops them where they are not.
    mLongValueFound.clear();
    invalidate();
}

bool RecordFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (mFindText.isEmpty() || sourceParent.isValid())
        return true;
    const QString value = mRecords->CellTextAt(sourceRow, NameListModel::kValueColumn);
    // The records that share a long value share its text too: it is
    // searched once per pass, not once per record.
    bool found = false;
    if (value.size() > kLongValue) {
        const auto known = mLongValueFound.constFind(value.constData());
        if (known != mLongValueFound.cend()) {
            found = *known;
        } else {
            found = value.contains(mFindText, Qt::CaseInsensitive);
            mLongValueFound.insert(value.constData(), found);
        }
    } else {
        found = value.contains(mFindText, Qt::CaseInsensitive);
    }
    if (found)
        return true;
    if (!mFindInIDs)
        return false;
    for (int column = 0; column < NameListModel::kValueColumn; ++column) {
        if (mRecords->CellTextAt(sourceRow, column).contains(mFindText, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool RecordFilter::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const int column = left.column();
    if (column == NameListModel::kValueColumn)
        return FinderCompare(mRecords->CellTextAt(left.row(), column),
                             mRecords->CellTextAt(right.row(), column))
               < 0;
    return mRecords->RecordAt(left.row()).id(column) < mRecords->RecordAt(right.row()).id(column);
}

// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QSortFilterProxyModel>

class ComparisonModel;

// The rows of a comparison the list shows, in the order it shows them: the
// changes alone or every pair, narrowed to those in which some cell contains
// the find text (case ignored), sorted as the record list sorts (IDs as
// numbers, values as a file manager orders names).
class ComparisonFilter : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit ComparisonFilter(ComparisonModel *comparison, QObject *parent = nullptr);

    bool ChangesOnly() const { return mChangesOnly; }
    void SetChangesOnly(bool changesOnly);
    QString FindText() const { return mFindText; }
    void SetFindText(const QString &text);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    ComparisonModel *mComparison;
    QString mFindText;
    bool mChangesOnly = true;
};

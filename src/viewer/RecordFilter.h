// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QSortFilterProxyModel>

class NameListModel;

// The records the list shows: those in which some cell contains the find
// text, case ignored, in the order of the model below. Sorting is the
// model's own (it keeps each row's hidden tags with it), so asking this
// proxy to sort sorts the model.
class RecordFilter : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit RecordFilter(NameListModel *records, QObject *parent = nullptr);

    QString FindText() const { return mFindText; }
    // An empty text shows every record.
    void SetFindText(const QString &text);

    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    void Refilter();

    NameListModel *mRecords;
    QString mFindText;
};

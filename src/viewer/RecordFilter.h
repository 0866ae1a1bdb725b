// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QHash>
#include <QSortFilterProxyModel>

class NameListModel;

// The records the list shows, in the order it shows them: those in which
// some cell contains the find text (case ignored), sorted by a column when
// one is chosen. The IDs sort as the numbers they are ("40a" after "409",
// 0x13 after 0x3), the value as a file manager orders names; records that
// compare equal keep the order of their table in either direction. The
// records below never move: a row there is a record.
class RecordFilter : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit RecordFilter(NameListModel *records, QObject *parent = nullptr);

    QString FindText() const { return mFindText; }
    // An empty text shows every record.
    void SetFindText(const QString &text);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    void Refilter();

    NameListModel *mRecords;
    QString mFindText;
    bool mFindInIDs = false;
    static constexpr qsizetype kLongValue = 64;
    mutable QHash<const QChar *, bool> mLongValueFound;
};

// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "names/NameChange.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
#include <QVector>

// The rows of a comparison of two fonts' name tables, one per pair of
// records in key order: the change (by word and mark), the four IDs, and
// the value before and after as the list shows values (decoded or raw).
class ComparisonModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { kChangeColumn = 0, kFirstIDColumn = 1, kBeforeColumn = 5, kAfterColumn = 6, kColumnCount = 7 };
    enum Role {
        // What the column sorts by: the change's kind, the ID as a number,
        // the value as shown.
        kSortRole = Qt::UserRole + 20,
        // Whether the row is a change (false for a record left as it was).
        kIsChangeRole,
    };

    explicit ComparisonModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Shows these pairs in place of any before (one reset), their values as
    // they were compared.
    void SetChanges(const QList<NameChange> &changes, bool decode);
    void RemoveAllRows() { SetChanges({}, mDecode); }

    // An out-of-range row answers a change between two invalid records.
    const NameChange &ChangeAt(int row) const;
    int LastRowIndex() const { return int(mChanges.size()) - 1; }
    int ChangeCount() const { return mChangeCount; }

    // What a cell shows; the change column's word without its mark.
    QString CellTextAt(int row, int column) const;
    // The value the row's font has now, or had, for a removed record.
    QString ValueTextAt(int row) const;
    // The seven cells joined by tabs, as a line of the clipboard.
    QString RowTextAt(int row) const;

    static QStringList Headings();
    // The change column's word, translated; empty for a record left as it was.
    static QString KindText(NameChange::Kind kind);
    // The word's mark, told apart by shape as well as by place.
    static QString KindMark(NameChange::Kind kind);
    static QString kChangedFromTo(const QString &before, const QString &after);
    static QString kChangeCount(int count);

private:
    bool IsCell(int row, int column) const;

    QList<NameChange> mChanges;
    QVector<QString> mBefore; // as shown, one per row
    QVector<QString> mAfter;
    QStringList mHeadings;
    int mChangeCount = 0;
    bool mDecode = true;
};

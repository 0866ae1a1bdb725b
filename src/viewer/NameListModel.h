// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "extraction/NameRecord.h"

#include <QAbstractTableModel>
#include <QBitArray>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QVector>

// The records of the list, one row each, in the order of the font's table:
// a row is a record, whatever a view above sorts or hides. The four ID
// columns show the IDs as spot writes them; the value column shows the
// value raw or decoded, made when it is first asked for and kept until the
// records or the decoding change.
class NameListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Role {
        // What a row's problems read as, for a view that marks such rows.
        kProblemRole = Qt::UserRole + 1,
        // Whether one of them is an error rather than a warning, for the mark.
        kProblemIsErrorRole,
        // The value as spot wrote it, escapes and all.
        kRawValueRole,
        // The record's place in its font's table.
        kPositionRole,
        // What the column sorts by: the ID as a number, the value as shown.
        kSortRole,
    };

    static constexpr int kValueColumn = NameRecord::kValue;

    // The headings of the record list, one per field of a name record.
    static QStringList RecordHeadings();
    // What a heading's tooltip says of its IDs' notation.
    static QString HeadingTip(int section);

    explicit NameListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Shows these records in place of any before (one reset).
    void SetRecords(const QList<NameRecord> &records);
    // Adds records after those shown; the rows already there keep their
    // selection.
    void AddRecords(const QList<NameRecord> &records);
    void RemoveAllRows();
    int LastAddedRowIndex() const { return mLastAddedRow; }
    int LastRowIndex() const { return int(mRecords.size()) - 1; }

    // An out-of-range row answers an invalid record.
    const NameRecord &RecordAt(int row) const;
    const QList<NameRecord> &Records() const { return mRecords; }

    // What a cell shows; empty out of range.
    QString CellTextAt(int row, int column) const;

    // Whether the value column shows values decoded. Switching changes that
    // column's texts alone: no row moves and no selection changes here.
    bool Decode() const { return mDecode; }
    void SetDecode(bool decode);

    // What is wrong with a row's record, for its tooltip, a screen reader
    // and its mark, and whether it is an error or only warnings; empty for a
    // sound record.
    QString RowProblemsAt(int row) const;
    void SetRowProblemsAt(int row, const QString &problems, bool error = false);

    Qt::Alignment ColumnAlignmentAt(int column) const;
    void SetColumnAlignmentAt(int column, Qt::Alignment alignment);

private:
    bool IsCell(int row, int column) const;
    const QString &ShownValue(int row) const;
    void ForgetShownValues();

    QStringList mHeadings;
    QVector<Qt::Alignment> mAlignments;
    QList<NameRecord> mRecords;
    struct RowProblems
    {
        QString text;
        bool error = false;
    };
    QVector<RowProblems> mProblems; // one per row, or none at all
    bool mDecode = true;
    // The value column's texts, each made when first asked for: a list
    // shows a screenful, and only sorting or finding by value needs them
    // all. A long value that many records share is made, and held, once.
    static constexpr qsizetype kShareableLength = 64;
    mutable QVector<QString> mShown;
    mutable QBitArray mMade;
    mutable QHash<const char *, QString> mMadeLong;
    int mLastAddedRow = -1;
};

// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
#include <QVector>

#include <functional>

// The rows of the record list, held as plain texts: five cell texts per row
// and, per cell, a tag that is never shown (the window keeps each
// raw name value there). A row's tags travel with it when the list is sorted.
class NameListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // What a row's problems read as, for a view that marks such rows.
    static constexpr int kProblemRole = Qt::UserRole + 1;
    // Whether one of them is an error rather than a warning, for the mark.
    static constexpr int kProblemIsErrorRole = Qt::UserRole + 2;

    // The headings of the record list, one per field of a name record.
    static QStringList RecordHeadings();

    explicit NameListModel(const QStringList &headings = RecordHeadings(),
                           QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Column -1 puts the rows back in the order they were added in.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // A column whose texts are numbers sorts by the number each text reads
    // as; texts that are no number answer a negative key and come first.
    // Other columns sort their texts as a file manager does.
    using SortKey = std::function<qint64(QStringView)>;
    void SetColumnSortKey(int column, SortKey key);

    // A note on a cell (what its text means), answered as the cell's tooltip
    // and accessible description; empty for none. Made when asked for.
    using CellNote = std::function<QString(const NameListModel &, int row, int column)>;
    void SetCellNote(CellNote note) { mCellNote = std::move(note); }

    void RemoveAllRows();
    // Cells beyond the column count are dropped, missing ones stay empty.
    void AddRow(const QStringList &cells);
    void AddRows(const QList<QStringList> &rows);
    int LastAddedRowIndex() const { return mLastAddedRow; }
    int LastRowIndex() const { return mRowCount - 1; }

    // Out-of-range rows or columns read as empty and are not written.
    QString CellTextAt(int row, int column) const;
    void SetCellTextAt(int row, int column, const QString &text);
    QString CellTagAt(int row, int column) const;
    void SetCellTagAt(int row, int column, const QString &tag);
    // Rewrites one column of the first texts.size() rows with a single change
    // notification, so switching what a column shows costs one repaint.
    void SetCellTextsOfColumn(int column, const QStringList &texts);

    // What is wrong with a row's record, for its tooltip, a screen reader
    // and its mark, and whether it is an error or only warnings; empty for a
    // sound record. Travels with its row when the list is sorted.
    QString RowProblemsAt(int row) const;
    void SetRowProblemsAt(int row, const QString &problems, bool error = false);

    Qt::Alignment ColumnAlignmentAt(int column) const;
    void SetColumnAlignmentAt(int column, Qt::Alignment alignment);

private:
    bool IsCell(int row, int column) const;
    qsizetype At(int row, int column) const { return qsizetype(row) * mColumns + column; }
    void AppendCells(const QStringList &cells);
    template <class Less>
    void Reorder(Less less);

    QStringList mHeadings;
    int mColumns;
    QVector<Qt::Alignment> mAlignments;
    // Row after row, mColumns texts each: a few large blocks rather than two
    // lists per row keep filling and emptying a long list cheap.
    QVector<QString> mCells;
    QVector<QString> mTags; // as long as mCells
    QVector<int> mAddedAs; // per row, its place in the order of adding
    QVector<SortKey> mSortKeys; // per column; empty for text
    CellNote mCellNote;
    struct RowProblems
    {
        QString text;
        bool error = false;
    };
    QVector<RowProblems> mProblems; // one per row
    int mRowCount = 0;
    int mLastAddedRow = -1;
};

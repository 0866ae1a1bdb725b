// SPDX-License-Identifier: Apache-2.0
#include "viewer/NameListModel.h"

#include "common/FinderCompare.h"
#include "common/Localized.h"

#include <algorithm>
#include <numeric>

QStringList NameListModel::RecordHeadings()
{
    using Localized::GetLocalizedString;
    return {GetLocalizedString(QT_TRID_NOOP("NameListModel.kPlatformID"), QStringLiteral("Platform ID")),
            GetLocalizedString(QT_TRID_NOOP("NameListModel.kEncodingID"), QStringLiteral("Encoding ID")),
            GetLocalizedString(QT_TRID_NOOP("NameListModel.kLanguageID"), QStringLiteral("Language ID")),
            GetLocalizedString(QT_TRID_NOOP("NameListModel.kNameID"), QStringLiteral("Name ID")),
            GetLocalizedString(QT_TRID_NOOP("NameListModel.kNameValue"), QStringLiteral("Name value"))};
}

NameListModel::NameListModel(const QStringList &headings, QObject *parent)
    : QAbstractTableModel(parent)
    , mHeadings(headings)
    , mColumns(int(headings.size()))
    , mAlignments(headings.size(), Qt::AlignLeft)
    , mSortKeys(headings.size())
{
}

int NameListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : mRowCount;
}

int NameListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : mColumns;
}

QVariant NameListModel::data(const QModelIndex &index, int role) const
{
    if (!IsCell(index.row(), index.column()))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return mCells.at(At(index.row(), index.column()));
    case Qt::TextAlignmentRole:
        return int(mAlignments.at(index.column()) | Qt::AlignVCenter);
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        {
            // What the cell means first, then what is wrong with the record;
            // a screen reader is told the problems once per row, by the
            // list's accessible cells, not by all five of them.
            QString note = mCellNote ? mCellNote(*this, index.row(), index.column()) : QString();
            const QString &problems = mProblems.at(index.row()).text;
            if (role == Qt::ToolTipRole && !problems.isEmpty())
                note = note.isEmpty() ? problems : note + QLatin1Char('\n') + problems;
            return note.isEmpty() ? QVariant() : QVariant(note);
        }
    case kProblemRole: {
        const QString &problems = mProblems.at(index.row()).text;
        return problems.isEmpty() ? QVariant() : QVariant(problems);
    }
    case kProblemIsErrorRole:
        return mProblems.at(index.row()).error;
    default:
        return {};
    }
}

QVariant NameListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= mColumns)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return mHeadings.at(section);
    case Qt::TextAlignmentRole:
        return int(mAlignments.at(section) | Qt::AlignVCenter);
    case Qt::InitialSortOrderRole:
        return int(Qt::AscendingOrder);
    default:
        return {};
    }
}

Qt::ItemFlags NameListModel::flags(const QModelIndex &index) const
{
    if (!IsCell(index.row(), index.column()))
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

void NameListModel::SetColumnSortKey(int column, SortKey key)
{
    if (column >= 0 && column < mColumns)
        mSortKeys[column] = std::move(key);
}

void NameListModel::sort(int column, Qt::SortOrder order)
{
    if (column >= mColumns || mRowCount < 2)
        return;
    if (column < 0) {
        if (std::is_sorted(mAddedAs.cbegin(), mAddedAs.cend()))
            return;
        Reorder([this](int a, int b) { return mAddedAs.at(a) < mAddedAs.at(b); });
        return;
    }

    // Equal keys keep their relative order in either direction.
    const bool ascending = order == Qt::AscendingOrder;
    if (const SortKey &key = mSortKeys.at(column)) {
        // Each text is read once, not once per comparison.
        QVector<qint64> keys(mRowCount);
        for (int row = 0; row < mRowCount; ++row)
            keys[row] = key(mCells.at(At(row, column)));
        Reorder([&](int a, int b) {
            return ascending ? keys.at(a) < keys.at(b) : keys.at(a) > keys.at(b);
        });
        return;
    }
    Reorder([&](int a, int b) {
        const qint64 result = FinderCompare(mCells.at(At(a, column)), mCells.at(At(b, column)));
        return ascending ? result < 0 : result > 0;
    });
}

template <class Less>
void NameListModel::Reorder(Less less)
{
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);

    // Sort positions rather than rows, so the persistent indexes (selection,
    // current row) can follow their rows afterwards.
    QVector<int> positions(mRowCount);
    std::iota(positions.begin(), positions.end(), 0);
    std::stable_sort(positions.begin(), positions.end(), less);

    QVector<QString> cells(mCells.size());
    QVector<QString> tags(mTags.size());
    QVector<int> addedAs(mRowCount);
    QVector<RowProblems> problems(mProblems.size());
    QVector<int> newRowOf(mRowCount);
    for (int row = 0; row < mRowCount; ++row) {
        const int from = positions.at(row);
        newRowOf[from] = row;
        addedAs[row] = mAddedAs.at(from);
        problems[row] = std::move(mProblems[from]);
        for (int c = 0; c < mColumns; ++c) {
            cells[At(row, c)] = std::move(mCells[At(from, c)]);
            tags[At(row, c)] = std::move(mTags[At(from, c)]);
        }
    }
    mCells = std::move(cells);
    mTags = std::move(tags);
    mAddedAs = std::move(addedAs);
    mProblems = std::move(problems);
    if (mLastAddedRow >= 0)
        mLastAddedRow = newRowOf.at(mLastAddedRow);

    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &index : before)
        after.append(index.isValid() ? createIndex(newRowOf.at(index.row()), index.column())
                                     : QModelIndex());
    changePersistentIndexList(before, after);

    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void NameListModel::RemoveAllRows()
{
    beginResetModel();
    // Give the memory back: the next font may be a much smaller one.
    mCells = {};
    mTags = {};
    mAddedAs = {};
    mProblems = {};
    mRowCount = 0;
    mLastAddedRow = -1;
    endResetModel();
}

void NameListModel::AppendCells(const QStringList &cells)
{
    const qsizetype given = std::min<qsizetype>(cells.size(), mColumns);
    mCells.append(cells.constBegin(), cells.constBegin() + given);
    for (qsizetype c = given; c < mColumns; ++c)
        mCells.append(QString());
    mAddedAs.append(mRowCount);
    ++mRowCount;
    mProblems.resize(mRowCount);
}

void NameListModel::AddRow(const QStringList &cells)
{
    const int at = mRowCount;
    beginInsertRows({}, at, at);
    AppendCells(cells);
    mTags.resize(mCells.size());
    mLastAddedRow = at;
    endInsertRows();
}

void NameListModel::AddRows(const QList<QStringList> &rows)
{
    if (rows.isEmpty())
        return;
    const int first = mRowCount;
    // Into an empty list a reset is the cheapest notification; otherwise an
    // insertion, which keeps the selection of the rows already there.
    const bool reset = mRowCount == 0;
    if (reset)
        beginResetModel();
    else
        beginInsertRows({}, first, first + int(rows.size()) - 1);
    mCells.reserve(mCells.size() + rows.size() * mColumns);
    for (const QStringList &cells : rows)
        AppendCells(cells);
    mTags.resize(mCells.size());
    mLastAddedRow = mRowCount - 1;
    if (reset)
        endResetModel();
    else
        endInsertRows();
}

bool NameListModel::IsCell(int row, int column) const
{
    return row >= 0 && row < mRowCount && column >= 0 && column < mColumns;
}

QString NameListModel::CellTextAt(int row, int column) const
{
    return IsCell(row, column) ? mCells.at(At(row, column)) : QString();
}

void NameListModel::SetCellTextAt(int row, int column, const QString &text)
{
    if (!IsCell(row, column))
        return;
    mCells[At(row, column)] = text;
    const QModelIndex changed = index(row, column);
    Q_EMIT dataChanged(changed, changed, {Qt::DisplayRole});
}

QString NameListModel::CellTagAt(int row, int column) const
{
    return IsCell(row, column) ? mTags.at(At(row, column)) : QString();
}

void NameListModel::SetCellTagAt(int row, int column, const QString &tag)
{
    if (IsCell(row, column))
        mTags[At(row, column)] = tag;
}

void NameListModel::SetCellTextsOfColumn(int column, const QStringList &texts)
{
    const int count = int(std::min<qsizetype>(texts.size(), mRowCount));
    if (count == 0 || column < 0 || column >= mColumns)
        return;
    for (int row = 0; row < count; ++row)
        mCells[At(row, column)] = texts.at(row);
    Q_EMIT dataChanged(index(0, column), index(count - 1, column), {Qt::DisplayRole});
}

QString NameListModel::RowProblemsAt(int row) const
{
    return IsCell(row, 0) ? mProblems.at(row).text : QString();
}

void NameListModel::SetRowProblemsAt(int row, const QString &problems, bool error)
{
    if (!IsCell(row, 0))
        return;
    mProblems[row] = {problems, error && !problems.isEmpty()};
    Q_EMIT dataChanged(index(row, 0), index(row, mColumns - 1),
                       {Qt::ToolTipRole, kProblemRole, kProblemIsErrorRole});
}

Qt::Alignment NameListModel::ColumnAlignmentAt(int column) const
{
    return column >= 0 && column < mColumns ? mAlignments.at(column) : Qt::AlignLeft;
}

void NameListModel::SetColumnAlignmentAt(int column, Qt::Alignment alignment)
{
    if (column < 0 || column >= mColumns)
        return;
    mAlignments[column] = alignment & Qt::AlignHorizontal_Mask;
    Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
    if (mRowCount > 0)
        Q_EMIT dataChanged(index(0, column), index(mRowCount - 1, column), {Qt::TextAlignmentRole});
}

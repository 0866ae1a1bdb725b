#include "viewer/NameListModel.h"

#include "viewer/FinderCompare.h"

#include <algorithm>
#include <numeric>

QStringList NameListModel::RecordHeadings()
{
    return {QStringLiteral("Platform ID"), QStringLiteral("Encoding ID"),
            QStringLiteral("Language ID"), QStringLiteral("Name ID"), QStringLiteral("Name value")};
}

NameListModel::NameListModel(const QStringList &headings, QObject *parent)
    : QAbstractTableModel(parent)
    , mHeadings(headings)
    , mAlignments(headings.size(), Qt::AlignLeft)
{
}

int NameListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(mRows.size());
}

int NameListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(mHeadings.size());
}

QVariant NameListModel::data(const QModelIndex &index, int role) const
{
    if (!IsCell(index.row(), index.column()))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return mRows.at(index.row()).cells.at(index.column());
    case Qt::TextAlignmentRole:
        return int(mAlignments.at(index.column()) | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant NameListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= mHeadings.size())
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

void NameListModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= mHeadings.size() || mRows.size() < 2)
        return;

    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);

    // Sort positions rather than rows, so the persistent indexes (selection,
    // current row) can follow their rows afterwards. Equal texts keep their
    // relative order in either direction.
    QVector<int> positions(mRows.size());
    std::iota(positions.begin(), positions.end(), 0);
    std::stable_sort(positions.begin(), positions.end(), [&](int a, int b) {
        const qint64 result = FinderCompare(mRows.at(a).cells.at(column),
                                            mRows.at(b).cells.at(column));
        return order == Qt::AscendingOrder ? result < 0 : result > 0;
    });

    QVector<Row> sorted;
    sorted.reserve(mRows.size());
    QVector<int> newRowOf(mRows.size());
    for (int i = 0; i < positions.size(); ++i) {
        sorted.append(std::move(mRows[positions.at(i)]));
        newRowOf[positions.at(i)] = i;
    }
    mRows = std::move(sorted);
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
    mRows.clear();
    mLastAddedRow = -1;
    endResetModel();
}

NameListModel::Row NameListModel::MakeRow(const QStringList &cells) const
{
    Row row;
    row.cells = cells.mid(0, mHeadings.size());
    while (row.cells.size() < mHeadings.size())
        row.cells.append(QString());
    return row;
}

void NameListModel::AddRow(const QStringList &cells)
{
    const int at = int(mRows.size());
    beginInsertRows({}, at, at);
    mRows.append(MakeRow(cells));
    mLastAddedRow = at;
    endInsertRows();
}

void NameListModel::AddRows(const QList<QStringList> &rows)
{
    if (rows.isEmpty())
        return;
    const int first = int(mRows.size());
    // Into an empty list a reset is the cheapest notification; otherwise an
    // insertion, which keeps the selection of the rows already there.
    const bool reset = mRows.isEmpty();
    if (reset)
        beginResetModel();
    else
        beginInsertRows({}, first, first + int(rows.size()) - 1);
    mRows.reserve(first + rows.size());
    for (const QStringList &cells : rows)
        mRows.append(MakeRow(cells));
    mLastAddedRow = int(mRows.size()) - 1;
    if (reset)
        endResetModel();
    else
        endInsertRows();
}

bool NameListModel::IsCell(int row, int column) const
{
    return row >= 0 && row < mRows.size() && column >= 0 && column < mHeadings.size();
}

QString NameListModel::CellTextAt(int row, int column) const
{
    return IsCell(row, column) ? mRows.at(row).cells.at(column) : QString();
}

void NameListModel::SetCellTextAt(int row, int column, const QString &text)
{
    if (!IsCell(row, column))
        return;
    mRows[row].cells[column] = text;
    const QModelIndex changed = index(row, column);
    Q_EMIT dataChanged(changed, changed, {Qt::DisplayRole});
}

QString NameListModel::CellTagAt(int row, int column) const
{
    if (!IsCell(row, column))
        return {};
    const QStringList &tags = mRows.at(row).tags;
    return column < tags.size() ? tags.at(column) : QString();
}

void NameListModel::SetCellTagAt(int row, int column, const QString &tag)
{
    if (!IsCell(row, column))
        return;
    QStringList &tags = mRows[row].tags;
    while (tags.size() <= column)
        tags.append(QString());
    tags[column] = tag;
}

void NameListModel::SetCellTextsOfColumn(int column, const QStringList &texts)
{
    const int count = int(std::min<qsizetype>(texts.size(), mRows.size()));
    if (count == 0 || column < 0 || column >= mHeadings.size())
        return;
    for (int row = 0; row < count; ++row)
        mRows[row].cells[column] = texts.at(row);
    Q_EMIT dataChanged(index(0, column), index(count - 1, column), {Qt::DisplayRole});
}

Qt::Alignment NameListModel::ColumnAlignmentAt(int column) const
{
    return column >= 0 && column < mAlignments.size() ? mAlignments.at(column) : Qt::AlignLeft;
}

void NameListModel::SetColumnAlignmentAt(int column, Qt::Alignment alignment)
{
    if (column < 0 || column >= mAlignments.size())
        return;
    mAlignments[column] = alignment & Qt::AlignHorizontal_Mask;
    Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
    if (!mRows.isEmpty())
        Q_EMIT dataChanged(index(0, column), index(int(mRows.size()) - 1, column),
                           {Qt::TextAlignmentRole});
}

// SPDX-License-Identifier: Apache-2.0
#include "viewer/ComparisonModel.h"

#include "common/Localized.h"
#include "names/NameComparison.h"
#include "viewer/NameListModel.h"

using Localized::GetLocalizedString;

ComparisonModel::ComparisonModel(QObject *parent)
    : QAbstractTableModel(parent)
    , mHeadings(Headings())
{
}

QStringList ComparisonModel::Headings()
{
    // The record list's first four headings label the four ID columns. With the change heading put
    // before them and the two value headings after, the list has seven headings, one for each
    // column from kChangeColumn to kAfterColumn.
    QStringList headings = NameListModel::RecordHeadings().mid(0, 4);
    headings.prepend(GetLocalizedString(QT_TRID_NOOP("ComparisonModel.kChange"), QStringLiteral("Change")));
    headings << GetLocalizedString(QT_TRID_NOOP("ComparisonModel.kBefore"), QStringLiteral("Before"))
             << GetLocalizedString(QT_TRID_NOOP("ComparisonModel.kAfter"), QStringLiteral("After"));
    return headings;
}

QString ComparisonModel::KindText(NameChange::Kind kind)
{
    switch (kind) {
    case NameChange::kAdded:
        return GetLocalizedString(QT_TRID_NOOP("ComparisonModel.kAdded"), QStringLiteral("added"));
    case NameChange::kRemoved:
        return GetLocalizedString(QT_TRID_NOOP("ComparisonModel.kRemoved"), QStringLiteral("removed"));
    case NameChange::kChanged:
        return GetLocalizedString(QT_TRID_NOOP("ComparisonModel.kChanged"), QStringLiteral("changed"));
    case NameChange::kSame:
        // A kSame record gets an empty string, so its change cell stays blank and the find text
        // can never match it through that column.
        break;
    }
    return QString();
}

QString ComparisonModel::KindMark(NameChange::Kind kind)
{
    switch (kind) {
    case NameChange::kAdded:
        return QStringLiteral("+");
    case NameChange::kRemoved:
        return QStringLiteral("−");
    case NameChange::kChanged:
        return QStringLiteral("≠");
    case NameChange::kSame:
        break;
    }
    return QString();
}

QString ComparisonModel::kChangedFromTo(const QString &before, const QString &after)
{
    return GetLocalizedString(QT_TRID_NOOP("ComparisonModel.kChangedFromTo"),
                              QStringLiteral("changed from “%1” to “%2”"))
        .arg(before, after);
}

QString ComparisonModel::kChangeCount(int count)
{
    // Example: 0 gives "No changes", 1 gives "1 change" and 5 gives "5 changes". Only the plural
    // text carries the %1 that arg fills.
    if (count == 0)
        return GetLocalizedString(QT_TRID_NOOP("ComparisonModel.kNoChanges"), QStringLiteral("No changes"));
    if (count == 1)
        return GetLocalizedString(QT_TRID_NOOP("ComparisonModel.kOneChange"), QStringLiteral("1 change"));
    return GetLocalizedString(QT_TRID_NOOP("ComparisonModel.kChanges"), QStringLiteral("%1 changes")).arg(count);
}

int ComparisonModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(mChanges.size());
}

int ComparisonModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

bool ComparisonModel::IsCell(int row, int column) const
{
    // CellTextAt, RowTextAt, data and flags all share this bounds check. A stale row or a foreign
    // index therefore gives empty results instead of reading past mBefore or mAfter.
    return row >= 0 && row < mChanges.size() && column >= 0 && column < kColumnCount;
}

const NameChange &ComparisonModel::ChangeAt(int row) const
{
    // The static record is built once and lives as long as the program, so the reference returned
    // for an out-of-range row stays valid.
    static const NameChange kNone;
    return row >= 0 && row < mChanges.size() ? mChanges.at(row) : kNone;
}

QString ComparisonModel::CellTextAt(int row, int column) const
{
    if (!IsCell(row, column))
        return QString();
    const NameChange &change = mChanges.at(row);
    switch (column) {
    case kChangeColumn:
        return KindText(change.kind());
    case kBeforeColumn:
        // The value cells read the texts SetChanges prepared, so data() never decodes a record
        // while the view paints.
        return mBefore.at(row);
    case kAfterColumn:
        return mAfter.at(row);
    default:
        // Columns 1 to 4 map to ID indexes 0 to 3; for example, column 3 reads idText(2).
        return change.record().idText(column - kFirstIDColumn);
    }
}

QString ComparisonModel::ValueTextAt(int row) const
{
    // A removed row has no after value, so it gives the before text. Added, changed and unchanged
    // rows give the after text.
    return ChangeAt(row).kind() == NameChange::kRemoved ? CellTextAt(row, kBeforeColumn)
                                                        : CellTextAt(row, kAfterColumn);
}

QString ComparisonModel::RowTextAt(int row) const
{
    if (!IsCell(row, 0))
        return QString();
    QStringList cells;
    for (int column = 0; column < kColumnCount; ++column)
        cells.append(CellTextAt(row, column));
    // Example: a changed row gives "changed", its four ID texts, then the before and after values:
    // seven fields joined by six tabs.
    return cells.join(QLatin1Char('\t'));
}

QVariant ComparisonModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    const int column = index.column();
    if (!IsCell(row, column))
        return {};
    const NameChange &change = mChanges.at(row);
    switch (role) {
    case Qt::DisplayRole:
        if (column == kChangeColumn && change.isChange())
            return KindMark(change.kind()) + QLatin1Char(' ') + KindText(change.kind());
        return CellTextAt(row, column);
    case Qt::AccessibleTextRole:
        // The word alone: the mark would only be read out as a symbol.
        return CellTextAt(row, column);
    case Qt::TextAlignmentRole:
        // The ID columns are centred, and the change and value columns are left-aligned.
        // headerData applies the same rule, so each heading lines up with its cells.
        return int((column >= kFirstIDColumn && column < kBeforeColumn ? Qt::AlignCenter : Qt::AlignLeft)
                   | Qt::AlignVCenter);
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        // Only a kChanged row has both sides to name. Added and removed rows get no tooltip or
        // description.
        if (change.kind() == NameChange::kChanged)
            return kChangedFromTo(mBefore.at(row), mAfter.at(row));
        return {};
    case kSortRole:
        // Sorting the change column by the enum's integer groups the rows by kind, in the enum's
        // order.
        if (column == kChangeColumn)
            return int(change.kind());
        if (column == kBeforeColumn || column == kAfterColumn)
            return CellTextAt(row, column);
        // The ID comes back as a number, so lessThan orders it numerically and 10 sorts after 9,
        // not before 2.
        return change.id(column - kFirstIDColumn);
    case kIsChangeRole:
        return change.isChange();
    default:
        return {};
    }
}

QVariant ComparisonModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only the seven horizontal sections have headings; row headers get nothing.
    if (orientation != Qt::Horizontal || section < 0 || section >= mHeadings.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return mHeadings.at(section);
    case Qt::TextAlignmentRole:
        return int((section >= kFirstIDColumn && section < kBeforeColumn ? Qt::AlignCenter : Qt::AlignLeft)
                   | Qt::AlignVCenter);
    case Qt::InitialSortOrderRole:
        // The first click on any heading sorts ascending.
        return int(Qt::AscendingOrder);
    default:
        return {};
    }
}

Qt::ItemFlags ComparisonModel::flags(const QModelIndex &index) const
{
    if (!IsCell(index.row(), index.column()))
        return Qt::NoItemFlags;
    // No ItemIsEditable: a cell can be selected and copied but never edited.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

void ComparisonModel::SetChanges(const QList<NameChange> &changes, bool decode)
{
    // The reset brackets every write to mChanges, mBefore and mAfter, so no view reads the rows
    // halfway through.
    beginResetModel();
    mChanges = changes;
    mDecode = decode;
    // mBefore and mAfter are sized to match mChanges, so IsCell's bound on mChanges also bounds
    // them.
    mBefore.resize(changes.size());
    mAfter.resize(changes.size());
    for (qsizetype row = 0; row < changes.size(); ++row) {
        const NameChange &change = changes.at(row);
        // A record missing on one side shows as empty text: an added row's before, or a removed
        // row's after.
        mAfter[row] = change.after().isValid() ? change.after().shownValue(decode) : QString();
        // A value left as it was is decoded once and shared by both cells.
        if (change.before().isValid())
            mBefore[row] = change.kind() == NameChange::kSame && change.before().written() == change.after().written()
                               ? mAfter.at(row)
                               : change.before().shownValue(decode);
        else
            mBefore[row].clear();
    }
    // The count is worked out once per reset and kept for ChangeCount.
    mChangeCount = NameComparison::ChangeCount(changes);
    endResetModel();
}

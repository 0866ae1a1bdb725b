// SPDX-License-Identifier: Apache-2.0
#include "viewer/NameListModel.h"

#include "common/Localized.h"
#include "names/CellMeaning.h"

#include <QHash>

// The list is built anew on each call, so the texts follow the current translation; HeadingTip
// builds it again for the heading names.
QStringList NameListModel::RecordHeadings()
{
    using Localized::GetLocalizedString;
    return {GetLocalizedString(QT_TRID_NOOP("NameListModel.kPlatformID"), QStringLiteral("Platform ID")),
            GetLocalizedString(QT_TRID_NOOP("NameListModel.kEncodingID"), QStringLiteral("Encoding ID")),
            GetLocalizedString(QT_TRID_NOOP("NameListModel.kLanguageID"), QStringLiteral("Language ID")),
            GetLocalizedString(QT_TRID_NOOP("NameListModel.kNameID"), QStringLiteral("Name ID")),
            GetLocalizedString(QT_TRID_NOOP("NameListModel.kNameValue"), QStringLiteral("Name value"))};
}

// Each column starts left-aligned, with one alignment per heading.
NameListModel::NameListModel(QObject *parent)
    : QAbstractTableModel(parent)
    , mHeadings(RecordHeadings())
    , mAlignments(mHeadings.size(), Qt::AlignLeft)
{
}

int NameListModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: a valid parent has no rows and no columns.
    return parent.isValid() ? 0 : int(mRecords.size());
}

int NameListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(mHeadings.size());
}

// Texts are made on the first request and kept per row. Callers must pass a row inside the
// records, because only data and CellTextAt check it.
const QString &NameListModel::ShownValue(int row) const
{
    // An empty cache means it was forgotten; the cache is sized to the current record count here,
    // before the first text is made.
    if (mShown.isEmpty()) {
        mShown.resize(mRecords.size());
        mMade.fill(false, mRecords.size());
    }
    if (!mMade.at(row)) {
        const QByteArray &written = mRecords.at(row).written();
        // Records that share their value's bytes share its shown text too.
        const bool shareable = written.size() > kShareableLength;
        // Values of kShareableLength bytes or fewer are always turned into text row by row; longer
        // ones first look in mMadeLong for a text already made.
        const auto found = shareable ? mMadeLong.constFind(written.constData()) : mMadeLong.cend();
        if (found != mMadeLong.cend()) {
            mShown[row] = *found;
        } else {
            // The text depends on mDecode, so a change of decoding must forget the caches.
            mShown[row] = mRecords.at(row).shownValue(mDecode);
            if (shareable)
                mMadeLong.insert(written.constData(), mShown.at(row));
        }
        mMade.setBit(row);
    }
    return mShown.at(row);
}

// Called whenever the records or the decoding change, because the cached texts are kept per row
// index and made with one decoding setting.
void NameListModel::ForgetShownValues()
{
    mShown = {};
    mMade = {};
    mMadeLong = {};
}

QVariant NameListModel::data(const QModelIndex &index, int role) const
{
    // For an index outside the records or columns, every role gives an empty variant.
    if (!IsCell(index.row(), index.column()))
        return {};
    const int row = index.row();
    const int column = index.column();
    const NameRecord &record = mRecords.at(row);
    switch (role) {
    case Qt::DisplayRole:
        return CellTextAt(row, column);
    case Qt::TextAlignmentRole:
        return int(mAlignments.at(column) | Qt::AlignVCenter);
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
        // What the cell means first, then what is wrong with the record; a
        // screen reader is told the problems once per row, by the list's
        // accessible cells, not by all five of them.
        QString note = CellMeaning(column, record);
        const QString problems = role == Qt::ToolTipRole ? RowProblemsAt(row) : QString();
        if (!problems.isEmpty())
            note = note.isEmpty() ? problems : note + QLatin1Char('\n') + problems;
        return note.isEmpty() ? QVariant() : QVariant(note);
    }
    case kProblemRole: {
        const QString problems = RowProblemsAt(row);
        return problems.isEmpty() ? QVariant() : QVariant(problems);
    }
    case kProblemIsErrorRole:
        // mProblems stays empty until some row gets a problem, so the size is checked first; a row
        // without an entry is not an error.
        return row < mProblems.size() && mProblems.at(row).error;
    case kRawValueRole:
        return record.value();
    case kPositionRole:
        return record.position();
    case kSortRole:
        // The value column sorts by its shown text, and the ID columns sort by record.id(column)
        // instead of their hexadecimal text.
        if (column == kValueColumn)
            return ShownValue(row);
        return record.id(column);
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
        // A click on any heading first sorts ascending.
        return int(Qt::AscendingOrder);
    case Qt::ToolTipRole:
        return HeadingTip(section);
    default:
        return {};
    }
}

QString NameListModel::HeadingTip(int section)
{
    using Localized::GetLocalizedString;
    // The list shows the IDs as spot writes them, which a reader would
    // otherwise take for decimal ("409" for Windows English, 1033).
    if (section >= 0 && section <= 2)
        return GetLocalizedString(QT_TRID_NOOP("NameListModel.kHexadecimalTip"),
                                  QStringLiteral("%1, in hexadecimal as spot writes it"))
            .arg(RecordHeadings().at(section));
    // Section 4, the value column, and any section past it get no tip.
    if (section == 3)
        return GetLocalizedString(QT_TRID_NOOP("NameListModel.kDecimalTip"), QStringLiteral("%1, in decimal"))
            .arg(RecordHeadings().at(section));
    return QString();
}

Qt::ItemFlags NameListModel::flags(const QModelIndex &index) const
{
    if (!IsCell(index.row(), index.column()))
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

void NameListModel::SetRecords(const QList<NameRecord> &records)
{
    beginResetModel();
    mRecords = records;
    mProblems = {};
    ForgetShownValues();
    mLastAddedRow = LastRowIndex();
    endResetModel();
}

void NameListModel::AddRecords(const QList<NameRecord> &records)
{
    if (records.isEmpty())
        return;
    // Adding to an empty model is handled as a reset instead of an insert.
    if (mRecords.isEmpty()) {
        SetRecords(records);
        return;
    }
    const int first = int(mRecords.size());
    // For example, 10 rows plus 3 records inserts rows 10 to 12.
    beginInsertRows({}, first, first + int(records.size()) - 1);
    mRecords.append(records);
    // The problems list only grows if it is already in use, so an empty list still means there are
    // no problems; new rows get none.
    if (!mProblems.isEmpty())
        mProblems.resize(mRecords.size());
    // The caches are forgotten for every row because they were sized to the old count, and
    // ShownValue only sizes an empty cache.
    ForgetShownValues();
    mLastAddedRow = LastRowIndex();
    endInsertRows();
}

void NameListModel::RemoveAllRows()
{
    beginResetModel();
    // Give the memory back: the next font may be a much smaller one.
    mRecords = {};
    mProblems = {};
    ForgetShownValues();
    mLastAddedRow = -1;
    endResetModel();
}

const NameRecord &NameListModel::RecordAt(int row) const
{
    // A row out of range gets a shared empty record and does not fail.
    static const NameRecord none;
    return row >= 0 && row < mRecords.size() ? mRecords.at(row) : none;
}

bool NameListModel::IsCell(int row, int column) const
{
    return row >= 0 && row < mRecords.size() && column >= 0 && column < mHeadings.size();
}

QString NameListModel::CellTextAt(int row, int column) const
{
    if (!IsCell(row, column))
        return QString();
    if (column == kValueColumn)
        return ShownValue(row);
    return mRecords.at(row).idText(column);
}

void NameListModel::SetDecode(bool decode)
{
    if (decode == mDecode)
        return;
    mDecode = decode;
    ForgetShownValues();
    // With no rows, index(0, …) would be invalid, so no change is emitted.
    if (!mRecords.isEmpty())
        Q_EMIT dataChanged(index(0, kValueColumn), index(LastRowIndex(), kValueColumn),
                           {Qt::DisplayRole, kSortRole});
}

QString NameListModel::RowProblemsAt(int row) const
{
    return row >= 0 && row < mProblems.size() ? mProblems.at(row).text : QString();
}

void NameListModel::SetRowProblemsAt(int row, const QString &problems, bool error)
{
    if (!IsCell(row, 0))
        return;
    // The list is only allocated when the first non-empty problem arrives, so clearing a problem
    // on a model that has none costs nothing.
    if (mProblems.isEmpty()) {
        if (problems.isEmpty())
            return;
        mProblems.resize(mRecords.size());
    }
    // The error flag is only kept together with a text, so an empty problem is never an error.
    mProblems[row] = {problems, error && !problems.isEmpty()};
    // The whole row is reported as changed because the tooltip of every cell includes the row's
    // problems.
    Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1),
                       {Qt::ToolTipRole, kProblemRole, kProblemIsErrorRole});
}

Qt::Alignment NameListModel::ColumnAlignmentAt(int column) const
{
    return column >= 0 && column < mAlignments.size() ? mAlignments.at(column) : Qt::AlignLeft;
}

void NameListModel::SetColumnAlignmentAt(int column, Qt::Alignment alignment)
{
    if (column < 0 || column >= mAlignments.size())
        return;
    // Only the horizontal bits are kept; data and headerData add AlignVCenter themselves.
    mAlignments[column] = alignment & Qt::AlignHorizontal_Mask;
    Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
    if (!mRecords.isEmpty())
        Q_EMIT dataChanged(index(0, column), index(LastRowIndex(), column), {Qt::TextAlignmentRole});
}

// SPDX-License-Identifier: Apache-2.0
#include "viewer/RecordCellAccessible.h"

#include "common/Localized.h"
#include "viewer/NameListModel.h"
#include "viewer/RecordTableAccessible.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>
#include <QWidget>

// Row -1 stands for the heading of column. mView is a QPointer that turns null when the view is
// destroyed; the public methods that read the view check it, or isValid, first.
RecordCellAccessible::RecordCellAccessible(QTableView *view, int row, int column)
    : mView(view)
    , mRow(row)
    , mColumn(column)
{
}

// Row and column are the view's positions under its root, so after a sort the same interface
// answers for the record now shown there; a heading has no index.
QModelIndex RecordCellAccessible::Index() const
{
    if (!mView || !mView->model() || IsHeading())
        return {};
    return mView->model()->index(mRow, mColumn, mView->rootIndex());
}

// Row -1 passes as a heading; any other row must exist now, so a cell whose row went away when the
// records were cleared reads as invalid, while its column's heading stays valid.
bool RecordCellAccessible::isValid() const
{
    if (!mView || !mView->model())
        return false;
    const QAbstractItemModel *model = mView->model();
    return mColumn >= 0 && mColumn < model->columnCount(mView->rootIndex())
           && mRow >= -1 && mRow < model->rowCount(mView->rootIndex());
}

// A cell has no QObject of its own; its view is reached through parent.
QObject *RecordCellAccessible::object() const
{
    return nullptr;
}

QWindow *RecordCellAccessible::window() const
{
    return mView ? mView->window()->windowHandle() : nullptr;
}

// The view's interface, which table also returns.
QAccessibleInterface *RecordCellAccessible::parent() const
{
    return mView ? QAccessible::queryAccessibleInterface(mView.data()) : nullptr;
}

// A cell or heading is a leaf: it has no children.
QAccessibleInterface *RecordCellAccessible::child(int) const
{
    return nullptr;
}

int RecordCellAccessible::childCount() const
{
    return 0;
}

int RecordCellAccessible::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QAccessibleInterface *RecordCellAccessible::childAt(int, int) const
{
    return nullptr;
}

QString RecordCellAccessible::text(QAccessible::Text t) const
{
    if (!isValid())
        return {};
    const QAbstractItemModel *model = mView->model();
    // A heading has a name and a description only; sorting adds to the description, as the
    // column's note, a line break, then "Sorted in ascending order".
    if (IsHeading()) {
        switch (t) {
        case QAccessible::Name:
            return model->headerData(mColumn, Qt::Horizontal, Qt::DisplayRole).toString();
        case QAccessible::Description:
            return Joined(model->headerData(mColumn, Qt::Horizontal, Qt::AccessibleDescriptionRole).toString(),
                          SortText());
        default:
            return {};
        }
    }
    const QModelIndex index = Index();
    switch (t) {
    case QAccessible::Name: {
        // The whole text, not what the column has room for.
        const QVariant spoken = index.data(Qt::AccessibleTextRole);
        return spoken.isValid() ? spoken.toString() : index.data(Qt::DisplayRole).toString();
    }
    case QAccessible::Description: {
        const QString note = index.data(Qt::AccessibleDescriptionRole).toString();
        // The problems follow the cell's own note on a new line; the row's other cells give the
        // note alone.
        return SpeaksForRow() ? Joined(note, index.data(NameListModel::kProblemRole).toString()) : note;
    }
    default:
        return {};
    }
}

// With the current index at row 3, column 2, cell (3, 2) speaks and (3, 0) does not; on row 5 only
// column 0 speaks.
bool RecordCellAccessible::SpeaksForRow() const
{
    // The cell the keys are on, where they are on this row; else the first,
    // which carries the row's mark.
    const QModelIndex current = mView->currentIndex();
    if (current.isValid() && current.row() == mRow)
        return current.column() == mColumn;
    return mColumn == 0;
}

QString RecordCellAccessible::SortText() const
{
    const QHeaderView *header = mView->horizontalHeader();
    // Empty unless the header shows a sort indicator and it is on this column.
    if (!header->isSortIndicatorShown() || header->sortIndicatorSection() != mColumn)
        return {};
    return header->sortIndicatorOrder() == Qt::AscendingOrder ? kSortedAscending() : kSortedDescending();
}

// An empty part adds no blank line: ("a", "") gives "a", while ("a", "b") gives "a", a line break,
// then "b".
QString RecordCellAccessible::Joined(const QString &first, const QString &second)
{
    if (first.isEmpty() || second.isEmpty())
        return first + second;
    return first + QLatin1Char('\n') + second;
}

QString RecordCellAccessible::kSortedAscending()
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("RecordCellAccessible.kSortedAscending"),
                                         QStringLiteral("Sorted in ascending order"));
}

QString RecordCellAccessible::kSortedDescending()
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("RecordCellAccessible.kSortedDescending"),
                                         QStringLiteral("Sorted in descending order"));
}

void RecordCellAccessible::setText(QAccessible::Text, const QString &)
{
    // The records are read, never edited.
}

// Both rectangles are in global screen coordinates; a heading spans its section's width and the
// header viewport's full height.
QRect RecordCellAccessible::rect() const
{
    if (!isValid())
        return {};
    if (IsHeading()) {
        const QHeaderView *header = mView->horizontalHeader();
        const QRect section(header->sectionViewportPosition(mColumn), 0,
                            header->sectionSize(mColumn), header->viewport()->height());
        return section.translated(header->viewport()->mapToGlobal(QPoint(0, 0)));
    }
    return mView->visualRect(Index()).translated(mView->viewport()->mapToGlobal(QPoint(0, 0)));
}

QAccessible::Role RecordCellAccessible::role() const
{
    return IsHeading() ? QAccessible::ColumnHeader : QAccessible::Cell;
}

QAccessible::State RecordCellAccessible::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    // A cell scrolled out of the list, or a heading of a hidden header, is
    // there but not on the screen.
    const QWidget *area = IsHeading() ? mView->horizontalHeader()->viewport() : mView->viewport();
    // The area's rectangle in the same global coordinates rect uses, so the two can be compared.
    const QRect shown(area->mapToGlobal(QPoint(0, 0)), area->size());
    if (!area->isVisible() || !shown.intersects(rect()))
        state.invisible = true;
    if (IsHeading())
        return state;
    state.selectable = true;
    state.focusable = true;
    const QModelIndex index = Index();
    const QItemSelectionModel *selection = mView->selectionModel();
    if (selection && selection->isSelected(index))
        state.selected = true;
    // Being current is not enough: the cell is focused only while the view itself has focus.
    if (selection && selection->currentIndex() == index && mView->hasFocus())
        state.focused = true;
    return state;
}

void *RecordCellAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // A heading is no cell of the table's grid and does nothing when acted on.
    if (IsHeading())
        return nullptr;
    // A record cell answers as a table cell and as an action interface; any other type gets
    // nullptr.
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface *>(this);
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

bool RecordCellAccessible::isSelected() const
{
    return isValid() && !IsHeading() && mView->selectionModel()
           && mView->selectionModel()->isSelected(Index());
}

// The heading is the table's own child, found by RecordTableAccessible::ChildIndex at row -1, so a
// screen reader gets the interface the table hands out; a hidden header offers none.
QList<QAccessibleInterface *> RecordCellAccessible::columnHeaderCells() const
{
    QAccessibleInterface *owner = table();
    if (!owner || !isValid() || mView->horizontalHeader()->isHidden())
        return {};
    QAccessibleInterface *heading = owner->child(RecordTableAccessible::ChildIndex(mView, -1, mColumn));
    return heading ? QList<QAccessibleInterface *>{heading} : QList<QAccessibleInterface *>{};
}

QList<QAccessibleInterface *> RecordCellAccessible::rowHeaderCells() const
{
    return {};
}

int RecordCellAccessible::columnIndex() const
{
    return mColumn;
}

int RecordCellAccessible::rowIndex() const
{
    return mRow;
}

// No cell spans more than its own row and column.
int RecordCellAccessible::columnExtent() const
{
    return 1;
}

int RecordCellAccessible::rowExtent() const
{
    return 1;
}

QAccessibleInterface *RecordCellAccessible::table() const
{
    return parent();
}

QStringList RecordCellAccessible::actionNames() const
{
    // One action, toggling, which selects or lets go of the record.
    return {toggleAction()};
}

void RecordCellAccessible::doAction(const QString &actionName)
{
    // The action is ignored for a heading, an unknown name, a cell no longer in the list or a view
    // without a selection model.
    if (actionName != toggleAction() || !isValid() || IsHeading() || !mView->selectionModel())
        return;
    // The whole record is selected or let go, as a click and Ctrl+click do.
    const QItemSelectionModel::SelectionFlags how =
        isSelected() ? QItemSelectionModel::Deselect : QItemSelectionModel::ClearAndSelect;
    // Setting the current index also moves the keys to this cell, so SpeaksForRow then picks it;
    // Rows widens the change to every column of the row.
    mView->selectionModel()->setCurrentIndex(Index(), how | QItemSelectionModel::Rows);
}

QStringList RecordCellAccessible::keyBindingsForAction(const QString &) const
{
    return {};
}

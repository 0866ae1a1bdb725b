// SPDX-License-Identifier: Apache-2.0
#include "viewer/RecordTableAccessible.h"

#include "viewer/RecordCellAccessible.h"
#include "viewer/myListBox.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

namespace {

// Returning null for any other class leaves that class to Qt's other factories and built-in
// interfaces.
QAccessibleInterface *MakeRecordTable(const QString &className, QObject *object)
{
    // Asked once for each class of the object, most derived first: the list
    // answers as itself, before Qt's own table for QTableView is reached.
    if (className != QLatin1String(myListBox::staticMetaObject.className()))
        return nullptr;
    // The interface works through QTableView calls, so an object of the right class name that is
    // not a QTableView gets none.
    auto *view = qobject_cast<QTableView *>(object);
    return view ? new RecordTableAccessible(view) : nullptr;
}

bool HasHeadings(const QTableView *view)
{
    return !view->horizontalHeader()->isHidden();
}

// Row is shifted by one so that the heading row -1 keys as 0 in the high word: row -1, column 2
// gives 2; row 0, column 2 gives (1 << 32) | 2.
quint64 CellKey(int row, int column)
{
    return (quint64(quint32(row + 1)) << 32) | quint32(column);
}

} // namespace

RecordTableAccessible::RecordTableAccessible(QTableView *view)
    : QAccessibleWidget(view, QAccessible::Table)
{
}

// The cells registered through Cell belong to this table and are deleted with it.
RecordTableAccessible::~RecordTableAccessible()
{
    ForgetCells();
}

void RecordTableAccessible::Install()
{
    // The static is initialised once per process, so later calls install nothing more.
    static const bool installed = [] {
        QAccessible::installFactory(MakeRecordTable);
        return true;
    }();
    Q_UNUSED(installed)
}

// With five columns and headings shown, row 0, column 2 is (0 + 1) * 5 + 2 = 7, and the heading of
// column 2 (row -1) is 2; without a model the column alone comes back.
int RecordTableAccessible::ChildIndex(const QTableView *view, int row, int column)
{
    const int columns = view->model() ? view->model()->columnCount(view->rootIndex()) : 0;
    return (row + (HasHeadings(view) ? 1 : 0)) * columns + column;
}

QTableView *RecordTableAccessible::View() const
{
    return static_cast<QTableView *>(widget());
}

// An id whose interface Qt has already deleted yields null here, so a new cell is made and its id
// replaces the old entry.
QAccessibleInterface *RecordTableAccessible::Cell(int row, int column) const
{
    const quint64 key = CellKey(row, column);
    if (const auto known = mCells.constFind(key); known != mCells.constEnd()) {
        if (QAccessibleInterface *cell = QAccessible::accessibleInterface(*known))
            return cell;
    }
    auto *cell = new RecordCellAccessible(View(), row, column);
    mCells.insert(key, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

void RecordTableAccessible::ForgetCells()
{
    // mCells is already empty when the loop runs, and the loop walks a copy that the deletions
    // cannot change.
    const QHash<quint64, QAccessible::Id> cells = std::exchange(mCells, {});
    for (const QAccessible::Id id : cells)
        QAccessible::deleteAccessibleInterface(id);
}

bool RecordTableAccessible::isValid() const
{
    return QAccessibleWidget::isValid() && View()->model();
}

int RecordTableAccessible::childCount() const
{
    if (!isValid())
        return 0;
    // Three records in five columns with headings shown give (3 + 1) * 5 = 20 children.
    return (rowCount() + (HasHeadings(View()) ? 1 : 0)) * columnCount();
}

QAccessibleInterface *RecordTableAccessible::child(int index) const
{
    const int columns = columnCount();
    // The zero-column check keeps the division and remainder below from dividing by zero.
    if (index < 0 || index >= childCount() || columns == 0)
        return nullptr;
    // The inverse of ChildIndex: index 7 with five columns and headings is row 7 / 5 - 1 = 0,
    // column 2; index 2 is row -1, the heading.
    const int row = index / columns - (HasHeadings(View()) ? 1 : 0);
    return Cell(row, index % columns);
}

int RecordTableAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const auto *cell = dynamic_cast<const RecordCellAccessible *>(child);
    // Only a live cell of this very table has a place here; any other interface gets -1.
    if (!cell || !cell->isValid() || cell->parent() != this)
        return -1;
    // A heading cell is placed as row -1, ahead of the first record.
    return ChildIndex(View(), cell->IsHeading() ? -1 : cell->rowIndex(), cell->columnIndex());
}

QAccessibleInterface *RecordTableAccessible::childAt(int x, int y) const
{
    if (!isValid())
        return nullptr;
    const QPoint global(x, y);
    const QHeaderView *header = View()->horizontalHeader();
    // The header's viewport lies outside the list's viewport, so it is tried first; a point on it
    // names a heading, or nothing past the last section.
    if (HasHeadings(View())) {
        const QPoint at = header->viewport()->mapFromGlobal(global);
        if (header->viewport()->rect().contains(at)) {
            const int column = header->logicalIndexAt(at.x());
            return column >= 0 ? Cell(-1, column) : nullptr;
        }
    }
    // Points are screen coordinates and are mapped into each viewport before the hit test.
    const QPoint at = View()->viewport()->mapFromGlobal(global);
    if (!View()->viewport()->rect().contains(at))
        return nullptr;
    const QModelIndex index = View()->indexAt(at);
    return index.isValid() ? Cell(index.row(), index.column()) : nullptr;
}

QAccessibleInterface *RecordTableAccessible::focusChild() const
{
    // The focused cell is the view's current index, whether or not it is selected.
    const QModelIndex current = isValid() ? View()->currentIndex() : QModelIndex();
    return current.isValid() ? Cell(current.row(), current.column()) : nullptr;
}

void *RecordTableAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface *RecordTableAccessible::caption() const
{
    return nullptr;
}

QAccessibleInterface *RecordTableAccessible::summary() const
{
    return nullptr;
}

QAccessibleInterface *RecordTableAccessible::cellAt(int row, int column) const
{
    // Only record rows are accepted here; headings are reached through child and childAt.
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    return Cell(row, column);
}

int RecordTableAccessible::selectedCellCount() const
{
    // selectedIndexes lists every cell of each selected row, so one selected record of five
    // columns counts 5.
    return isValid() && View()->selectionModel()
               ? int(View()->selectionModel()->selectedIndexes().size())
               : 0;
}

QList<QAccessibleInterface *> RecordTableAccessible::selectedCells() const
{
    QList<QAccessibleInterface *> cells;
    if (!isValid() || !View()->selectionModel())
        return cells;
    const QModelIndexList selected = View()->selectionModel()->selectedIndexes();
    for (const QModelIndex &index : selected)
        cells.append(Cell(index.row(), index.column()));
    return cells;
}

QString RecordTableAccessible::columnDescription(int column) const
{
    // The column's description is the model's horizontal header text, the same text its heading
    // cell stands for.
    return isValid() ? View()->model()->headerData(column, Qt::Horizontal).toString() : QString();
}

QString RecordTableAccessible::rowDescription(int) const
{
    // The records have no headings of their own.
    return {};
}

int RecordTableAccessible::selectedColumnCount() const
{
    return int(selectedColumns().size());
}

int RecordTableAccessible::selectedRowCount() const
{
    return int(selectedRows().size());
}

int RecordTableAccessible::columnCount() const
{
    return isValid() ? View()->model()->columnCount(View()->rootIndex()) : 0;
}

int RecordTableAccessible::rowCount() const
{
    return isValid() ? View()->model()->rowCount(View()->rootIndex()) : 0;
}

QList<int> RecordTableAccessible::selectedColumns() const
{
    QList<int> columns;
    if (!isValid() || !View()->selectionModel())
        return columns;
    const QModelIndexList selected = View()->selectionModel()->selectedColumns();
    for (const QModelIndex &index : selected)
        columns.append(index.column());
    return columns;
}

QList<int> RecordTableAccessible::selectedRows() const
{
    QList<int> rows;
    if (!isValid() || !View()->selectionModel())
        return rows;
    const QModelIndexList selected = View()->selectionModel()->selectedRows();
    for (const QModelIndex &index : selected)
        rows.append(index.row());
    return rows;
}

bool RecordTableAccessible::isColumnSelected(int column) const
{
    return isValid() && View()->selectionModel()
           && View()->selectionModel()->isColumnSelected(column, View()->rootIndex());
}

bool RecordTableAccessible::isRowSelected(int row) const
{
    return isValid() && View()->selectionModel()
           && View()->selectionModel()->isRowSelected(row, View()->rootIndex());
}

bool RecordTableAccessible::selectRow(int row)
{
    if (row < 0 || row >= rowCount() || !View()->selectionModel())
        return false;
    // One record at a time, as the list selects them.
    const QModelIndex current = View()->currentIndex();
    // The current column is kept so the current cell moves only by row; with no current cell the
    // last column is taken.
    const int column = current.isValid() ? current.column() : columnCount() - 1;
    // ClearAndSelect with Rows replaces any selection by the whole of this one record.
    View()->selectionModel()->setCurrentIndex(
        View()->model()->index(row, column, View()->rootIndex()),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    return true;
}

bool RecordTableAccessible::selectColumn(int)
{
    // Only whole records are ever selected.
    return false;
}

bool RecordTableAccessible::unselectRow(int row)
{
    if (row < 0 || row >= rowCount() || !View()->selectionModel())
        return false;
    // Deselect with Rows drops the whole record from the selection while leaving the current index
    // where it was.
    View()->selectionModel()->select(View()->model()->index(row, 0, View()->rootIndex()),
                                     QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    return true;
}

bool RecordTableAccessible::unselectColumn(int)
{
    return false;
}

// Any change other than DataChanged drops every cached cell, so later requests make fresh ones for
// the new rows.
void RecordTableAccessible::modelChange(QAccessibleTableModelChangeEvent *event)
{
    // A cell stands for its place and reads whatever is there now, so a
    // change of values keeps it. Rows come and go only with a new font: the
    // cells of the old one end with it.
    if (event->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged)
        ForgetCells();
}

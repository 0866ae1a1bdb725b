// SPDX-License-Identifier: Apache-2.0
#include "viewer/myListBox.h"

#include "extraction/NameRecord.h"
#include "names/NameChange.h"
#include "viewer/ComparisonFilter.h"
#include "viewer/ComparisonModel.h"
#include "viewer/ListAppearance.h"
#include "viewer/ListCellDelegate.h"
#include "viewer/ListHeaderView.h"
#include "viewer/NameListModel.h"
#include "viewer/RecordTableAccessible.h"
#include "viewer/RecordFilter.h"
#include "output/TableExport.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>

#include <algorithm>

myListBox::myListBox(QWidget *parent)
    : QTableView(parent)
    , mModel(new NameListModel(this))
    , mFilter(new RecordFilter(mModel, this))
    , mComparison(new ComparisonModel(this))
    , mComparisonFilter(new ComparisonFilter(mComparison, this))
    , mHeader(new ListHeaderView(this))
{
    RecordTableAccessible::Install();
    setHorizontalHeader(mHeader);
    setItemDelegate(new ListCellDelegate(this));
    mHeader->setSectionsMovable(false);
    mHeader->setSectionsClickable(true);
    mHeader->setHighlightSections(false);
    mHeader->setMinimumSectionSize(1);
    for (QSortFilterProxyModel *shown : {static_cast<QSortFilterProxyModel *>(mFilter),
                                         static_cast<QSortFilterProxyModel *>(mComparisonFilter)}) {
        connect(shown, &QAbstractItemModel::modelReset, this, &myListBox::ShownRowsChanged);
        connect(shown, &QAbstractItemModel::layoutChanged, this, &myListBox::ShownRowsChanged);
        connect(shown, &QAbstractItemModel::rowsInserted, this, &myListBox::ShownRowsChanged);
    }
    UseModel(mFilter);

    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    setCornerButtonEnabled(false);

    setShowGrid(true);
    setGridStyle(Qt::SolidLine);
    setFrameShape(QFrame::StyledPanel);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setDropIndicatorShown(false);
    setAcceptDrops(false); // files dropped here go to the window
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setAlternatingRowColors(false); // the delegate paints the stripes
    setAttribute(Qt::WA_MacShowFocusRect, false);
    // Tab leaves the list for the next control, as in any desktop list; the
    // table's own cell-to-cell Tab would trap a keyboard user in here.
    setTabKeyNavigation(false);

    // No sort column until a heading is clicked.
    mHeader->setSortIndicator(-1, Qt::AscendingOrder);
    setSortingEnabled(true);
    // The headings say which one sorts the list, and in which direction.
    connect(mHeader, &QHeaderView::sortIndicatorChanged, this, &myListBox::TellScreenReaderSortChanged);

    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            Q_EMIT RecordChosen(Shown()->mapToSource(index).row());
    });
}

void myListBox::UseModel(QSortFilterProxyModel *shown)
{
    setModel(shown);
    // Each model brings its own selection model.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &myListBox::SelectionChanged);
    // Fixed columns for the IDs (and a comparison's change); the values take
    // what is left. A heading longer than its column in the user's language
    // (Japanese "エンコーディング ID") widens the column rather than being
    // cut short.
    const int columns = shown->columnCount();
    const int firstValue = mComparing ? ComparisonModel::kBeforeColumn : NameListModel::kValueColumn;
    for (int column = 0; column < columns; ++column) {
        if (column >= firstValue) {
            mHeader->setSectionResizeMode(column, QHeaderView::Stretch);
            continue;
        }
        mHeader->setSectionResizeMode(column, QHeaderView::Fixed);
        mHeader->resizeSection(column, qMax(kFixedColumnWidth, mHeader->sectionSizeHint(column)));
    }
    Q_EMIT ShownRowsChanged();
}

QSortFilterProxyModel *myListBox::Shown() const
{
    if (mComparing)
        return mComparisonFilter;
    return mFilter;
}

void myListBox::ShowComparison(const QList<NameChange> &changes, bool decode)
{
    const bool hadSelection = selectionModel()->hasSelection();
    const int sortColumn = mComparing ? SortColumn() : -1;
    const Qt::SortOrder sortOrder = SortOrder();
    mComparison->SetChanges(changes, decode);
    if (!mComparing) {
        mComparing = true;
        UseModel(mComparisonFilter);
    }
    SortByColumn(sortColumn, sortOrder);
    NotifyIfSelectionDropped(hadSelection);
}

void myListBox::EndComparison()
{
    if (!mComparing)
        return;
    const bool hadSelection = selectionModel()->hasSelection();
    mComparing = false;
    mComparison->RemoveAllRows();
    UseModel(mFilter);
    SortByColumn(-1, Qt::AscendingOrder);
    NotifyIfSelectionDropped(hadSelection);
}

void myListBox::SetChangesOnly(bool changesOnly)
{
    const bool hadSelection = selectionModel()->hasSelection();
    mComparisonFilter->SetChangesOnly(changesOnly);
    NotifyIfSelectionDropped(hadSelection);
}

QModelIndex myListBox::ViewIndexOf(int row, int column) const
{
    return Shown()->mapFromSource(Shown()->sourceModel()->index(row, column));
}

void myListBox::SetFindText(const QString &text)
{
    const bool hadSelection = selectionModel()->hasSelection();
    mFilter->SetFindText(text);
    mComparisonFilter->SetFindText(text);
    NotifyIfSelectionDropped(hadSelection);
    const QModelIndex current = currentIndex();
    if (current.isValid() && selectionModel()->isRowSelected(current.row(), {}))
        scrollTo(current);
}

QString myListBox::FindText() const
{
    return mFilter->FindText();
}

int myListBox::ShownRowCount() const
{
    return Shown()->rowCount();
}

void myListBox::SetSystemVersionReader(std::function<qint64()> reader)
{
    mHeader->SetSystemVersionReader(std::move(reader));
}

void myListBox::NotifyIfSelectionDropped(bool hadSelection)
{
    // A model reset clears the selection without telling anyone.
    if (hadSelection && !selectionModel()->hasSelection())
        Q_EMIT SelectionChanged();
}

void myListBox::RemoveAllRows()
{
    const bool hadSelection = selectionModel()->hasSelection();
    mModel->RemoveAllRows();
    // The rows that come next are in the order of their records; a heading
    // still marked as the sort column would claim another order.
    SortByColumn(-1, Qt::AscendingOrder);
    NotifyIfSelectionDropped(hadSelection);
}

void myListBox::AddRow(const NameRecord &record)
{
    AddRows({record});
}

void myListBox::AddRows(const QList<NameRecord> &records)
{
    const bool hadSelection = selectionModel()->hasSelection();
    mModel->AddRecords(records);
    NotifyIfSelectionDropped(hadSelection);
}

int myListBox::LastAddedRowIndex() const
{
    return mModel->LastAddedRowIndex();
}

int myListBox::LastRowIndex() const
{
    if (mComparing)
        return mComparison->LastRowIndex();
    return mModel->LastRowIndex();
}

int myListBox::SelectedRowIndex() const
{
    const QModelIndex current = currentIndex();
    if (current.isValid() && selectionModel()->isRowSelected(current.row(), QModelIndex()))
        return Shown()->mapToSource(current).row();
    return SelectedRowIndexes().value(0, -1);
}

QList<int> myListBox::SelectedRowIndexes() const
{
    QModelIndexList shown = selectionModel()->selectedRows();
    std::sort(shown.begin(), shown.end(),
              [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    QList<int> rows;
    rows.reserve(shown.size());
    for (const QModelIndex &index : std::as_const(shown))
        rows.append(Shown()->mapToSource(index).row());
    return rows;
}

bool myListBox::SelectRecordAt(int row)
{
    const QModelIndex shown = ViewIndexOf(row, 0);
    if (!shown.isValid())
        return false;
    selectRow(shown.row());
    scrollTo(shown);
    return true;
}

QString myListBox::CellTextAt(int row, int column) const
{
    if (mComparing)
        return mComparison->CellTextAt(row, column);
    return mModel->CellTextAt(row, column);
}

const NameRecord &myListBox::RecordAt(int row) const
{
    if (mComparing)
        return mComparison->ChangeAt(row).record();
    return mModel->RecordAt(row);
}

void myListBox::SetDecode(bool decode)
{
    // The filter sorts and finds again by the new texts on its own.
    mModel->SetDecode(decode);
}

void myListBox::SetColumnAlignmentAt(int column, Qt::Alignment alignment)
{
    mModel->SetColumnAlignmentAt(column, alignment);
}

QString myListBox::RecordTextAt(int row) const
{
    if (row < 0 || row > LastRowIndex())
        return QString();
    if (mComparing)
        return mComparison->RowTextAt(row);
    QStringList cells;
    for (int column = 0; column < mModel->columnCount(); ++column)
        cells.append(CellTextAt(row, column));
    return TableExport::TextLine(cells);
}

void myListBox::SortByColumn(int column, Qt::SortOrder order)
{
    // The filter sorts whenever asked, even into the order it has: a list
    // of thousands would be laid out again for nothing.
    const QSortFilterProxyModel *shown = Shown();
    const bool same = column == shown->sortColumn() && (column < 0 || order == shown->sortOrder());
    {
        // The heading tells the view only when it changes; the sort is done
        // here either way, once.
        const QSignalBlocker blocker(mHeader);
        mHeader->setSortIndicator(column, order);
    }
    mHeader->viewport()->update();
    if (!same) {
        TellScreenReaderSortChanged();
        Shown()->sort(column, order);
    }
}

void myListBox::TellScreenReaderSortChanged()
{
    if (!QAccessible::isActive())
        return;
    for (int column = 0; column < mModel->columnCount(); ++column) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        event.setChild(RecordTableAccessible::ChildIndex(this, -1, column));
        QAccessible::updateAccessibility(&event);
    }
}

int myListBox::SortColumn() const
{
    return mHeader->sortIndicatorSection();
}

Qt::SortOrder myListBox::SortOrder() const
{
    return mHeader->sortIndicatorOrder();
}

QModelIndex myListBox::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    Q_UNUSED(modifiers)
    // The keys move from record to record; there is no cell cursor to move
    // sideways, since only whole rows are ever selected.
    const int rows = model()->rowCount();
    if (rows == 0)
        return QModelIndex();
    const int last = rows - 1;
    const QModelIndex current = currentIndex();
    const int column = current.isValid() ? current.column() : model()->columnCount() - 1;
    // Until a record is selected the current row is an invisible one: the
    // first key that moves starts at the top (End at the bottom).
    if (!selectionModel()->hasSelection() || !current.isValid()) {
        const int row = action == MoveEnd ? last : 0;
        return model()->index(row, column);
    }
    const int row = current.row();
    const int page = qMax(1, viewport()->height() / kRowHeight - 1);
    int target = row;
    switch (action) {
    case MoveUp:
    case MovePrevious:
        target = row - 1;
        break;
    case MoveDown:
    case MoveNext:
        target = row + 1;
        break;
    case MovePageUp:
        target = row - page;
        break;
    case MovePageDown:
        target = row + page;
        break;
    case MoveHome:
        target = 0;
        break;
    case MoveEnd:
        target = last;
        break;
    case MoveLeft:
    case MoveRight:
        break;
    }
    return model()->index(qBound(0, target, last), column);
}

void myListBox::keyPressEvent(QKeyEvent *event)
{
    // The view's own copy takes the current cell, often one the user cannot
    // see; the owner copies the whole record instead.
    if (event->matches(QKeySequence::Copy)) {
        Q_EMIT CopyRequested();
        event->accept();
        return;
    }
    // Enter shows the record in full, the way to read a long value without
    // a mouse.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && !(event->modifiers() & ~Qt::KeypadModifier)) {
        const int row = SelectedRowIndex();
        if (row >= 0)
            Q_EMIT RecordChosen(row);
        event->accept();
        return;
    }
    // The Menu key, and Shift+F10 where a keyboard has none.
    if ((event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier)
        || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(), QCursor::pos());
        contextMenuEvent(&menu);
        event->accept();
        return;
    }
    // Ctrl+Space adds the record the keys are on to the selection or takes
    // it out, as in the desktop's lists.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::ControlModifier) {
        const QModelIndex current = currentIndex();
        if (current.isValid())
            selectionModel()->select(current, QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
        event->accept();
        return;
    }
    // The moving keys are handled here rather than by the table: it would
    // move a cell cursor sideways and, with nothing selected yet, first
    // "move" onto the invisible current cell instead of selecting a record.
    // Shift extends the selection from the anchor; Ctrl moves without
    // changing it.
    if (!(event->modifiers() & (Qt::AltModifier | Qt::MetaModifier))) {
        CursorAction action = MoveNext;
        bool moves = true;
        switch (event->key()) {
        case Qt::Key_Up: action = MoveUp; break;
        case Qt::Key_Down: action = MoveDown; break;
        case Qt::Key_PageUp: action = MovePageUp; break;
        case Qt::Key_PageDown: action = MovePageDown; break;
        case Qt::Key_Home: action = MoveHome; break;
        case Qt::Key_End: action = MoveEnd; break;
        case Qt::Key_Left:
        case Qt::Key_Right:
            // Nothing lies sideways of a record.
            event->accept();
            return;
        default: moves = false; break;
        }
        if (moves) {
            const QModelIndex target = moveCursor(action, event->modifiers());
            // Ctrl+Home and Ctrl+End go to the first and last record, as
            // in a table; only Ctrl with the arrows leaves the selection be.
            Qt::KeyboardModifiers modifiers = event->modifiers();
            if (action != MoveUp && action != MoveDown)
                modifiers &= ~Qt::ControlModifier;
            if (target.isValid())
                MoveTo(target, modifiers);
            event->accept();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void myListBox::mousePressEvent(QMouseEvent *event)
{
    mKeepAnchor = event->modifiers() & Qt::ShiftModifier;
    QTableView::mousePressEvent(event);
    mKeepAnchor = false;
}

void myListBox::MoveTo(const QModelIndex &target, Qt::KeyboardModifiers modifiers)
{
    if ((modifiers & Qt::ShiftModifier) && mAnchor.isValid()) {
        const int first = qMin(mAnchor.row(), target.row());
        const int last = qMax(mAnchor.row(), target.row());
        const QItemSelection range(model()->index(first, 0), model()->index(last, model()->columnCount() - 1));
        mKeepAnchor = true;
        selectionModel()->setCurrentIndex(target, QItemSelectionModel::NoUpdate);
        mKeepAnchor = false;
        selectionModel()->select(range, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(target);
        return;
    }
    if ((modifiers & Qt::ControlModifier) && selectionModel()->hasSelection()) {
        selectionModel()->setCurrentIndex(target, QItemSelectionModel::NoUpdate);
        scrollTo(target);
        return;
    }
    selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void myListBox::contextMenuEvent(QContextMenuEvent *event)
{
    QPoint at = event->pos();
    if (event->reason() != QContextMenuEvent::Mouse) {
        // From the keyboard the menu opens at the selected record, or at the
        // top of the list when none is selected.
        const int row = SelectedRowIndex();
        const QRect rect = row >= 0 ? visualRect(ViewIndexOf(row, 0)) : QRect();
        at = rect.isValid() && viewport()->rect().intersects(rect)
                 ? QPoint(viewport()->width() / 2, rect.bottom())
                 : QPoint(viewport()->width() / 2, 0);
    } else {
        // A right click reaches the list through its viewport, in the
        // viewport's coordinates. A right click selects the record under the pointer first, as in
        // desktop lists, so the menu acts on what was clicked.
        const QModelIndex under = indexAt(at);
        // A click inside the selection keeps it, so the menu copies it all.
        if (under.isValid() && !selectionModel()->isRowSelected(under.row(), QModelIndex()))
            selectionModel()->setCurrentIndex(under, QItemSelectionModel::ClearAndSelect
                                                         | QItemSelectionModel::Rows);
    }
    Q_EMIT ContextMenuRequested(at);
    event->accept();
}

void myListBox::focusInEvent(QFocusEvent *event)
{
    mFocusLeftForMenuBar = false;
    // The view repaints itself and its rows, so the selection and the frame
    // change colour with the focus.
    QTableView::focusInEvent(event);
}

void myListBox::focusOutEvent(QFocusEvent *event)
{
    mFocusLeftForMenuBar = event->reason() == Qt::MenuBarFocusReason;
    QTableView::focusOutEvent(event);
}

void myListBox::TellScreenReader(QAccessible::Event what, const QModelIndex &cell)
{
    if (!cell.isValid())
        return;
    QAccessibleEvent event(this, what);
    event.setChild(RecordTableAccessible::ChildIndex(this, cell.row(), cell.column()));
    QAccessible::updateAccessibility(&event);
}

// The table's own versions of these two tell a screen reader which cell the
// keys reached, numbering the cells as if the hidden row headers were among
// them: the list's accessible table has no row headers, so they would name a
// cell further on. Past them, the table does nothing here the item view
// would not.
void myListBox::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // Shift extends from the anchor, by key or by click; anything else
    // moves it.
    if (!mKeepAnchor || !mAnchor.isValid())
        mAnchor = current;
    if (QAccessible::isActive())
        TellScreenReader(QAccessible::Focus, current);
    QAbstractItemView::currentChanged(current, previous);
}

void myListBox::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    if (QAccessible::isActive()) {
        TellScreenReader(QAccessible::SelectionAdd, selected.indexes().value(0));
        TellScreenReader(QAccessible::SelectionRemove, deselected.indexes().value(0));
    }
    QAbstractItemView::selectionChanged(selected, deselected);
}

void myListBox::paintEvent(QPaintEvent *event)
{
    // Below the last record the stripes go on to the bottom of the list, as
    // they do in the list boxes of the desktop.
    const int rows = model()->rowCount();
    const int firstEmptyY = rows > 0 ? rowViewportPosition(rows - 1) + rowHeight(rows - 1) : 0;
    const int height = viewport()->height();
    if (firstEmptyY < height) {
        QPainter painter(viewport());
        const bool dark = ListAppearance::IsDarkMode();
        const int width = viewport()->width();
        for (int row = rows, y = firstEmptyY; y < height; ++row, y += kRowHeight)
            ListCellDelegate::PaintEmptyRow(&painter, QRect(0, y, width, kRowHeight - 1), row, dark);
    }
    QTableView::paintEvent(event);

    // A keyboard user must see which control takes the keys: while the list
    // has the focus a frame in the highlight colour runs round its rows.
    if (hasFocus()) {
        QPainter painter(viewport());
        QPen pen(palette().color(QPalette::Active, QPalette::Highlight));
        pen.setWidth(2);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(viewport()->rect().adjusted(1, 1, -1, -1));
    }
}

#include "viewer/myListBox.h"

#include "viewer/ListAppearance.h"
#include "viewer/ListCellDelegate.h"
#include "viewer/ListHeaderView.h"
#include "viewer/NameListModel.h"

#include <QPainter>

myListBox::myListBox(QWidget *parent)
    : QTableView(parent)
    , mModel(new NameListModel(NameListModel::RecordHeadings(), this))
    , mHeader(new ListHeaderView(this))
{
    setHorizontalHeader(mHeader);
    setModel(mModel);
    setItemDelegate(new ListCellDelegate(this));

    // Four fixed columns; the name value takes what is left.
    mHeader->setSectionsMovable(false);
    mHeader->setSectionsClickable(true);
    mHeader->setHighlightSections(false);
    mHeader->setMinimumSectionSize(1);
    // A heading longer than its column in the user's language (Japanese
    // "エンコーディング ID") widens the column rather than being cut short.
    for (int column = 0; column < mModel->columnCount() - 1; ++column) {
        mHeader->setSectionResizeMode(column, QHeaderView::Fixed);
        mHeader->resizeSection(column, qMax(kFixedColumnWidth, mHeader->sectionSizeHint(column)));
    }
    mHeader->setSectionResizeMode(mModel->columnCount() - 1, QHeaderView::Stretch);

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
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setDropIndicatorShown(false);
    setAcceptDrops(false); // files dropped here go to the window
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setAlternatingRowColors(false); // the delegate paints the stripes
    setAttribute(Qt::WA_MacShowFocusRect, false);

    // No sort column until a heading is clicked.
    mHeader->setSortIndicator(-1, Qt::AscendingOrder);
    setSortingEnabled(true);

    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &myListBox::SelectionChanged);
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
    mHeader->setSortIndicator(-1, Qt::AscendingOrder);
    NotifyIfSelectionDropped(hadSelection);
}

void myListBox::AddRow(const QStringList &fiveCells)
{
    mModel->AddRow(fiveCells);
}

void myListBox::AddRows(const QList<QStringList> &rows)
{
    const bool hadSelection = selectionModel()->hasSelection();
    mModel->AddRows(rows);
    NotifyIfSelectionDropped(hadSelection);
}

int myListBox::LastAddedRowIndex() const
{
    return mModel->LastAddedRowIndex();
}

int myListBox::LastRowIndex() const
{
    return mModel->LastRowIndex();
}

int myListBox::SelectedRowIndex() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

QString myListBox::CellTextAt(int row, int column) const
{
    return mModel->CellTextAt(row, column);
}

void myListBox::SetCellTextAt(int row, int column, const QString &text)
{
    mModel->SetCellTextAt(row, column, text);
}

QString myListBox::CellTagAt(int row, int column) const
{
    return mModel->CellTagAt(row, column);
}

void myListBox::SetCellTagAt(int row, int column, const QString &tag)
{
    mModel->SetCellTagAt(row, column, tag);
}

void myListBox::SetCellTextsOfColumn(int column, const QStringList &texts)
{
    mModel->SetCellTextsOfColumn(column, texts);
    // A list sorted by this column stays sorted by what it now shows. Only
    // this bulk rewrite sorts again: a caller going row by row through
    // SetCellTextAt must not have its rows move under it.
    if (column == mHeader->sortIndicatorSection())
        mModel->sort(column, mHeader->sortIndicatorOrder());
}

void myListBox::SetColumnAlignmentAt(int column, Qt::Alignment alignment)
{
    mModel->SetColumnAlignmentAt(column, alignment);
}

void myListBox::paintEvent(QPaintEvent *event)
{
    // Below the last record the stripes go on to the bottom of the list, as
    // they do in the list boxes of the desktop.
    const int rows = mModel->rowCount();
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
}

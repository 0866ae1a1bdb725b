// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QAccessible>
#include <QTableView>

#include <functional>

class ComparisonFilter;
class ComparisonModel;
class ListHeaderView;
class NameChange;
class NameListModel;
class QSortFilterProxyModel;
class NameRecord;
class RecordFilter;

// The list of name records: five columns of text under flat headings, rows in
// alternating colours of the light or dark appearance, any number of rows
// selected (Shift and Ctrl with the keys and clicks, Ctrl+A), sorted by a
// column when its heading is clicked.
class myListBox : public QTableView
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 19;
    static constexpr int kFixedColumnWidth = 80;

    explicit myListBox(QWidget *parent = nullptr);

    // Every record, shown or not; the rows of the accessors below are its
    // rows, whatever the find text hides and whatever the view shows.
    NameListModel *Model() const { return mModel; }

    // While two fonts are compared the list shows the comparison's rows in
    // place of the records: the accessors below then answer for its rows
    // (RecordAt gives a row's newer record, or its older when removed).
    void ShowComparison(const QList<NameChange> &changes, bool decode);
    void EndComparison();
    bool Comparing() const { return mComparing; }
    ComparisonModel *Comparison() const { return mComparison; }
    // Whether the comparison shows its changes alone (the default).
    void SetChangesOnly(bool changesOnly);

    // Shows only the records in which some cell contains the text (case
    // ignored); an empty text shows them all.
    void SetFindText(const QString &text);
    QString FindText() const;
    int ShownRowCount() const;

    void RemoveAllRows();
    void AddRow(const NameRecord &record);
    // Adds all rows with one notification of the view.
    void AddRows(const QList<NameRecord> &records);
    int LastAddedRowIndex() const;
    int LastRowIndex() const;
    // The record the keys are on when it is selected, else the first
    // selected one as the list shows them; -1 for none.
    int SelectedRowIndex() const;
    // Every selected record, in the order the list shows them.
    QList<int> SelectedRowIndexes() const;
    // Selects the record of this row and scrolls it into sight; false when
    // the find text hides it.
    bool SelectRecordAt(int row);

    // What a cell shows, and the record of a row; rows are records in the
    // order they were added, however the list is sorted.
    QString CellTextAt(int row, int column) const;
    const NameRecord &RecordAt(int row) const;
    // Whether values show decoded; a list sorted by value is sorted again,
    // and the selection stays on its record.
    void SetDecode(bool decode);
    void SetColumnAlignmentAt(int column, Qt::Alignment alignment);

    // The operating-system version that picks the heading style; asked at
    // every paint of the headings. The application gives it; until then the
    // headings have the style of older systems.
    void SetSystemVersionReader(std::function<qint64()> reader);

    // The five cells of a row joined by tabs, as a line of the clipboard:
    // tabs, line breaks and backslashes in them escaped as the command line
    // writes them, so that every record stays one line.
    QString RecordTextAt(int row) const;

    // Sorts as a click on the heading does, and marks the heading; column -1
    // goes back to the order the records were added in.
    void SortByColumn(int column, Qt::SortOrder order);
    int SortColumn() const;
    // Whether the list gave the focus to the menu bar (Alt, F10) and has not
    // had it back: the menus then act on the list.
    bool FocusLeftForMenuBar() const { return mFocusLeftForMenuBar; }
    Qt::SortOrder SortOrder() const;

Q_SIGNALS:
    void SelectionChanged();
    // The rows shown came, went or moved: another font, a find, a sort.
    void ShownRowsChanged();
    // The copy key was pressed in the list: the owner decides what is copied,
    // so a key and the menu item always copy the same thing.
    void CopyRequested();
    // The context menu was asked for, by mouse or keyboard, at this point of
    // the viewport.
    void ContextMenuRequested(const QPoint &viewportPos);
    // Enter or a double click on a record: the owner shows it in full.
    void RecordChosen(int row);

protected:
    void paintEvent(QPaintEvent *event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;

private:
    void NotifyIfSelectionDropped(bool hadSelection);
    void TellScreenReader(QAccessible::Event what, const QModelIndex &cell);
    void TellScreenReaderSortChanged();

    QModelIndex ViewIndexOf(int row, int column) const;
    // The filter the view shows: the records', or the comparison's.
    QSortFilterProxyModel *Shown() const;
    void UseModel(QSortFilterProxyModel *shown);
    void MoveTo(const QModelIndex &target, Qt::KeyboardModifiers modifiers);

    NameListModel *mModel;
    RecordFilter *mFilter;
    ComparisonModel *mComparison;
    ComparisonFilter *mComparisonFilter;
    bool mComparing = false;
    ListHeaderView *mHeader;
    bool mFocusLeftForMenuBar = false;
    // Where Shift with a moving key extends the selection from: the row
    // last reached without Shift, by key or click.
    QPersistentModelIndex mAnchor;
    bool mKeepAnchor = false;
};

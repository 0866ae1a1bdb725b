// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QAccessibleWidget>
#include <QHash>

class QTableView;

// What a screen reader is given of the record list: a table whose first row
// holds the headings and whose other rows are the records, five cells each.
// Qt's own table counts the vertical header among the cells even while the
// list hides it, so every record would bring a nameless, invisible row header
// along; this table has none.
class RecordTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit RecordTableAccessible(QTableView *view);
    ~RecordTableAccessible() override;

    // Gives every myListBox this table from now on; once is enough.
    static void Install();
    // Where a cell (row -1: the heading of its column) is among the table's
    // children: the number the view's accessibility events must carry.
    static int ChildIndex(const QTableView *view, int row, int column);

    // QAccessibleInterface
    bool isValid() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableInterface
    QAccessibleInterface *caption() const override;
    QAccessibleInterface *summary() const override;
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    void modelChange(QAccessibleTableModelChangeEvent *event) override;

private:
    QTableView *View() const;
    // The one interface of a cell or heading, made when first asked for and
    // kept, so that a screen reader meets the same object each time.
    QAccessibleInterface *Cell(int row, int column) const;
    void ForgetCells();

    mutable QHash<quint64, QAccessible::Id> mCells;
};

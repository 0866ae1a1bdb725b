// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QAccessibleInterface>
#include <QModelIndex>
#include <QPointer>

class QTableView;

// One cell of the record list as a screen reader sees it, or, at row -1, the
// heading of a column, which says whether the list is sorted by it. It
// stands for a place in the list, not for a record: after a sort the cell
// reads what the list now shows there.
class RecordCellAccessible : public QAccessibleInterface,
                             public QAccessibleTableCellInterface,
                             public QAccessibleActionInterface
{
public:
    RecordCellAccessible(QTableView *view, int row, int column);

    bool IsHeading() const { return mRow < 0; }

    // QAccessibleInterface
    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableCellInterface
    bool isSelected() const override;
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override;
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override;
    int rowExtent() const override;
    QAccessibleInterface *table() const override;

    // QAccessibleActionInterface: a record's cell selects or lets go of its
    // record, as a click and Ctrl+click do.
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

    // What a heading adds to its description for the column the list is
    // sorted by.
    static QString kSortedAscending();
    static QString kSortedDescending();

private:
    QModelIndex Index() const;
    // Whether this cell tells a screen reader of its record's problems: one
    // cell a row does, so a row read whole names them once.
    bool SpeaksForRow() const;
    QString SortText() const;
    static QString Joined(const QString &first, const QString &second);

    QPointer<QTableView> mView;
    int mRow;
    int mColumn;
};

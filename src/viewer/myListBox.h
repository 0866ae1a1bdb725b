#pragma once

#include <QTableView>

#include <functional>

class ListHeaderView;
class NameListModel;

// The list of name records: five columns of text under flat headings, rows in
// alternating colours of the light or dark appearance, one selected row at a
// time, sorted by a column when its heading is clicked.
class myListBox : public QTableView
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 19;
    static constexpr int kFixedColumnWidth = 80;

    explicit myListBox(QWidget *parent = nullptr);

    NameListModel *Model() const { return mModel; }

    void RemoveAllRows();
    void AddRow(const QStringList &fiveCells);
    // Adds all rows with one notification of the view.
    void AddRows(const QList<QStringList> &rows);
    int LastAddedRowIndex() const;
    int LastRowIndex() const;
    int SelectedRowIndex() const;

    QString CellTextAt(int row, int column) const;
    void SetCellTextAt(int row, int column, const QString &text);
    QString CellTagAt(int row, int column) const;
    void SetCellTagAt(int row, int column, const QString &tag);
    // Rewrites a column with one notification; a list sorted by that column
    // is sorted again.
    void SetCellTextsOfColumn(int column, const QStringList &texts);
    void SetColumnAlignmentAt(int column, Qt::Alignment alignment);

    // The operating-system version that picks the heading style; asked at
    // every paint of the headings. The application gives it; until then the
    // headings have the style of older systems.
    void SetSystemVersionReader(std::function<qint64()> reader);

Q_SIGNALS:
    void SelectionChanged();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void NotifyIfSelectionDropped(bool hadSelection);

    NameListModel *mModel;
    ListHeaderView *mHeader;
};

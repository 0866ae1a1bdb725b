// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class myListBox;

// The field below the record list that narrows it to the records containing
// a text, with how many of them are shown. Hidden until asked for; hiding it
// shows every record again.
class FindBar : public QWidget
{
    Q_OBJECT
public:
    explicit FindBar(myListBox *list, QWidget *parent = nullptr);

    QLineEdit *FindField() const { return mFindField; }
    QLabel *FindCount() const { return mFindCount; }

    // Shows the bar if hidden and gives its field the keys, its text
    // selected so that typing starts a new search.
    void Open();
    // Hides the bar and finds nothing; the keys go back to the list if the
    // field had them.
    void Close();

    static QString kFindFieldName();
    static QString kFindPlaceholder();
    static QString kFindCount();
    static QString kClearFind();

Q_SIGNALS:
    // Emitted once the bar has appeared or gone, so its owner can give the
    // list the room.
    void ShownChanged(bool shown);

private:
    void UpdateFindCount();
    void GoToList();

    myListBox *mList;
    QLineEdit *mFindField = nullptr;
    QLabel *mFindCount = nullptr;
};

// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "names/NameProblem.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class NameProblemsDialog;
class NameRecord;
class NameTable;
class myListBox;

// The check of the font listed: its records' rows carry their problems, and
// the problem list, once opened, follows the font shown and selects the
// record of a problem chosen in it.
class NameTableCheck : public QObject
{
    Q_OBJECT
public:
    // The fonts of table are those the list shows; the problem list opens
    // beside window and belongs to it.
    NameTableCheck(const NameTable *table, myListBox *list, QWidget *window);

    // The table has been read anew: every font of it is checked at once on
    // a worker thread, beside the filling of the list.
    void TableRead();
    // Checks the font just listed, whose records are the list's rows in
    // their order: marks their rows and refreshes the problem list.
    void CheckNameTable(int font, const QList<NameRecord> &records);
    // No font is listed: the problem list says so.
    void Clear();
    // Opens the problem list, or brings it forward, with the keys in it.
    void ShowProblemList();

private:
    // The family rules over the fonts of the file, a collection's; each
    // problem's message names the fonts it involves.
    QList<NameProblem> FamilyProblems() const;
    void ShowProblemsInDialog();
    void PlaceProblemList();
    void SelectRecord(int recordIndex);

    const NameTable *mTable;
    myListBox *mList;
    QWidget *mWindow;
    QPointer<NameProblemsDialog> mProblemsDialog;
    // The problems of the font shown, and which font that is (-1: none).
    QList<NameProblem> mProblems;
    int mCheckedFont = -1;
    // The problems of every font of the table, once the worker has them.
    QFuture<QList<QList<NameProblem>>> mTableProblems;
};

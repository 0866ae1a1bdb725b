// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "names/NameProblem.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class NameProblemsDialog;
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

    // Checks the font just listed: marks its records' rows and refreshes the
    // problem list. rowOfLine gives each record line's row, or -1.
    void CheckNameTable(int font, const QStringList &lines, const QList<int> &rowOfLine);
    // No font is listed: the problem list says so.
    void Clear();
    // Opens the problem list, or brings it forward, with the keys in it.
    void ShowProblemList();

private:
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
};

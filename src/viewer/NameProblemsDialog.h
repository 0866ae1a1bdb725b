// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "names/NameProblem.h"

#include <QDialog>
#include <QList>

class QLabel;
class QTreeWidget;

// Every problem of the chosen font's name table, the font's own (a missing
// record) as well as its records'. Choosing a problem asks for its record to
// be selected in the record list; it stays open beside the window and
// follows the font shown there.
class NameProblemsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit NameProblemsDialog(QWidget *parent = nullptr);

    // The problems of the font the label names; no label means no font.
    void SetProblems(const QString &fontLabel, const QList<NameProblem> &problems);

    QTreeWidget *ProblemList() const { return mList; }
    QLabel *Summary() const { return mSummary; }

    // "Warning: message": how a problem reads wherever it stands alone.
    static QString ProblemText(const NameProblem &problem);

    static QString kTitle(const QString &fontLabel);
    static QString kNoFont();
    static QString kNoProblems();
    static QString kCounts(int errors, int warnings);
    static QString kError();
    static QString kWarning();
    static QString kSeverityHeading();
    static QString kProblemHeading();
    static QString kListName();

Q_SIGNALS:
    // The record index of the problem now current, or -1 for the font's own.
    void ProblemChosen(int recordIndex);
    // Enter or a double click: the user wants to go to the record.
    void ProblemActivated(int recordIndex);

private:
    QLabel *mSummary;
    QTreeWidget *mList;
};

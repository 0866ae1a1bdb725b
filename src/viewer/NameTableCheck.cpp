// SPDX-License-Identifier: Apache-2.0
#include "NameTableCheck.h"

#include "extraction/NameTable.h"
#include "names/NameChecker.h"
#include "placement/CompanionPlacer.h"
#include "viewer/NameListModel.h"
#include "viewer/NameProblemsDialog.h"
#include "viewer/myListBox.h"

#include <QMap>
#include <QSet>
#include <QScreen>
#include <QTreeWidget>

namespace {

// Room for the severity, the four IDs and the start of a problem's sentence,
// and two or three problems.
const QSize kSmallestProblemList(420, 150);

} // namespace

NameTableCheck::NameTableCheck(const NameTable *table, myListBox *list, QWidget *window)
    : QObject(window)
    , mTable(table)
    , mList(list)
    , mWindow(window)
{
}

void NameTableCheck::CheckNameTable(int font, const QStringList &lines, const QList<int> &rowOfLine)
{
    mProblems = NameChecker::CheckLines(lines);
    mCheckedFont = font;
    NameListModel *model = mList->Model();
    // The record's place in the font rides with its row, so a problem finds
    // its row however the list is sorted.
    for (qsizetype i = 0; i < rowOfLine.size(); ++i) {
        if (rowOfLine.at(i) >= 0)
            model->SetCellTagAt(rowOfLine.at(i), 0, QString::number(i));
    }
    QMap<int, QStringList> texts;
    QSet<int> withError;
    for (const NameProblem &problem : std::as_const(mProblems)) {
        if (problem.recordIndex >= 0 && problem.recordIndex < rowOfLine.size()) {
            texts[problem.recordIndex] << NameProblemsDialog::ProblemText(problem);
            if (problem.severity == NameProblem::Severity::Error)
                withError.insert(problem.recordIndex);
        }
    }
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        if (rowOfLine.at(it.key()) >= 0)
            model->SetRowProblemsAt(rowOfLine.at(it.key()), it.value().join(QLatin1Char('\n')),
                                    withError.contains(it.key()));
    }
    ShowProblemsInDialog();
}

void NameTableCheck::Clear()
{
    mProblems.clear();
    mCheckedFont = -1;
    ShowProblemsInDialog();
}

void NameTableCheck::ShowProblemsInDialog()
{
    if (!mProblemsDialog)
        return;
    // The label is looked up now: the table may have been read again since.
    const QString label = mCheckedFont >= 0 ? mTable->label(mCheckedFont) : QString();
    mProblemsDialog->SetProblems(label, mCheckedFont >= 0 ? mProblems : QList<NameProblem>());
}

void NameTableCheck::SelectRecord(int recordIndex)
{
    // A problem of the font as a whole, or of a record it lacks, has no row:
    // the record of the problem chosen before must not stay selected as if
    // it were this one's.
    if (recordIndex < 0) {
        mList->clearSelection();
        return;
    }
    const QString tag = QString::number(recordIndex);
    const int last = mList->LastRowIndex();
    for (int row = 0; row <= last; ++row) {
        if (mList->CellTagAt(row, 0) == tag) {
            // A record the find text hides cannot be selected, and no other
            // stays selected in its place.
            if (!mList->SelectRecordAt(row))
                mList->clearSelection();
            return;
        }
    }
    mList->clearSelection();
}

void NameTableCheck::PlaceProblemList()
{
    const QScreen *screen = mWindow->screen();
    if (!screen)
        return;
    // Beside the window, or smaller, so the record a problem selects is in
    // sight, also on a screen scaled so far that the two hardly fit. The
    // list's own frame is not drawn yet: the window's stands in for it.
    const QRect frame = mWindow->frameGeometry();
    const QRect inner = mWindow->geometry();
    const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(),
                           frame.right() - inner.right(), frame.bottom() - inner.bottom());
    const QSize smallest = mProblemsDialog->minimumSizeHint().expandedTo(kSmallestProblemList);
    const QRect box = CompanionPlacer::Place(screen->availableGeometry(), frame,
                                             mProblemsDialog->size().grownBy(margins),
                                             smallest.grownBy(margins));
    mProblemsDialog->resize(box.size().shrunkBy(margins));
    mProblemsDialog->move(box.topLeft());
}

void NameTableCheck::ShowProblemList()
{
    if (!mProblemsDialog) {
        mProblemsDialog = new NameProblemsDialog(mWindow);
        connect(mProblemsDialog, &NameProblemsDialog::ProblemChosen, this, &NameTableCheck::SelectRecord);
        connect(mProblemsDialog, &NameProblemsDialog::ProblemActivated, this, [this](int recordIndex) {
            SelectRecord(recordIndex);
            if (recordIndex < 0)
                return;
            mWindow->activateWindow();
            mList->setFocus(Qt::OtherFocusReason);
        });
        PlaceProblemList();
    }
    ShowProblemsInDialog();
    mProblemsDialog->show();
    mProblemsDialog->raise();
    mProblemsDialog->activateWindow();
    mProblemsDialog->ProblemList()->setFocus(Qt::OtherFocusReason);
}

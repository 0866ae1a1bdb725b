// SPDX-License-Identifier: Apache-2.0
#include "NameTableCheck.h"

#include "extraction/NameRecord.h"
#include "extraction/NameTable.h"
#include "names/NameChecker.h"
#include "viewer/NameListModel.h"
#include "viewer/NameProblemsDialog.h"
#include "viewer/myListBox.h"

#include <QMap>
#include <QPromise>
#include <QThreadPool>
#include <QScreen>
#include <QTreeWidget>

NameTableCheck::NameTableCheck(const NameTable *table, myListBox *list, QWidget *window)
    : QObject(window)
    , mTable(table)
    , mList(list)
    , mWindow(window)
{
}

void NameTableCheck::TableRead()
{
    auto promise = std::make_shared<QPromise<QList<QList<NameProblem>>>>();
    mTableProblems = promise->future();
    promise->start();
    // A copy shares the records with the table; nothing writes to them.
    QThreadPool::globalInstance()->start([promise, table = *mTable] {
        QList<QList<NameProblem>> problems;
        problems.reserve(table.count());
        for (const NameTable::Font &font : table.fonts())
            problems.append(NameChecker::Check(font.records));
        promise->addResult(problems);
        promise->finish();
    });
}

void NameTableCheck::CheckNameTable(int font, const QList<NameRecord> &records)
{
    // The records are the table's font as it was read, unless the table has
    // changed since without being read again.
    const bool fromTable = mTableProblems.isValid() && font >= 0 && font < mTable->count()
                           && mTable->font(font).records.constData() == records.constData();
    mProblems = fromTable ? mTableProblems.result().value(font) : NameChecker::Check(records);
    mCheckedFont = font;
    NameListModel *model = mList->Model();
    QMap<int, QStringList> texts;
    for (const NameProblem &problem : std::as_const(mProblems)) {
        if (problem.recordIndex >= 0 && problem.recordIndex < records.size())
            texts[problem.recordIndex] << NameProblemsDialog::ProblemText(problem);
    }
    // A record's row is its place in the table: the list's rows never move,
    // only the view above them sorts.
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        model->SetRowProblemsAt(it.key(), it.value().join(QLatin1Char('\n')));
    ShowProblemsInDialog();
}

void NameTableCheck::Clear()
{
    mTableProblems = {};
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
    // A record the find text hides cannot be selected.
    if (recordIndex >= 0)
        mList->SelectRecordAt(recordIndex);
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
        // Below or beside the window where the screen has room, so the
        // record a problem selects is in sight.
        if (const QScreen *screen = mWindow->screen()) {
            const QRect area = screen->availableGeometry();
            const QRect frame = mWindow->frameGeometry();
            QRect box(QPoint(frame.left(), frame.bottom() + 1), mProblemsDialog->size());
            if (!area.contains(box))
                box.moveTopLeft(QPoint(frame.right() + 1, frame.top()));
            if (area.contains(box))
                mProblemsDialog->move(box.topLeft());
        }
    }
    ShowProblemsInDialog();
    mProblemsDialog->show();
    mProblemsDialog->raise();
    mProblemsDialog->activateWindow();
    mProblemsDialog->ProblemList()->setFocus(Qt::OtherFocusReason);
}

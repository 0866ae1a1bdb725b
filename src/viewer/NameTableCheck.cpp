// SPDX-License-Identifier: Apache-2.0
#include "NameTableCheck.h"

#include "extraction/NameRecord.h"
#include "extraction/NameTable.h"
#include "common/Localized.h"
#include "names/FamilyChecker.h"
#include "names/NameChecker.h"
#include "placement/CompanionPlacer.h"
#include "viewer/NameListModel.h"
#include "viewer/NameProblemsDialog.h"
#include "viewer/myListBox.h"

#include <QMap>
#include <QPromise>
#include <QSet>
#include <QThreadPool>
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
            problems.append(NameChecker::Check(font.records, font.tables));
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
    mProblems = fromTable ? mTableProblems.result().value(font)
                          : NameChecker::Check(records, mTable->font(font).tables);
    mProblems += FamilyProblems();
    mCheckedFont = font;
    NameListModel *model = mList->Model();
    QMap<int, QStringList> texts;
    QSet<int> withError;
    for (const NameProblem &problem : std::as_const(mProblems)) {
        if (problem.recordIndex >= 0 && problem.recordIndex < records.size()) {
            texts[problem.recordIndex] << NameProblemsDialog::ProblemText(problem);
            if (problem.severity == NameProblem::Severity::Error)
                withError.insert(problem.recordIndex);
        }
    }
    // A record's row is its place in the table: the list's rows never move,
    // only the view above them sorts.
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        model->SetRowProblemsAt(it.key(), it.value().join(QLatin1Char('\n')), withError.contains(it.key()));
    ShowProblemsInDialog();
}

QList<NameProblem> NameTableCheck::FamilyProblems() const
{
    // The fonts of one collection are a run of their own: whatever they
    // share or repeat is the file's problem whichever font is shown.
    if (mTable->count() < 2)
        return {};
    QList<FamilyMember> members;
    for (const NameTable::Font &font : mTable->fonts())
        members.append(FamilyMember::Of(QString(), font.index, font.records, font.tables));
    const QStringList labels = mTable->labels();
    const QString withFonts = Localized::GetLocalizedString("NameTableCheck.kFamilyProblem",
                                                            QStringLiteral("%1 Fonts: %2."));
    QList<NameProblem> problems;
    for (const FamilyProblem &family : FamilyChecker::Check(members)) {
        QStringList fonts;
        for (const FamilyProblem::Font &font : family.fonts)
            fonts << labels.value(font.index);
        NameProblem problem = family.problem;
        problem.message = withFonts.arg(problem.message, fonts.join(QLatin1String(", ")));
        problems.append(problem);
    }
    return problems;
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
    // A problem of the font as a whole, or of a record it lacks, has no row:
    // the record of the problem chosen before must not stay selected as if
    // it were this one's. Nor does it where the find text hides this one.
    if (recordIndex < 0 || !mList->SelectRecordAt(recordIndex))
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

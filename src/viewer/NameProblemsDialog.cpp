// SPDX-License-Identifier: Apache-2.0
#include "viewer/NameProblemsDialog.h"

#include "common/Localized.h"
#include "viewer/NameListModel.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Each row keeps its problem's record index on column 0 under this role, and both signals read it
// back from there; the role belongs to the tree's own items, so it does not meet the list model's
// roles that start at the same number.
constexpr int kRecordRole = Qt::UserRole + 1;

} // namespace

NameProblemsDialog::NameProblemsDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("NameProblemsDialog"));
    // Closing only hides the dialog, so the same one, with its size and place, is shown again;
    // NameTableCheck holds it through a QPointer.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setSizeGripEnabled(true);

    mSummary = new QLabel(this);
    mSummary->setObjectName(QStringLiteral("ProblemSummary"));
    mSummary->setWordWrap(true);
    mSummary->setTextFormat(Qt::PlainText);

    mList = new QTreeWidget(this);
    mList->setObjectName(QStringLiteral("ProblemList"));
    mList->setAccessibleName(kListName());
    mList->setRootIsDecorated(false);
    mList->setUniformRowHeights(true);
    mList->setAllColumnsShowFocus(true);
    mList->setWordWrap(false);
    // Six columns: severity at 0, the first four record headings at 1 to 4 for the IDs, and the
    // problem's sentence at 5.
    QStringList headings = {kSeverityHeading()};
    headings << NameListModel::RecordHeadings().mid(0, 4) << kProblemHeading();
    mList->setHeaderLabels(headings);
    mList->header()->setStretchLastSection(true);
    mList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The sentence column takes what is left as the last section and can still be dragged, while
    // the other columns fit their contents.
    mList->header()->setSectionResizeMode(5, QHeaderView::Interactive);
    mSummary->setBuddy(mList);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Enter belongs to the problem list, where it goes to the record: a
    // default button would take it and close the list as well. Escape still
    // closes.
    const QList<QPushButton *> pushButtons = buttons->findChildren<QPushButton *>();
    for (QPushButton *button : pushButtons) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mSummary);
    layout->addWidget(mList, 1);
    layout->addWidget(buttons);
    // A starting size only: NameTableCheck resizes and moves the dialog beside its window when it
    // first creates it.
    resize(720, 320);

    // Fires as the keys or a click move the current row, but not while SetProblems refills the
    // list; a null item, as after clearing, sends nothing.
    connect(mList, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        if (item)
            Q_EMIT ProblemChosen(item->data(0, kRecordRole).toInt());
    });
    connect(mList, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) {
        if (item)
            Q_EMIT ProblemActivated(item->data(0, kRecordRole).toInt());
    });
}

// Rebuilds every row from problems, in their order, then the title and the summary; calling it
// again replaces whatever was shown.
void NameProblemsDialog::SetProblems(const QString &fontLabel, const QList<NameProblem> &problems)
{
    setWindowTitle(kTitle(fontLabel));
    // Refilling must not choose a record on the user's behalf.
    const QSignalBlocker blocker(mList);
    mList->clear();

    int errors = 0;
    int warnings = 0;
    const QIcon errorIcon = style()->standardIcon(QStyle::SP_MessageBoxCritical);
    const QIcon warningIcon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    QList<QTreeWidgetItem *> items;
    items.reserve(problems.size());
    for (const NameProblem &problem : problems) {
        const bool error = problem.severity == NameProblem::Severity::Error;
        (error ? errors : warnings)++;
        QStringList cells = {error ? kError() : kWarning()};
        // ids.value gives an empty string past the end, so a problem with fewer than four ID texts
        // still fills all six cells.
        const QStringList ids = problem.idTexts();
        for (int i = 0; i < 4; ++i)
            cells << ids.value(i);
        cells << problem.message;
        auto *item = new QTreeWidgetItem(cells);
        item->setIcon(0, error ? errorIcon : warningIcon);
        item->setData(0, kRecordRole, problem.recordIndex);
        // The column's width often cuts the sentence off; the tooltip shows it whole.
        item->setToolTip(5, problem.message);
        for (int column = 1; column <= 4; ++column)
            item->setTextAlignment(column, Qt::AlignCenter);
        items.append(item);
    }
    mList->addTopLevelItems(items);

    // An empty label wins over any problems passed; otherwise two errors and three warnings read
    // "Errors: 2, warnings: 3."
    if (fontLabel.isEmpty())
        mSummary->setText(kNoFont());
    else if (problems.isEmpty())
        mSummary->setText(kNoProblems());
    else
        mSummary->setText(kCounts(errors, warnings));
    // A screen reader that lands on the list hears the same summary the label shows.
    mList->setAccessibleDescription(mSummary->text());
}

// Used where a problem reads without its row, as in the row tooltips NameTableCheck joins one per
// line; an error reads "Error: message".
QString NameProblemsDialog::ProblemText(const NameProblem &problem)
{
    const QString severity = problem.severity == NameProblem::Severity::Error ? kError() : kWarning();
    return Localized::GetLocalizedString(QT_TRID_NOOP("NameProblemsDialog.kProblemText"),
                                         QStringLiteral("%1: %2"))
        .arg(severity, problem.message);
}

QString NameProblemsDialog::kTitle(const QString &fontLabel)
{
    const QString title = Localized::GetLocalizedString(QT_TRID_NOOP("NameProblemsDialog.kTitle"),
                                                        QStringLiteral("Check Name Table"));
    // An empty label leaves the bare title, as when no font is shown.
    return fontLabel.isEmpty() ? title : title + QStringLiteral(" — ") + fontLabel;
}

QString NameProblemsDialog::kNoFont()
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("NameProblemsDialog.kNoFont"),
                                         QStringLiteral("No font is shown. Open a font file to check its name table."));
}

QString NameProblemsDialog::kNoProblems()
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("NameProblemsDialog.kNoProblems"),
                                         QStringLiteral("The name table of this font follows every rule."));
}

QString NameProblemsDialog::kCounts(int errors, int warnings)
{
    // The counts fill %1 and %2 in turn, so a translation may place them in either order.
    return Localized::GetLocalizedString(QT_TRID_NOOP("NameProblemsDialog.kCounts"),
                                         QStringLiteral("Errors: %1, warnings: %2."))
        .arg(errors)
        .arg(warnings);
}

// Also the text of the severity column, beside its icon.
QString NameProblemsDialog::kError()
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("NameProblemsDialog.kError"), QStringLiteral("Error"));
}

QString NameProblemsDialog::kWarning()
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("NameProblemsDialog.kWarning"), QStringLiteral("Warning"));
}

QString NameProblemsDialog::kSeverityHeading()
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("NameProblemsDialog.kSeverityHeading"),
                                         QStringLiteral("Severity"));
}

QString NameProblemsDialog::kProblemHeading()
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("NameProblemsDialog.kProblemHeading"),
                                         QStringLiteral("Problem"));
}

QString NameProblemsDialog::kListName()
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("NameProblemsDialog.kListName"),
                                         QStringLiteral("Problems of the name table"));
}

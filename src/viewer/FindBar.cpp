// SPDX-License-Identifier: Apache-2.0
#include "FindBar.h"

#include "common/Localized.h"
#include "viewer/myListBox.h"

#include <QAbstractItemModel>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <functional>

namespace {

// Keys of the find field that belong to the list: Escape leaves finding,
// Down and Enter go on to the records found.
class FindFieldKeys : public QObject
{
public:
    FindFieldKeys(QObject *parent, std::function<void()> leave, std::function<void()> toList)
        : QObject(parent)
        , mLeave(std::move(leave))
        , mToList(std::move(toList))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ShortcutOverride) {
            // Escape is the field's before any shortcut's.
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
                event->accept();
                return true;
            }
        }
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->modifiers() & ~Qt::KeypadModifier)
                return QObject::eventFilter(watched, event);
            switch (key->key()) {
            case Qt::Key_Escape:
                mLeave();
                return true;
            case Qt::Key_Down:
            case Qt::Key_Return:
            case Qt::Key_Enter:
                mToList();
                return true;
            default:
                break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> mLeave;
    std::function<void()> mToList;
};

} // namespace

FindBar::FindBar(myListBox *list, QWidget *parent)
    : QWidget(parent)
    , mList(list)
{
    setObjectName(QStringLiteral("FindBar"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 4, 7, 2);
    mFindField = new QLineEdit(this);
    mFindField->setObjectName(QStringLiteral("FindField"));
    mFindField->setClearButtonEnabled(true);
    mFindField->setPlaceholderText(kFindPlaceholder());
    mFindField->setAccessibleName(kFindFieldName());
    // Qt's clear button is a bare icon: a screen reader and the pointer
    // learn from its action what it does.
    const QList<QAction *> fieldActions = mFindField->findChildren<QAction *>();
    for (QAction *action : fieldActions) {
        if (action->objectName() == QLatin1String("_q_qlineeditclearaction")) {
            action->setText(kClearFind());
            action->setToolTip(kClearFind());
        }
    }
    const QList<QToolButton *> fieldButtons = mFindField->findChildren<QToolButton *>();
    for (QToolButton *button : fieldButtons)
        button->setAccessibleName(kClearFind());
    mFindCount = new QLabel(this);
    mFindCount->setObjectName(QStringLiteral("FindCount"));
    row->addWidget(mFindField, 1);
    row->addWidget(mFindCount);
    hide();

    mFindField->installEventFilter(new FindFieldKeys(
        mFindField, [this] { Close(); }, [this] { GoToList(); }));
    // The field is the filter's only source, so each change of its text
    // filters again, and the count follows the filter's layout change below.
    connect(mFindField, &QLineEdit::textChanged, mList, &myListBox::SetFindText);
    // Rows come and go with each font and comparison; the count follows.
    connect(mList, &myListBox::ShownRowsChanged, this, &FindBar::UpdateFindCount);
}

void FindBar::Open()
{
    if (isHidden()) {
        show();
        Q_EMIT ShownChanged(true);
    }
    mFindField->setFocus(Qt::ShortcutFocusReason);
    mFindField->selectAll();
}

void FindBar::Close()
{
    const bool hadFocus = mFindField->hasFocus();
    mFindField->clear();
    hide();
    Q_EMIT ShownChanged(false);
    if (hadFocus)
        mList->setFocus(Qt::OtherFocusReason);
}

void FindBar::GoToList()
{
    mList->setFocus(Qt::TabFocusReason);
    // The first record found, by its value, as the keys select one.
    if (mList->SelectedRowIndex() < 0 && mList->ShownRowCount() > 0)
        mList->setCurrentIndex(mList->model()->index(0, 4));
}

void FindBar::UpdateFindCount()
{
    const QString count = mList->FindText().isEmpty()
                              ? QString()
                              : kFindCount().arg(mList->ShownRowCount()).arg(mList->LastRowIndex() + 1);
    mFindCount->setText(count);
    // A screen reader hears how many records are found with the field.
    mFindField->setAccessibleDescription(count);
}

// The texts keep the ids they had while the bar was built by the window, so
// the translations still find them.
QString FindBar::kFindFieldName()
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("Window1.kFindFieldName"), QStringLiteral("Find"));
}

QString FindBar::kFindPlaceholder()
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("Window1.kFindPlaceholder"),
                                         QStringLiteral("Find in the shown records"));
}

QString FindBar::kClearFind()
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("FindBar.kClearFind"), QStringLiteral("Clear Find"));
}

QString FindBar::kFindCount()
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("Window1.kFindCount"), QStringLiteral("%1 of %2 records"));
}

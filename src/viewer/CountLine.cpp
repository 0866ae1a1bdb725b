// SPDX-License-Identifier: Apache-2.0
#include "viewer/CountLine.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QTimer>

CountLine::CountLine(QLabel *label, QObject *parent)
    : QObject(parent)
    , mLabel(label)
    , mTimer(new QTimer(this))
{
    mTimer->setSingleShot(true);
    connect(mTimer, &QTimer::timeout, this, &CountLine::ClearNotice);
    // The ellipsis depends on the width the window gives the line.
    mLabel->installEventFilter(this);
}

void CountLine::SetCount(const QString &count)
{
    mCount = count;
    Show();
}

void CountLine::Notice(const QString &text, const QString &details, int milliseconds)
{
    mNotice = text;
    mDetails = details.isEmpty() ? text : details;
    if (milliseconds > 0)
        mTimer->start(milliseconds);
    else
        mTimer->stop();
    Show();
}

void CountLine::ClearNotice()
{
    mTimer->stop();
    mNotice.clear();
    mDetails.clear();
    Show();
}

bool CountLine::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mLabel && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
        Show();
    return QObject::eventFilter(watched, event);
}

void CountLine::Show()
{
    // The count is written as it stands, as it always was; a notice may be
    // a sentence, and is cut to the line.
    const QString shown = mNotice.isEmpty()
                              ? mCount
                              : mLabel->fontMetrics().elidedText(mNotice, Qt::ElideRight, qMax(0, mLabel->width()));
    if (mLabel->text() != shown)
        mLabel->setText(shown);
    mLabel->setToolTip(mDetails);
    // Heard from the popup's label along with the font count.
    if (mLabel->accessibleDescription() != mDetails)
        mLabel->setAccessibleDescription(mDetails);
}

// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "common/Messages.h"

#include <QList>
#include <QRegularExpression>
#include <QStringList>

// Collects the message boxes shown while it lives, in place of the boxes
// themselves.
class MessageCollector
{
public:
    MessageCollector()
    {
        mPrevious = Messages::SetHandler([this](const Messages::Box &box) { mBoxes.append(box); });
    }
    ~MessageCollector() { Messages::SetHandler(mPrevious); }

    MessageCollector(const MessageCollector &) = delete;
    MessageCollector &operator=(const MessageCollector &) = delete;

    QList<Messages::Box> Boxes() const { return mBoxes; }

    QStringList Texts() const
    {
        QStringList texts;
        for (const Messages::Box &box : mBoxes)
            texts.append(box.message);
        return texts;
    }

    // The numbers of numbered messages ("Error 6"), for tests that check the
    // path and the reason apart.
    QStringList Numbers() const
    {
        static const QRegularExpression number(QStringLiteral("^Error \\d+"));
        QStringList numbers;
        for (const Messages::Box &box : mBoxes)
            numbers.append(number.match(box.message).captured());
        return numbers;
    }

private:
    QList<Messages::Box> mBoxes;
    Messages::Handler mPrevious;
};

#pragma once

#include "common/Messages.h"

#include <QStringList>

// Collects the texts of the message boxes shown while it lives, in place of
// the boxes themselves.
class MessageCollector
{
public:
    MessageCollector()
    {
        mPrevious = Messages::SetHandler([this](const Messages::Box &box) { mTexts.append(box.message); });
    }
    ~MessageCollector() { Messages::SetHandler(mPrevious); }

    MessageCollector(const MessageCollector &) = delete;
    MessageCollector &operator=(const MessageCollector &) = delete;

    QStringList Texts() const { return mTexts; }

private:
    QStringList mTexts;
    Messages::Handler mPrevious;
};

// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// What a second launch tells the application already running in the user's
// session: the files to show (none: just come to the front) and the token
// the desktop gave the launch to bring a window forward. One line of JSON,
// so that it reads the same whoever writes it.
struct HandOverMessage
{
    QStringList files;
    QString activationToken;

    // The longest line accepted: many paths, never a flood.
    static constexpr qsizetype kMaxBytes = 1024 * 1024;
    // What the running application answers once it has taken a message.
    static QByteArray Acknowledgement();

    // The message as one line, ending in a line feed.
    QByteArray Encode() const;
    // The message of a line (without or with its line feed); nothing when
    // the line is not one.
    static std::optional<HandOverMessage> Decode(const QByteArray &line);
};

// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QByteArray>
#include <QString>

// One file of a batch, in output order: a path to read, or one that cannot
// be read, with the system's reason. The path is kept as the bytes the
// system holds, since a name in another encoding than UTF-8 (an old archive's
// Shift_JIS names) has no text that leads back to the file.
struct NamesInput
{
    QByteArray path;
    QString error;
};

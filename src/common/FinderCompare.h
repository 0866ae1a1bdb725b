// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QString>
#include <QtGlobal>

// The ordering people know from their file manager: numbers inside the texts
// compare by value ("Font 2" before "Font 10") and letter case does not count.
// Answers -1 when a sorts before b, 0 when they are equal, 1 when a sorts after b.
qint64 FinderCompare(const QString &a, const QString &b);

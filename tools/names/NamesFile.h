// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "extraction/NameTable.h"
#include "names/NameProblem.h"

#include <QByteArray>
#include <QList>
#include <QString>

// What one file of a batch gave: its fonts, or the reason it gave none, and,
// when checked, each font's problems (in the order of the fonts).
struct NamesFile
{
    QByteArray path; // as the system holds it, not necessarily UTF-8
    QString error;
    NameTable table;
    QList<QList<NameProblem>> problems;
    qint64 dumpSize = 0; // the size of spot's dump of the file
};

// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "extraction/NameTable.h"
#include "names/NameProblem.h"

#include <QList>
#include <QString>

// What one file of a batch gave: its fonts, or the reason it gave none, and,
// when checked, each font's problems (in the order of the fonts).
struct NamesFile
{
    QString path;
    QString error;
    NameTable table;
    QList<QList<NameProblem>> problems;
};

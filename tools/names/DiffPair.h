// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "NamesFile.h"

#include <QString>

// One pair of files of quorvane-names --diff, the older and the newer, in
// output order. When folders are compared, relative names the file in both;
// a file in one folder only has no counterpart (its side's path is empty).
struct DiffPair
{
    QString relative;
    NamesFile older;
    NamesFile newer;

    bool hasOlder() const { return !older.path.isEmpty(); }
    bool hasNewer() const { return !newer.path.isEmpty(); }
};

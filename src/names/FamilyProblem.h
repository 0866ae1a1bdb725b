// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "NameProblem.h"

#include <QList>
#include <QString>

// A problem of a family rather than of one font: which family, the problem
// (rule, severity, message; no IDs), and every font it involves.
struct FamilyProblem
{
    struct Font
    {
        QString file;
        int index = 0;
        friend bool operator==(const Font &a, const Font &b) { return a.file == b.file && a.index == b.index; }
    };

    QString family;
    NameProblem problem;
    QList<Font> fonts;       // the fonts the problem involves
    QList<Font> familyFonts; // every font of the family, the same for all its problems
};

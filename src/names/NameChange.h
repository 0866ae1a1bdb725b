// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "extraction/NameRecord.h"

#include <QString>

// One record of a comparison of two fonts' name tables: the record of the
// older font ("before") paired with that of the newer one ("after") under
// the same four IDs. An added record has no before, a removed one no after.
class NameChange
{
public:
    enum Kind { kSame = 0, kAdded, kRemoved, kChanged };

    NameChange() = default;
    NameChange(Kind kind, NameRecord before, NameRecord after);

    Kind kind() const { return mKind; }
    bool isChange() const { return mKind != kSame; }
    // Invalid records where a side has none.
    const NameRecord &before() const { return mBefore; }
    const NameRecord &after() const { return mAfter; }
    // The record the IDs are read from: after, or before for a removed one.
    const NameRecord &record() const { return mKind == kRemoved ? mBefore : mAfter; }
    int id(int field) const { return record().id(field); }

    // The word scripts read: "added", "removed", "changed", "same".
    static QString KindToken(Kind kind);
    QString kindToken() const { return KindToken(mKind); }

private:
    NameRecord mBefore;
    NameRecord mAfter;
    Kind mKind = kSame;
};

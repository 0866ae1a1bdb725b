// SPDX-License-Identifier: Apache-2.0
#include "names/NameChange.h"

#include <utility>

// Both records are moved in; a side that has no record is passed as a default NameRecord.
NameChange::NameChange(Kind kind, NameRecord before, NameRecord after)
    : mBefore(std::move(before))
    , mAfter(std::move(after))
    , mKind(kind)
{
}

// Each kind maps to its word; kSame, and any value outside the enum, leaves the switch and gets
// "same".
QString NameChange::KindToken(Kind kind)
{
    switch (kind) {
    case kAdded:
        return QStringLiteral("added");
    case kRemoved:
        return QStringLiteral("removed");
    case kChanged:
        return QStringLiteral("changed");
    case kSame:
        break;
    }
    return QStringLiteral("same");
}

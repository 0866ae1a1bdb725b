// SPDX-License-Identifier: Apache-2.0
#include "FontTables.h"

qint64 FontTables::revisionThousandths() const
{
    // fontRevision is signed 16.16; half a thousandth rounds away from zero.
    const qint64 fixed = qint32(fontRevision);
    const qint64 scaled = fixed * 1000;
    return scaled >= 0 ? (scaled + 32768) / 65536 : -((-scaled + 32768) / 65536);
}

bool FontTables::bold() const
{
    return hasOS2 ? (fsSelection & kSelectionBold) != 0 : (macStyle & kMacBold) != 0;
}

bool FontTables::italic() const
{
    return hasOS2 ? (fsSelection & kSelectionItalic) != 0 : (macStyle & kMacItalic) != 0;
}

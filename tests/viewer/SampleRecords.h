// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "RecordLines.h"

#include <QList>
#include <QStringList>

// Name records in the order a font lists them: IDs that sort differently as
// numbers and as plain text, values equal but for case, an escaped value.
inline const QList<QStringList> kSampleRecords = {
    {"3", "1", "1033", "1", "Font 10"},
    {"1", "0", "0", "1", "Font 2"},
    {"0", "3", "0", "2", "Regular"},
    {"3", "1", "1041", "4", "\\30d5"},
    {"10", "1", "0", "3", "font 2"},
};

inline QList<NameRecord> SampleRecords()
{
    return RecordsOf(kSampleRecords);
}

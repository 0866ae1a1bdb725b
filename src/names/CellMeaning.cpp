// SPDX-License-Identifier: Apache-2.0
#include "CellMeaning.h"

#include "NameMeanings.h"
#include "extraction/NameRecord.h"

QString CellMeaning(int column, const NameRecord &record)
{
    // Columns are matched against NameRecord's column constants, and any other column gets an
    // empty string. The encoding and language lookups also take the platform, since both are
    // numbered per platform.
    switch (column) {
    case NameRecord::kPlatform:
        return NameMeanings::Platform(record.platformID());
    case NameRecord::kEncoding:
        return NameMeanings::Encoding(record.platformID(), record.encodingID());
    case NameRecord::kLanguage:
        return NameMeanings::Language(record.platformID(), record.languageID());
    case NameRecord::kNameID:
        return NameMeanings::NameID(record.nameID());
    default:
        return QString();
    }
}

// SPDX-License-Identifier: Apache-2.0
#include "CellMeaning.h"

#include "NameMeanings.h"
#include "extraction/NameRecord.h"

QString CellMeaning(int column, QStringView platformText, QStringView cellText)
{
    const int platform = NameRecord::HexID(platformText);
    switch (column) {
    case 0:
        return NameMeanings::Platform(platform);
    case 1:
        return NameMeanings::Encoding(platform, NameRecord::HexID(cellText));
    case 2:
        return NameMeanings::Language(platform, NameRecord::HexID(cellText));
    case 3:
        return NameMeanings::NameID(NameRecord::DecimalID(cellText));
    default:
        return QString();
    }
}

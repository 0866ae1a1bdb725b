// SPDX-License-Identifier: Apache-2.0
#include "RecordCells.h"

#include "extraction/NameRecord.h"
#include "extraction/NameTable.h"
#include "names/NameMeanings.h"

namespace RecordCells {

QStringList Cells(const QString &recordLine, bool decode, bool explain)
{
    QStringList cells = NameTable::Fields(recordLine);
    if (cells.isEmpty())
        return cells;
    const int platform = NameRecord::HexID(cells.at(0));
    cells[kValue] = NameRecord::ShownValue(platform, cells.at(kValue), decode);
    if (explain) {
        cells.reserve(9);
        cells << NameMeanings::Platform(platform)
              << NameMeanings::Encoding(platform, NameRecord::HexID(cells.at(1)))
              << NameMeanings::Language(platform, NameRecord::HexID(cells.at(2)))
              << NameMeanings::NameID(NameRecord::DecimalID(cells.at(3)));
    }
    return cells;
}

} // namespace RecordCells

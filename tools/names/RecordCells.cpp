// SPDX-License-Identifier: Apache-2.0
#include "RecordCells.h"

#include "extraction/NameRecord.h"
#include "extraction/NameTable.h"
#include "names/CellMeaning.h"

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
        for (int column = 0; column < 4; ++column)
            cells << CellMeaning(column, cells.at(0), cells.at(column));
    }
    return cells;
}

} // namespace RecordCells

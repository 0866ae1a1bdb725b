// SPDX-License-Identifier: Apache-2.0
#include "RecordCells.h"

#include "extraction/NameRecord.h"
#include "names/CellMeaning.h"

namespace RecordCells {

QStringList Cells(const NameRecord &record, bool decode, bool explain)
{
    QStringList cells = record.fields(record.shownValue(decode));
    // The reserve of nine fits the record's five cells plus the four meanings, which start at
    // kFirstMeaning.
    if (explain) {
        cells.reserve(9);
        for (int column = 0; column < 4; ++column)
            cells << CellMeaning(column, record);
    }
    return cells;
}

} // namespace RecordCells

// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QByteArrayView>
#include <QStringView>

class NameRecord;
class NameTable;

// Reads spot's name-table dump ("spot -t name=3"): each font's table starts
// at the marker "### [name]" at the start of a line; its record lines look like
//   [ 3]={ 3, 1, 409,   4,  22,0222} [0222]=<DejaVu Sans>
// that is {platform, encoding, language, name ID, length, offset} and the
// value. Pure text in, name table out: running spot is SpotRunner's.
namespace NameDumpParser {

inline constexpr QByteArrayView kMarker = "### [name]";

// Appends every font of the dump to the table, in dump order, whether or not
// it has a full name or any record; only a marker that ends the output, with
// nothing after it, is no font. The table is not emptied first. Answers the
// number of markers. The dump is spot's output as it came (UTF-8 text).
int Parse(QByteArrayView dump, NameTable &table);
int Parse(QStringView dump, NameTable &table);

// One dump line as a record (its position left unknown); false, with the
// record untouched, when the line is no record.
bool ParseRecord(QByteArrayView line, NameRecord &record);

} // namespace NameDumpParser

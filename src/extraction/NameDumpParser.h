// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QString>
#include <QStringView>

class NameTable;

// Reads spot's name-table dump ("spot -t name=3"): each font's table starts
// at the marker "### [name]" at the start of a line; its record lines look like
//   [ 3]={ 3, 1, 409,   4,  22,0222} [0222]=<DejaVu Sans>
// Pure text in, name table out: running spot is SpotRunner's.
namespace NameDumpParser {

inline constexpr QStringView kMarker = u"### [name]";

// Appends every font of the dump to the table, in dump order, whether or not
// it has a full name or any record; only a marker that ends the output, with
// nothing after it, is no font. The table is not emptied first. Answers the
// number of markers.
int Parse(QStringView dump, NameTable &table);

// One dump line as a name record line (platform, encoding, language, name ID,
// raw value joined by tabs), or a null string when the line is no record.
// nameID and value, when given, receive those two fields.
QString RecordLine(QStringView line, QString *nameID = nullptr, QString *value = nullptr);

} // namespace NameDumpParser

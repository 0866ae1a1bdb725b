// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QString>
#include <QStringList>

// Rows of comma-separated values as RFC 4180 writes them: a field holding a
// comma, a quote or a line break is quoted, its quotes doubled and its line
// breaks kept; rows end with CR LF.
namespace CsvText {

QString Field(const QString &text);
QString Row(const QStringList &fields);

// The header and the fields of one record of a font: the file, the font's
// index in it, its full name, the four IDs in decimal and the value.
QStringList RecordHeader();
QStringList RecordFields(const QString &file, int font, const QString &fullName, int platformID, int encodingID,
                         int languageID, int nameID, const QString &value);

} // namespace CsvText

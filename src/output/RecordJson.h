// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "extraction/NameTable.h"

#include <QJsonObject>

class NameRecord;

// Name records as JSON: the four IDs as the integers the font holds
// (Windows English is 1033), whatever notation the text formats use.
namespace RecordJson {

// Sets platformID, encodingID, languageID and nameID; an ID of -1 is left out.
void InsertIDs(QJsonObject &object, int platformID, int encodingID, int languageID, int nameID);

// {"platformID", "encodingID", "languageID", "nameID", "value"}, and with
// explain what the IDs mean ("platformMeaning", ...).
QJsonObject Record(const NameRecord &record, bool decode, bool explain);

// {"index", "fullName", "records": [...]}
QJsonObject Font(const NameTable::Font &font, bool decode, bool explain);

} // namespace RecordJson

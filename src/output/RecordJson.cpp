// SPDX-License-Identifier: Apache-2.0
#include "RecordJson.h"

#include "extraction/NameRecord.h"
#include "names/CellMeaning.h"

#include <QJsonArray>

namespace RecordJson {

void InsertIDs(QJsonObject &object, int platformID, int encodingID, int languageID, int nameID)
{
    // Negative IDs are left out rather than written, so each key is present only when its ID is
    // known.
    const auto insert = [&object](const char *key, int id) {
        if (id >= 0)
            object.insert(QLatin1String(key), id);
    };
    insert("platformID", platformID);
    insert("encodingID", encodingID);
    insert("languageID", languageID);
    insert("nameID", nameID);
}

QJsonObject Record(const NameRecord &record, bool decode, bool explain)
{
    QJsonObject object;
    InsertIDs(object, record.platformID(), record.encodingID(), record.languageID(), record.nameID());
    // The value text comes from the record's shownValue, with decode passed through unchanged.
    object.insert(QLatin1String("value"), record.shownValue(decode));
    // The four meaning keys are added only with explain, each from CellMeaning for that column of
    // the record.
    if (explain) {
        object.insert(QLatin1String("platformMeaning"), CellMeaning(NameRecord::kPlatform, record));
        object.insert(QLatin1String("encodingMeaning"), CellMeaning(NameRecord::kEncoding, record));
        object.insert(QLatin1String("languageMeaning"), CellMeaning(NameRecord::kLanguage, record));
        object.insert(QLatin1String("nameIDMeaning"), CellMeaning(NameRecord::kNameID, record));
    }
    return object;
}

QJsonObject Font(const NameTable::Font &font, bool decode, bool explain)
{
    QJsonArray records;
    // The array lists the records in the order font.records gives them.
    for (const NameRecord &record : font.records)
        records.append(Record(record, decode, explain));
    // The index and fullName come straight from the font; decode and explain reach every record
    // alike.
    return {{QLatin1String("index"), font.index},
            {QLatin1String("fullName"), font.fullName},
            {QLatin1String("records"), records}};
}

} // namespace RecordJson

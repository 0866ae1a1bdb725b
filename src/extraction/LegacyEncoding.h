// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QByteArrayView>
#include <QString>

// The text of the byte platforms' names: Macintosh names in their script's
// encoding (and, for the Roman script, their language's variant of Mac
// Roman), ISO names in ASCII, ISO 10646 or ISO 8859-1, mapped as fontTools
// maps them.
namespace LegacyEncoding {

enum class Outcome { Decoded, Unknown, Undecodable };

struct Result
{
    Outcome outcome = Outcome::Unknown;
    QString text;
    // The encoding's name ("Mac Roman", "Shift_JIS"), empty where none is known.
    QString encoding;
    // Where the bytes stopped decoding, for Undecodable.
    qsizetype badByte = -1;
};

// The encoding's name, empty for none known.
QString EncodingName(int platformID, int encodingID, int languageID);

Result Decode(int platformID, int encodingID, int languageID, QByteArrayView bytes);

} // namespace LegacyEncoding

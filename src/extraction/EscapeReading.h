// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// How spot's writing of a value is read back into the record's code units.
// spot writes printable ASCII as itself and every other unit as an escape
// (a backslash and four lowercase hexadecimal digits for the UTF-16
// platforms, two for the byte platforms), but a backslash of the name itself
// is written unescaped, so "\0041" or "C:\beef" in a dump may be the name's
// own text. An escape of printable ASCII is always that text, since spot
// would have written the character itself; otherwise the record's length in
// bytes tells how many of the escapes are real, and where both readings fit
// (or the length is unknown or fits none), the escaped reading wins.
namespace EscapeReading {

// The UTF-16 code units of a record of the Unicode or Windows platform; a
// surrogate without its partner becomes U+FFFD.
QString Units(QStringView written, int byteLength);

// The bytes of a record of a byte platform (Macintosh, ISO).
QByteArray Bytes(QByteArrayView written, int byteLength);

} // namespace EscapeReading

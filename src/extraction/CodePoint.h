#pragma once

#include <QString>
#include <QStringView>

namespace CodePoint {

// The one character whose code point the hexadecimal digits give. More than
// five digits, or anything that is not hexadecimal, answers the empty string;
// a surrogate code point, which is no character on its own, answers U+FFFD.
QString Decode(QStringView hex);

} // namespace CodePoint

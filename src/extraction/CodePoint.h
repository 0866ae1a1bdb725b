// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QString>
#include <QStringView>

namespace CodePoint {

// The one character whose code point the hexadecimal digits give. More than
// five digits, or anything that is not hexadecimal, answers the empty string;
// a surrogate code point, which is no character on its own, answers U+FFFD.
QString Decode(QStringView hex);

// The code point itself, as Decode reads it, or kInvalid where Decode answers
// the empty string. For callers that append characters without a string each.
inline constexpr char32_t kInvalid = 0xffffffff;
char32_t Value(QStringView hex);

} // namespace CodePoint

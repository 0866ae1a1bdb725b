// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QString>

// A raw name value as the dump writes it, with its escapes (a backslash and
// exactly four lowercase hexadecimal digits) turned into characters. An escape
// loses its backslash; any other backslash is part of the name and stays.
// A high and a following low surrogate escape make one character; a surrogate
// without its partner becomes U+FFFD.
QString DecodeUnicode(const QString &raw);

// The value of the escape that starts at index in text: a backslash and
// exactly `digits` lowercase hexadecimal digits (four for a code unit, two
// for a byte of a one-byte encoding), or -1 where there is none.
int EscapeAt(const QString &text, qsizetype index, int digits);

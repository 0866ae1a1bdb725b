// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// A text written as one field of a tab-separated line, safe to print on a
// terminal: backslash, tab and line breaks become \\ \t \n \r, so that a path
// or a name can neither add a column nor a line; every other C0 control and
// DEL become \xHH, and the C1 controls, U+2028 and U+2029 become \uHHHH, so
// that a crafted name cannot drive the terminal (ESC sequences, a BEL, a
// hidden line break). A byte that is no part of valid UTF-8 (a file name in
// another encoding) becomes \xHH too: \x always stands for one byte, \u for
// one character.
QByteArray LineEscape(const QString &text);
// The same for bytes meant as UTF-8, such as a file name as the system holds it.
QByteArray LineEscapeBytes(QByteArrayView utf8);
// The same as text, for lines made as text.
QString LineEscapeText(const QString &text);

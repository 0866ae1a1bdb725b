// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QString>

// A text written as one field of a tab-separated line: backslash, tab and
// line breaks become \\ \t \n \r, so a path or a name holding them can
// neither add a column nor a line.
QString LineEscape(const QString &text);

// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QString>

class NameRecord;

// What one of a record's IDs means (column 0 platform, 1 encoding,
// 2 language, 3 name ID), for people: the list's tooltips and
// quorvane-names --explain say the same. Empty for the name value.
// Encodings and languages are numbered per platform, so the whole record
// comes along.
QString CellMeaning(int column, const NameRecord &record);

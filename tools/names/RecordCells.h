// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QStringList>

class NameRecord;

// The cells of one record as quorvane-names prints them: platform, encoding,
// language and name ID as spot writes them, the value as the list shows it
// (decoded or raw), and, when explained, what the four IDs mean.
namespace RecordCells {

inline constexpr int kValue = 4;
inline constexpr int kFirstMeaning = 5;

QStringList Cells(const NameRecord &record, bool decode, bool explain);

} // namespace RecordCells

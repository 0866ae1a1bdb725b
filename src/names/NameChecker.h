// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "NameProblem.h"

#include <QList>
#include <QStringList>

class NameRecord;

// The rules a font's name table must follow, as one table: each rule has a
// stable id that scripts may rely on, a severity and a plain message that
// names the limit. Check runs every rule over one font's records.
namespace NameChecker {

struct Rule
{
    const char *id;
    NameProblem::Severity severity;
    const char *messageKey; // the translation id of the message
    const char *message;    // English, with %1, %2 where the problem fills in
};

// Every rule, in the order its problems are reported for one record.
QList<Rule> Rules();

// The problems of one font, given its records in the table's order. A font
// that follows every rule has none. Font-level problems (a missing record)
// come first, then the records' in record order.
QList<NameProblem> Check(const QList<NameRecord> &records);

} // namespace NameChecker

// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "NameProblem.h"

#include <QList>
#include <QStringList>

class NameRecord;
struct FontTables;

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
// The same with what the font's head, OS/2 and maxp tables say, for the
// rules that compare them with the names. Tables that were not read skip
// those rules silently; tables read but missing skip them with one problem.
QList<NameProblem> Check(const QList<NameRecord> &records, const FontTables &tables);

// The version a version string gives, in thousandths ("Version 2.001;..."
// is 2001, a fourth decimal rounds), or -1 when it gives none.
qint64 VersionThousandths(const QString &versionString);
// Thousandths written as a version number: 2001 -> "2.001".
QString ThousandthsText(qint64 thousandths);

} // namespace NameChecker

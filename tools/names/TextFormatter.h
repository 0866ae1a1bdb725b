// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "names/FamilyProblem.h"

#include <QList>

class OutputStream;
struct NamesFile;

// The tab-separated lines of one file's records, written straight to the
// output record by record: the full name is repeated on every line, and a
// font with many records and a long name would otherwise need gigabytes to
// hold its lines before they are written.
class TextFormatter
{
public:
    struct Style
    {
        bool withPath = false; // lines start with the file's path and a tab
        bool decode = true;
        bool explain = false; // the IDs' meanings as four more columns
        // One line per problem instead of the records: the file, the font,
        // its IDs, the severity and the message.
        bool problems = false;
    };

    explicit TextFormatter(const Style &style);

    void Write(const NamesFile &file, OutputStream &out) const;
    // One line per family problem: "family", the family, the severity, the
    // rule, the message, then each font it involves as PATH#INDEX (0-based).
    void WriteFamilyProblems(const QList<FamilyProblem> &problems, OutputStream &out) const;

private:
    void WriteProblems(const NamesFile &file, OutputStream &out) const;

    Style mStyle;
};

// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QString>

class OutputStream;
struct NamesFile;

// The tab-separated lines of one file's records, written straight to the
// output record by record. The full name is repeated on every line, so a
// crafted font with a long full name and many records would make gigabytes
// of a dump of a few hundred kilobytes: such a file is refused instead (its
// JSON, which holds the full name once, stays whole).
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

    // Why the file's lines are not to be written, or nothing: the full
    // names they repeat would take more than twice spot's dump and 1 MiB.
    QString Refusal(const NamesFile &file) const;
    void Write(const NamesFile &file, OutputStream &out) const;

    static constexpr qint64 kRepeatedAllowance = 1024 * 1024;

private:
    void WriteProblems(const NamesFile &file, OutputStream &out) const;

    Style mStyle;
};

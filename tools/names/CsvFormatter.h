// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QByteArray>

class OutputStream;
struct NamesFile;

// The records of a batch as one CSV table (RFC 4180, UTF-8): a header, then
// one row per record with the file, the font's index, its full name, the
// four IDs in decimal and the value. Rows go straight to the output, as the
// text lines do. With problems, one row per problem instead.
class CsvFormatter
{
public:
    struct Style
    {
        bool decode = true;
        bool explain = false; // the IDs' meanings as four more columns
        bool problems = false;
    };

    explicit CsvFormatter(const Style &style);

    QByteArray Header() const;
    void Write(const NamesFile &file, OutputStream &out) const;

private:
    Style mStyle;
};

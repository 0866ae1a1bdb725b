// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QByteArray>

struct NamesFile;

// One file as one compact JSON object on one line (JSON Lines), made with
// Qt's JSON classes so that every text is escaped as JSON wants:
// {"file": ..., "fonts": [{"index", "fullName", "records": [...]}]}
// or {"file": ..., "error": ...}; a file name that is no UTF-8 adds
// "fileBytes", its bytes in Base64.
class JsonFormatter
{
public:
    struct Style
    {
        bool decode = true;
        bool explain = false; // records gain what their IDs mean
        bool problems = false; // fonts gain "problems", each font's checked
    };

    explicit JsonFormatter(const Style &style);

    QByteArray Line(const NamesFile &file) const;

private:
    Style mStyle;
};

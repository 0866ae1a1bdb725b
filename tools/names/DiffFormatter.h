// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QString>

class OutputStream;
struct DiffPair;

// What quorvane-names --diff prints of one compared pair. Text: one line per
// change, "change, platform, encoding, language, name ID, before, after"
// separated by tabs and escaped as the record lines are, starting with the
// file's relative path when folders are compared and with the font's index
// when either file is a collection; a file in one folder only is one line
// "Only in FOLDER: PATH", as diff(1) says it. JSON: one object per pair.
class DiffFormatter
{
public:
    struct Style
    {
        bool json = false;
        bool decode = true;
        bool withPath = false;
        QString olderRoot; // the folders, for the files on one side only
        QString newerRoot;
    };

    explicit DiffFormatter(const Style &style);

    // Writes the pair, both sides read; answers whether anything differs.
    bool Write(const DiffPair &pair, OutputStream &out) const;
    // A pair with a side that could not be read: nothing in text (the
    // reason goes to standard error), and in JSON its line with "error", so
    // that each pair still has one.
    void WriteUnreadable(const DiffPair &pair, OutputStream &out) const;

private:
    Style mStyle;
};

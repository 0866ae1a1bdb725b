// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QString>
#include <QStringList>

// One thing a font's name table does against the rules: which rule, how bad,
// a sentence for people and, where it concerns a record or a name ID, which.
struct NameProblem
{
    enum class Severity { Error, Warning };

    static constexpr int kNone = -1;

    QString rule;     // the rule's stable id, e.g. "ps-name-length"
    Severity severity = Severity::Warning;
    QString message;  // translated

    // The IDs the problem concerns; kNone where it concerns the whole font.
    // A missing record has IDs but no index.
    int platformID = kNone;
    int encodingID = kNone;
    int languageID = kNone;
    int nameID = kNone;
    // The record's position in the font's records, or kNone.
    int recordIndex = kNone;

    bool hasIDs() const { return platformID != kNone; }
    // "error" or "warning", as scripts read it; never translated.
    QString severityName() const;
    // The four IDs as the records write them (platform, encoding and language
    // in hexadecimal, the name ID in decimal), or an empty list.
    QStringList idTexts() const;
};

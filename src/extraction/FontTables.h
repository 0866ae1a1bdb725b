// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QString>

// What a font's head, OS/2 and maxp tables say that its names must agree
// with: the revision, the style bits, and whether its outlines are CFF.
// Read from the same spot run as the names, and only when asked for.
struct FontTables
{
    // Whether the tables were asked of spot at all; when not, nothing below
    // is known and no rule may conclude a table is missing.
    bool read = false;
    // Why spot could not read them although it read the names (a damaged
    // head or OS/2 makes it give up on the whole run); empty otherwise.
    QString failure;

    bool hasHead = false;
    quint32 fontRevision = 0; // 16.16 fixed, as stored
    int macStyle = 0;

    bool hasOS2 = false;
    int fsSelection = 0;
    int weightClass = 0;

    bool hasMaxp = false;
    bool cff = false; // maxp version 0.5: CFF or CFF2 outlines

    static constexpr int kMacBold = 0x01;
    static constexpr int kMacItalic = 0x02;
    static constexpr int kSelectionItalic = 0x01;
    static constexpr int kSelectionBold = 0x20;
    static constexpr int kSelectionRegular = 0x40;

    // The revision in thousandths, rounded: the precision version strings
    // are written and compared to.
    qint64 revisionThousandths() const;
    // The style a menu links the font as: OS/2 where there is one, else head.
    bool bold() const;
    bool italic() const;
    bool hasStyleBits() const { return hasOS2 || hasHead; }
};

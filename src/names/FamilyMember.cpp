// SPDX-License-Identifier: Apache-2.0
#include "FamilyMember.h"

#include "NameChecker.h"
#include "extraction/FontTables.h"
#include "extraction/NameRecord.h"

namespace {

// Platform IDs as NameRecord::platformID returns them; names are taken from the Windows and
// Macintosh platforms only.
constexpr int kWindows = 3;
constexpr int kMacintosh = 1;

// Returns the shown value, with decoding on, for nameID. A Windows record in language 0x409 ends
// the search at once. Otherwise the first Windows record of any language wins, then the first
// Macintosh record with encoding 0 and language 0. With none of these the result is an empty
// string.
QString Name(const QList<NameRecord> &records, int nameID)
{
    const NameRecord *windows = nullptr;
    const NameRecord *mac = nullptr;
    for (const NameRecord &record : records) {
        if (record.nameID() != nameID)
            continue;
        if (record.platformID() == kWindows) {
            if (record.languageID() == 0x409)
                return record.shownValue(true);
            if (!windows)
                windows = &record;
        } else if (record.platformID() == kMacintosh && record.encodingID() == 0 && record.languageID() == 0
                   && !mac) {
            mac = &record;
        }
    }
    if (windows)
        return windows->shownValue(true);
    return mac ? mac->shownValue(true) : QString();
}

} // namespace

FamilyMember FamilyMember::Of(const QString &file, int index, const QList<NameRecord> &records,
                              const FontTables &tables)
{
    FamilyMember member;
    member.file = file;
    member.index = index;
    // The link family is always ID 1. The family falls back to it only when ID 16 is missing or
    // empty, so a font with only ID 1 "Foo" gets "Foo" in both fields.
    member.linkFamily = Name(records, 1);
    member.family = Name(records, 16);
    if (member.family.isEmpty())
        member.family = member.linkFamily;
    member.style = Name(records, 2);
    member.fullName = Name(records, 4);
    member.psName = Name(records, 6);
    // head.fontRevision is used whenever the tables were read and had a head table; otherwise the
    // ID 5 string is parsed.
    member.version = tables.read && tables.hasHead ? tables.revisionThousandths()
                                                   : NameChecker::VersionThousandths(Name(records, 5));
    if (tables.read && tables.hasStyleBits()) {
        member.styleKnown = true;
        member.bold = tables.bold();
        member.italic = tables.italic();
    } else {
        // Without style bits the case-folded subfamily decides. "Bold Italic" is known, bold and
        // italic. "Bold Oblique" is not known yet still bold. "Semibold" is neither known nor
        // bold, since it does not start with "bold".
        const QString style = member.style.toCaseFolded();
        member.styleKnown = style == QLatin1String("regular") || style == QLatin1String("bold")
            || style == QLatin1String("italic") || style == QLatin1String("bold italic");
        member.bold = style.startsWith(QLatin1String("bold"));
        member.italic = style.endsWith(QLatin1String("italic"));
    }
    return member;
}

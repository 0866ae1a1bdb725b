// SPDX-License-Identifier: Apache-2.0
#include "NameChecker.h"

#include "NameMeanings.h"
#include "common/Localized.h"
#include "extraction/DecodeUnicode.h"
#include "extraction/NameRecord.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <tuple>

namespace NameChecker {
namespace {

using Severity = NameProblem::Severity;

// Platform IDs the rules test against; 0x0409 is the English (United States) Windows language.
constexpr int kWindows = 3;
constexpr int kMacintosh = 1;
constexpr int kEnglishUnitedStates = 0x0409;
// The PostScript limit is counted in UTF-16 units of the decoded text and the family limit in code
// points, so a family name of 31 characters outside the BMP still passes.
constexpr int kPostScriptNameLimit = 63;
constexpr int kFamilyNameLimit = 31;

// A record with the text it holds, as far as it can be known: platforms 0
// and 3 hold UTF-16 that spot writes with escaped code units; the others
// hold bytes of their own encodings, which spot writes as two-digit escapes
// above ASCII. Those bytes cannot be read without the encoding's table, so
// a text holding one is not compared with other texts.
struct Item
{
    // Points into the list given to Check, so no Item may outlive that list.
    const NameRecord *record;
    // Position in the full input list, invalid records included, so it matches the caller's
    // numbering and is the order Check sorts by.
    int index;
    QString text;
    // False once an escaped byte of 0x80 or above was seen; the rules that compare texts skip such
    // items.
    bool comparable;
};

// A two-digit escape found by EscapeAt spans three characters: the loop's increment plus i += 2
// step over it. Bytes below 0x80 become that ASCII character and higher ones become U+FFFD.
// Characters that start no escape are copied as they are.
Item MakeItem(const NameRecord &record, int index)
{
    Item item{&record, index, QString(), true};
    const QString raw = record.value();
    if (NameRecord::DecodesEscapes(record.platformID())) {
        item.text = DecodeUnicode(raw);
        return item;
    }
    item.text.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const int byte = EscapeAt(raw, i, 2);
        if (byte < 0) {
            item.text += raw.at(i);
        } else if (byte < 0x80) {
            item.text += QChar(byte);
            i += 2;
        } else {
            item.text += QChar(QChar::ReplacementCharacter);
            item.comparable = false;
            i += 2;
        }
    }
    return item;
}

// Copyright, trademark, description, licence and sample text run over lines.
bool IsFreeText(int nameID)
{
    // These IDs may begin, end with or contain line breaks under the whitespace and control rules.
    return nameID == 0 || nameID == 7 || nameID == 10 || nameID == 13 || nameID == 19;
}

bool IsWindowsEnglish(const NameRecord &record)
{
    // Symbol fonts keep every Windows name in the symbol encoding.
    return record.platformID() == kWindows
        && (record.encodingID() == 1 || record.encodingID() == 0)
        && record.languageID() == kEnglishUnitedStates;
}

// Macintosh, Roman encoding, English: the only Macintosh records the mismatch rule compares.
bool IsMacEnglish(const NameRecord &record)
{
    return record.platformID() == kMacintosh && record.encodingID() == 0 && record.languageID() == 0;
}

// Upper-case hex padded to four digits: 0x1F gives "001F" and 0x1F600 gives "1F600".
QString CodePointText(char32_t c)
{
    return QStringLiteral("%1").arg(quint32(c), 4, 16, QLatin1Char('0')).toUpper();
}

// Line breaks compare alike whichever platform convention wrote them.
QString ComparableText(const QString &text)
{
    // CRLF must be replaced first; replacing lone CRs first would turn each CRLF into two line
    // breaks.
    QString out = text;
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

class Context;
using CheckFunction = void (*)(Context &);

// A rule and the function that checks it; kRules lists these and Check runs them in that order.
struct Entry
{
    Rule rule;
    CheckFunction check;
};

// State shared by all checks of one font: the items, built once; the problems so far; and the rule
// currently running, which report and message read.
class Context
{
public:
    // Invalid records get no item but still count in the index, so item.index is a position in
    // records, not in items.
    explicit Context(const QList<NameRecord> &records)
    {
        // A long value that many records share is read once per way of
        // reading it: a crafted table may point thousands of records at it.
        QHash<std::pair<const char *, bool>, qsizetype> readLong;
        items.reserve(records.size());
        for (int i = 0; i < records.size(); ++i) {
            const NameRecord &record = records.at(i);
            if (!record.isValid())
                continue;
            // The key is the address of the written bytes, so only records that share one buffer
            // match, and equal values stored apart are each decoded. The decoding flag is part of
            // the key because one buffer reads differently on a UTF-16 platform.
            const std::pair<const char *, bool> key{record.written().constData(),
                                                    NameRecord::DecodesEscapes(record.platformID())};
            // Values of 64 bytes or fewer are decoded directly and never enter the hash.
            const bool shared = record.written().size() > 64;
            const qsizetype read = shared ? readLong.value(key, -1) : -1;
            if (read >= 0) {
                // Copies the text and comparability of the first item read from this buffer, under
                // this record's own pointer and index.
                items.append(Item{&record, i, items.at(read).text, items.at(read).comparable});
                continue;
            }
            items.append(MakeItem(record, i));
            if (shared)
                readLong.insert(key, items.size() - 1);
        }
    }

    // Ties the problem to one record by copying the item's four IDs and its record index.
    void report(const Item &item, QString message)
    {
        NameProblem problem = make(std::move(message));
        const NameRecord &record = *item.record;
        problem.platformID = record.platformID();
        problem.encodingID = record.encodingID();
        problem.languageID = record.languageID();
        problem.nameID = record.nameID();
        problem.recordIndex = item.index;
        problems.append(problem);
    }

    // For a record that does not exist. recordIndex keeps NameProblem's default, and Check's sort
    // compares that default with the record indexes.
    void reportMissing(int platformID, int encodingID, int languageID, int nameID, QString message)
    {
        NameProblem problem = make(std::move(message));
        problem.platformID = platformID;
        problem.encodingID = encodingID;
        problem.languageID = languageID;
        problem.nameID = nameID;
        problems.append(problem);
    }

    // The current rule's message, translated when a translation has its key and English otherwise;
    // rule must already be set.
    QString message() const
    {
        return Localized::GetLocalizedString(rule->messageKey, QString::fromUtf8(rule->message));
    }

    QList<Item> items;
    QList<NameProblem> problems;
    const Rule *rule = nullptr;

private:
    // Fills in what every problem shares from the current rule: its id, severity and the given
    // message.
    NameProblem make(QString message)
    {
        NameProblem problem;
        problem.rule = QString::fromLatin1(rule->id);
        problem.severity = rule->severity;
        problem.message = std::move(message);
        return problem;
    }
};

// Packs the four IDs into 16 bits each, platform highest, so equal keys mean equal IDs. Platform
// 3, encoding 1, language 0x409, name 4 gives 0x0003000104090004.
quint64 Key(const NameRecord &record)
{
    return (quint64(quint16(record.platformID())) << 48) | (quint64(quint16(record.encodingID())) << 32)
        | (quint64(quint16(record.languageID())) << 16) | quint64(quint16(record.nameID()));
}

// Compares the same four IDs, in the same order as Key, lexicographically.
bool ComesBefore(const NameRecord &a, const NameRecord &b)
{
    const auto tuple = [](const NameRecord &r) {
        return std::make_tuple(r.platformID(), r.encodingID(), r.languageID(), r.nameID());
    };
    return tuple(a) < tuple(b);
}

// Each item is compared only with the item before it, invalid records skipped. For name IDs 1, 5,
// 2, 3 under one platform, encoding and language, only the 2 is reported, since 3 correctly
// follows 2.
void CheckOrder(Context &c)
{
    for (int i = 1; i < c.items.size(); ++i) {
        if (ComesBefore(*c.items.at(i).record, *c.items.at(i - 1).record))
            c.report(c.items.at(i), c.message());
    }
}

// The first record of a key passes; every later record with that key is reported.
void CheckDuplicates(Context &c)
{
    QSet<quint64> seen;
    for (const Item &item : std::as_const(c.items)) {
        const quint64 key = Key(*item.record);
        if (seen.contains(key))
            c.report(item, c.message());
        else
            seen.insert(key);
    }
}

void CheckPostScriptLength(Context &c)
{
    for (const Item &item : std::as_const(c.items)) {
        // Measured in UTF-16 units of the decoded text: a 64-unit name reports 64 and 63.
        if (item.record->nameID() == 6 && item.text.size() > kPostScriptNameLimit)
            c.report(item, c.message().arg(item.text.size()).arg(kPostScriptNameLimit));
    }
}

// Reports only the first offending character of each record.
void CheckPostScriptCharacters(Context &c)
{
    static const QString forbidden = QStringLiteral("[](){}<>/%");
    for (const Item &item : std::as_const(c.items)) {
        if (item.record->nameID() != 6)
            continue;
        const QList<uint> codePoints = item.text.toUcs4();
        for (const uint u : codePoints) {
            // Printable ASCII outside the forbidden set passes; the cast to char16_t is exact
            // because u is at most 126 here.
            if (u >= 33 && u <= 126 && !forbidden.contains(QChar(char16_t(u))))
                continue;
            // A space, controls below 32, DEL and U+FFFD are shown as a code, "U+0020" for a
            // space. Other characters, such as "é" or "[", are shown as themselves.
            const QString shown = (u > 32 && u != 127 && u != QChar::ReplacementCharacter)
                ? QString::fromUcs4(reinterpret_cast<const char32_t *>(&u), 1)
                : QStringLiteral("U+") + CodePointText(u);
            c.report(item, c.message().arg(shown));
            break;
        }
    }
}

// The first comparable PostScript name is the reference, and each later one that differs is
// reported once, quoting both. Names with unreadable bytes neither set the reference nor get
// compared.
void CheckPostScriptConsistent(Context &c)
{
    const Item *first = nullptr;
    for (const Item &item : std::as_const(c.items)) {
        if (item.record->nameID() != 6 || !item.comparable)
            continue;
        if (!first)
            first = &item;
        else if (item.text != first->text)
            c.report(item, c.message().arg(item.text, first->text));
    }
}

// Gives one problem for each name ID from 1 to 6 that has no Windows English record in Unicode BMP
// or symbol encoding. The problem names encoding 1 either way.
void CheckWindowsEnglish(Context &c)
{
    for (int nameID = 1; nameID <= 6; ++nameID) {
        const bool present = std::any_of(c.items.cbegin(), c.items.cend(), [nameID](const Item &item) {
            return item.record->nameID() == nameID && IsWindowsEnglish(*item.record);
        });
        if (!present) {
            c.reportMissing(kWindows, 1, kEnglishUnitedStates, nameID,
                            c.message().arg(nameID).arg(NameMeanings::NameID(nameID)));
        }
    }
}

void CheckSubfamily(Context &c)
{
    static const QStringList styles = {QStringLiteral("Regular"), QStringLiteral("Italic"),
                                       QStringLiteral("Bold"), QStringLiteral("Bold Italic")};
    for (const Item &item : std::as_const(c.items)) {
        // The low ten bits of the language ID hold the primary language, so 0x0409 and 0x0809 both
        // give 0x09, English. The match with the four names is exact and case-sensitive.
        const NameRecord &r = *item.record;
        // Other languages name the four styles in their own words.
        if (r.nameID() == 2 && r.platformID() == kWindows && (r.languageID() & 0x3ff) == 0x09
            && !styles.contains(item.text)) {
            c.report(item, c.message().arg(item.text));
        }
    }
}

void CheckFamilyLength(Context &c)
{
    for (const Item &item : std::as_const(c.items)) {
        if (item.record->nameID() != 1)
            continue;
        // Counts code points, so a surrogate pair is one character.
        const qsizetype length = item.text.toUcs4().size();
        if (length > kFamilyNameLimit)
            c.report(item, c.message().arg(length).arg(kFamilyNameLimit));
    }
}

// Case-insensitive and anchored at the start only: "Version 1.000; build 7" and "VERSION 2.1"
// pass, while "Version1.000" and "v1.000" do not.
void CheckVersion(Context &c)
{
    // The registered form allows any letter case in "Version".
    static const QRegularExpression form(QStringLiteral("^version [0-9]+\\.[0-9]+"),
                                         QRegularExpression::CaseInsensitiveOption);
    for (const Item &item : std::as_const(c.items)) {
        if (item.record->nameID() == 5 && !form.match(item.text).hasMatch())
            c.report(item, c.message().arg(item.text));
    }
}

void CheckTypographicSame(Context &c)
{
    // Keyed by all four IDs; where a key repeats, insert keeps the last item with it.
    QHash<quint64, const Item *> byKey;
    for (const Item &item : std::as_const(c.items))
        byKey.insert(Key(*item.record), &item);
    for (const Item &item : std::as_const(c.items)) {
        const int nameID = item.record->nameID();
        if (nameID != 16 && nameID != 17)
            continue;
        const int plainID = nameID - 15;
        // Keeps platform, encoding and language but sets the name ID field to 1 or 2. So ID 16 is
        // checked against ID 1, and ID 17 against ID 2, of the same platform, encoding and
        // language.
        const quint64 plainKey = (Key(*item.record) & ~quint64(0xffff)) | quint64(plainID);
        const Item *plain = byKey.value(plainKey);
        // Both texts must be readable; a missing plain record gives a null pointer and no report.
        if (plain && plain->comparable && item.comparable && plain->text == item.text)
            c.report(item, c.message().arg(nameID).arg(plainID));
    }
}

void CheckMacWindows(Context &c)
{
    // The first Windows English record of each name ID, with its line breaks made alike.
    QHash<int, QString> windows;
    for (const Item &item : std::as_const(c.items)) {
        if (IsWindowsEnglish(*item.record) && !windows.contains(item.record->nameID()))
            windows.insert(item.record->nameID(), ComparableText(item.text));
    }
    for (const Item &item : std::as_const(c.items)) {
        if (!IsMacEnglish(*item.record) || !item.comparable)
            continue;
        const int nameID = item.record->nameID();
        if (!windows.contains(nameID))
            continue;
        // A Macintosh record passes when it equals the Windows record of its ID, or, for IDs 1 and
        // 2, Windows 16 or 17. So a Macintosh family "Foo Sans" passes beside Windows ID 1 "Foo
        // Sans Light" and ID 16 "Foo Sans".
        const QString mac = ComparableText(item.text);
        if (mac == windows.value(nameID))
            continue;
        // The Macintosh family and style names traditionally hold the
        // typographic ones, which Windows keeps in 16 and 17.
        if ((nameID == 1 || nameID == 2) && windows.contains(nameID + 15)
            && mac == windows.value(nameID + 15)) {
            continue;
        }
        // The message quotes both texts as they are, their line breaks unchanged.
        c.report(item, c.message().arg(item.text, windows.value(nameID)));
    }
}

// Only the first and last characters are tested, with QChar::isSpace, so a tab or no-break space
// at either end counts too.
void CheckWhitespace(Context &c)
{
    for (const Item &item : std::as_const(c.items)) {
        const QString &text = item.text;
        // An empty value has no ends; the empty-value rule reports it instead.
        if (text.isEmpty())
            continue;
        // Paragraphs may begin and end with a line break, and a licence that
        // ends with "org. " and a line break ends with the line break: only
        // spaces at the very ends count there.
        const bool freeText = IsFreeText(item.record->nameID());
        const auto counts = [freeText](QChar ch) {
            return ch.isSpace() && !(freeText && (ch == QLatin1Char('\n') || ch == QLatin1Char('\r')));
        };
        if (counts(text.front()) || counts(text.back()))
            c.report(item, c.message());
    }
}

void CheckEmpty(Context &c)
{
    // Tests the value as written rather than the decoded text.
    for (const Item &item : std::as_const(c.items)) {
        if (item.record->value().isEmpty())
            c.report(item, c.message());
    }
}

// Reports the first control character of each record. That is any C0 control, except tab, CR and
// LF in free text, as well as DEL and the C1 range 0x80 to 0x9F. The text is walked in UTF-16
// units.
void CheckControl(Context &c)
{
    for (const Item &item : std::as_const(c.items)) {
        const bool freeText = IsFreeText(item.record->nameID());
        for (const QChar ch : std::as_const(item.text)) {
            const char16_t u = ch.unicode();
            const bool lineBreakOrTab = u == '\n' || u == '\r' || u == '\t';
            if ((u < 0x20 && !(freeText && lineBreakOrTab)) || (u >= 0x7f && u <= 0x9f)) {
                c.report(item, c.message().arg(CodePointText(u)));
                break;
            }
        }
    }
}

// Scans only the UTF-16 platforms, where each four-digit escape spans five characters. A high
// surrogate followed at once by a low one is a pair, and both are skipped. The scan stops at the
// first lone surrogate, which is reported in lower-case hex such as "d83d".
void CheckSurrogates(Context &c)
{
    for (const Item &item : std::as_const(c.items)) {
        if (!NameRecord::DecodesEscapes(item.record->platformID()))
            continue;
        // Only the value as spot wrote it shows a lone surrogate: decoding
        // has already turned it into a replacement character.
        const QString raw = item.record->value();
        int lone = -1;
        for (qsizetype i = 0; i < raw.size() && lone < 0; ++i) {
            const int unit = EscapeAt(raw, i, 4);
            if (unit < 0)
                continue;
            if (unit >= 0xd800 && unit <= 0xdbff) {
                const int next = EscapeAt(raw, i + 5, 4);
                if (next >= 0xdc00 && next <= 0xdfff)
                    i += 5;
                else
                    lone = unit;
            } else if (unit >= 0xdc00 && unit <= 0xdfff) {
                lone = unit;
            }
            // Steps over the rest of this escape; the loop's increment adds its fifth character.
            i += 4;
        }
        if (lone >= 0)
            c.report(item, c.message().arg(QString::number(lone, 16)));
    }
}

// IDs 0x8000 and above point at language-tag records and are not looked up; any other Windows
// language ID must be in the NameMeanings table.
void CheckLanguage(Context &c)
{
    for (const Item &item : std::as_const(c.items)) {
        const NameRecord &r = *item.record;
        if (r.platformID() == kWindows && r.languageID() < 0x8000
            && !NameMeanings::IsRegisteredWindowsLanguage(r.languageID())) {
            c.report(item, c.message().arg(QString::number(r.languageID(), 16)));
        }
    }
}

// Run order, and so the order of one record's problems. The first five rules are errors and the
// rest warnings. Each message's %1 and %2 are filled by its check's arg calls, in that order.
const Entry kRules[] = {
    {{"name-order", Severity::Error, "NameChecker.kNameOrder",
      "Records must be sorted by platform, encoding, language and name ID; this one comes after a record it should precede."},
     CheckOrder},
    {{"duplicate-record", Severity::Error, "NameChecker.kDuplicateRecord",
      "An earlier record has the same platform, encoding, language and name ID."},
     CheckDuplicates},
    {{"ps-name-length", Severity::Error, "NameChecker.kPSNameLength",
      "The PostScript name is %1 characters long; at most %2 are allowed."},
     CheckPostScriptLength},
    {{"ps-name-chars", Severity::Error, "NameChecker.kPSNameChars",
      "The PostScript name holds “%1”; only printable ASCII 33–126 other than [ ] ( ) { } < > / % is allowed."},
     CheckPostScriptCharacters},
    {{"ps-name-consistent", Severity::Error, "NameChecker.kPSNameConsistent",
      "The PostScript name “%1” differs from “%2” in an earlier record; it must be the same on every platform."},
     CheckPostScriptConsistent},
    {{"missing-windows-english", Severity::Warning, "NameChecker.kMissingWindowsEnglish",
      "Name ID %1 (%2) is missing for Windows, Unicode BMP, English (United States)."},
     CheckWindowsEnglish},
    {{"subfamily-style", Severity::Warning, "NameChecker.kSubfamilyStyle",
      "The Windows subfamily name “%1” is not Regular, Italic, Bold or Bold Italic; other styles belong in name IDs 16 and 17."},
     CheckSubfamily},
    {{"family-length", Severity::Warning, "NameChecker.kFamilyLength",
      "The family name is %1 characters long; at most %2 are advised."},
     CheckFamilyLength},
    {{"version-format", Severity::Warning, "NameChecker.kVersionFormat",
      "The version string “%1” does not begin with “Version ” and a number such as 1.000."},
     CheckVersion},
    {{"typographic-same", Severity::Warning, "NameChecker.kTypographicSame",
      "Name ID %1 repeats name ID %2; leave it out where it would be the same."},
     CheckTypographicSame},
    {{"mac-windows-mismatch", Severity::Warning, "NameChecker.kMacWindowsMismatch",
      "The Macintosh English record holds “%1” where the Windows English one holds “%2”."},
     CheckMacWindows},
    {{"value-whitespace", Severity::Warning, "NameChecker.kValueWhitespace",
      "The value begins or ends with a space."},
     CheckWhitespace},
    {{"value-empty", Severity::Warning, "NameChecker.kValueEmpty",
      "The value is empty."},
     CheckEmpty},
    {{"value-control", Severity::Warning, "NameChecker.kValueControl",
      "The value holds the control character U+%1."},
     CheckControl},
    {{"value-surrogate", Severity::Warning, "NameChecker.kValueSurrogate",
      "The value holds the surrogate \\%1 without its partner."},
     CheckSurrogates},
    {{"unknown-language", Severity::Warning, "NameChecker.kUnknownLanguage",
      "Language ID %1 is not in Microsoft's list of Windows language IDs."},
     CheckLanguage},
};

} // namespace

// The rules alone, copied in table order.
QList<Rule> Rules()
{
    QList<Rule> rules;
    for (const Entry &entry : kRules)
        rules.append(entry.rule);
    return rules;
}

// Builds the items once, then runs each rule with context.rule pointing at it, since report and
// message read the rule from there.
QList<NameProblem> Check(const QList<NameRecord> &records)
{
    Context context(records);
    for (const Entry &entry : kRules) {
        context.rule = &entry.rule;
        entry.check(context);
    }
    // Font-level problems first, then record by record. The rules ran in the
    // table's order and only ever appended, so a stable sort keeps each
    // record's problems in that order.
    std::stable_sort(context.problems.begin(), context.problems.end(),
                     [](const NameProblem &a, const NameProblem &b) { return a.recordIndex < b.recordIndex; });
    return context.problems;
}

} // namespace NameChecker

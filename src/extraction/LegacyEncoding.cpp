// SPDX-License-Identifier: Apache-2.0
#include "LegacyEncoding.h"

#include "SingleByteCharsets.h"

#include <QStringDecoder>

namespace LegacyEncoding {
namespace {

// Which decoder a record's IDs pick; None leaves the outcome Unknown.
enum class Kind { None, SingleByte, MultiByte, Ascii, Latin1, Utf16 };

// The Macintosh double-byte encodings, with the few single bytes that Apple's
// variants add to the standard ones (fontTools' x_mac_*_ttx codecs).
enum MultiByte { kJapanese, kTraditionalChinese, kKorean, kSimplifiedChinese };

// table indexes kSingleByteNames and SingleByteCharsets::kUpperHalves for SingleByte, kMultiByte
// for MultiByte, and is unused otherwise.
struct Encoding
{
    Kind kind = Kind::None;
    int table = 0; // a SingleByteCharsets::Charset or a MultiByte
};

struct Extra
{
    uchar byte;
    char16_t unit;
};

struct MultiByteInfo
{
    const char *icuName;
    const char *shownName;
    uchar firstLead, lastLead; // the lead bytes of the standard's two-byte characters
    uchar secondFirstLead, secondLastLead; // a second range of them, or 0, 0
    // Unused slots are {0, 0}; the lookup skips any entry whose unit is 0.
    Extra extras[7];
};

// Indexed by the MultiByte enum, so the rows must stay in its order.
const MultiByteInfo kMultiByte[] = {
    {"Shift_JIS", "Mac Japanese (Shift_JIS)", 0x81, 0x9f, 0xe0, 0xef,
     {{0xfc, 0x007c}, {0x80, 0x005c}, {0xa0, 0x00a0}, {0xfd, 0x00a9}, {0xfe, 0x2122}, {0xff, 0x2026}, {0, 0}}},
    {"Big5", "Mac Traditional Chinese (Big5)", 0xa1, 0xf9, 0, 0,
     {{0x80, 0x005c}, {0xa0, 0x00a0}, {0xfd, 0x00a9}, {0xfe, 0x2122}, {0xff, 0x2026}, {0, 0}, {0, 0}}},
    {"EUC-KR", "Mac Korean (EUC-KR)", 0xa1, 0xfd, 0, 0,
     {{0x80, 0x00a0}, {0x81, 0x20a9}, {0x82, 0x2014}, {0x83, 0x00a9}, {0xfe, 0x2122}, {0xff, 0x2026}, {0, 0}}},
    {"GB2312", "Mac Simplified Chinese (GB2312)", 0xa1, 0xf7, 0, 0,
     {{0x80, 0x00fc}, {0xa0, 0x00a0}, {0xfd, 0x00a9}, {0xfe, 0x2122}, {0xff, 0x2026}, {0, 0}, {0, 0}}},
};

const char *const kSingleByteNames[SingleByteCharsets::kCount] = {
    "Mac Roman", "Mac Icelandic", "Mac Turkish", "Mac Croatian",
    "Mac Romanian", "Mac Central European", "Mac Greek", "Mac Cyrillic",
};

// Platform 1, encoding 0: the language ID picks the Roman variant, and any language not listed,
// kNoID included, falls back to plain Mac Roman.
Encoding MacRomanFor(int languageID)
{
    using namespace SingleByteCharsets;
    switch (languageID) {
    case 15: return {Kind::SingleByte, kIcelandic};
    case 17: return {Kind::SingleByte, kTurkish};
    case 18: return {Kind::SingleByte, kCroatian};
    case 37: return {Kind::SingleByte, kRomanian};
    case 24: case 25: case 26: case 27: case 28: case 36: case 38: case 39: case 40:
        return {Kind::SingleByte, kCentralEuropean};
    default: return {Kind::SingleByte, kRoman};
    }
}

// Any platform other than 1 or 2, and any encoding not listed, answers Kind::None; platforms 0 and
// 3 land there too.
Encoding EncodingOf(int platformID, int encodingID, int languageID)
{
    using namespace SingleByteCharsets;
    if (platformID == 1) {
        switch (encodingID) {
        case 0: return MacRomanFor(languageID);
        case 1: return {Kind::MultiByte, kJapanese};
        case 2: return {Kind::MultiByte, kTraditionalChinese};
        case 3: return {Kind::MultiByte, kKorean};
        case 6: return {Kind::SingleByte, kGreek};
        case 7: return {Kind::SingleByte, kCyrillic};
        case 25: return {Kind::MultiByte, kSimplifiedChinese};
        case 29: return {Kind::SingleByte, kCentralEuropean};
        case 35: return {Kind::SingleByte, kTurkish};
        case 37: return {Kind::SingleByte, kIcelandic};
        default: return {};
        }
    }
    if (platformID == 2) {
        switch (encodingID) {
        case 0: return {Kind::Ascii};
        case 1: return {Kind::Utf16};
        case 2: return {Kind::Latin1};
        default: return {};
        }
    }
    return {};
}

// Drops any text decoded so far, so a caller gets either all of the text or none of it and the
// byte offset where decoding stopped.
Result Undecodable(Result result, qsizetype at)
{
    result.outcome = Outcome::Undecodable;
    result.badByte = at;
    result.text.clear();
    return result;
}

Result SingleByte(Result result, int table, QByteArrayView bytes)
{
    const char16_t *upper = SingleByteCharsets::kUpperHalves[table];
    result.text.resize(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar byte = uchar(bytes[i]);
        // Bytes below 0x80 are ASCII in every table; byte 0xC0, for example, reads
        // kUpperHalves[table][0x40].
        const char16_t unit = byte < 0x80 ? char16_t(byte) : upper[byte - 0x80];
        if (unit == SingleByteCharsets::kUndefined)
            return Undecodable(result, i);
        result.text[i] = QChar(unit);
    }
    return result;
}

// Character by character, as fontTools' codecs read: a byte the standard
// leaves undefined may be one of Apple's additions.
Result MultiByteText(Result result, const MultiByteInfo &info, QByteArrayView bytes)
{
    // True for a byte that starts a two-byte character; a zero secondFirstLead means there is no
    // second range.
    const auto lead = [&](uchar b) {
        return (b >= info.firstLead && b <= info.lastLead)
            || (info.secondFirstLead && b >= info.secondFirstLead && b <= info.secondLastLead);
    };
    const auto extra = [&](uchar b) -> char16_t {
        for (const Extra &e : info.extras) {
            if (e.byte == b && e.unit)
                return e.unit;
        }
        return 0;
    };
    // Stateless, with resetState before each slice, so each character is decoded on its own and a
    // failure in one slice cannot carry into the next.
    QStringDecoder decoder(info.icuName, QStringDecoder::Flag::Stateless);
    for (qsizetype i = 0; i < bytes.size();) {
        const uchar byte = uchar(bytes[i]);
        if (byte < 0x80) {
            result.text += QChar(char16_t(byte));
            ++i;
            continue;
        }
        // A lead byte takes the byte after it, but a lead byte at the very end is tried alone:
        // under Shift_JIS, 0x81 0x40 is one slice of 2, while a trailing 0x81 is a slice of 1.
        const qsizetype size = lead(byte) && i + 1 < bytes.size() ? 2 : 1;
        // A single byte that has an extra skips the standard decoder, so the extra wins; under
        // Shift_JIS, 0xFD goes straight to its extra.
        if (size == 2 || !extra(byte)) {
            decoder.resetState();
            const QString character = decoder.decode(bytes.sliced(i, size));
            // A slice counts as decoded only when it gave text with no error and no U+FFFD.
            if (decoder.isValid() && !decoder.hasError() && !character.isEmpty() && !character.contains(QChar::ReplacementCharacter)) {
                result.text += character;
                i += size;
                continue;
            }
        }
        // Reached when a two-byte slice failed or a single byte did not decode; the first byte's
        // extra uses up only that byte, so the byte after it is read again as a new character.
        if (const char16_t unit = extra(byte)) {
            result.text += QChar(unit);
            ++i;
            continue;
        }
        // No standard character and no extra, so this byte's offset becomes badByte.
        return Undecodable(result, i);
    }
    return result;
}

Result Utf16(Result result, QByteArrayView bytes)
{
    // An odd length cannot be UTF-16, so the last byte is reported: 5 bytes give badByte 4.
    if (bytes.size() % 2 != 0)
        return Undecodable(result, bytes.size() - 1);
    QStringDecoder decoder(QStringDecoder::Utf16BE, QStringDecoder::Flag::Stateless);
    result.text = decoder.decode(bytes);
    if (decoder.hasError()) {
        // The first U+FFFD marks the failure; its UTF-16 unit index times two gives a byte offset,
        // or 0 when there is none.
        const qsizetype at = result.text.indexOf(QChar::ReplacementCharacter);
        return Undecodable(result, at < 0 ? 0 : at * 2);
    }
    return result;
}

} // namespace

QString EncodingName(int platformID, int encodingID, int languageID)
{
    const Encoding encoding = EncodingOf(platformID, encodingID, languageID);
    switch (encoding.kind) {
    case Kind::None: return QString();
    case Kind::SingleByte: return QString::fromLatin1(kSingleByteNames[encoding.table]);
    case Kind::MultiByte: return QString::fromLatin1(kMultiByte[encoding.table].shownName);
    case Kind::Ascii: return QStringLiteral("ASCII");
    case Kind::Latin1: return QStringLiteral("ISO 8859-1");
    case Kind::Utf16: return QStringLiteral("ISO 10646 (UTF-16BE)");
    }
    return QString();
}

// Result::encoding is filled for every outcome, Undecodable included; the outcome stays Unknown,
// with empty text, only when the IDs pick no encoding.
Result Decode(int platformID, int encodingID, int languageID, QByteArrayView bytes)
{
    const Encoding encoding = EncodingOf(platformID, encodingID, languageID);
    Result result;
    result.encoding = EncodingName(platformID, encodingID, languageID);
    if (encoding.kind == Kind::None)
        return result;
    result.outcome = Outcome::Decoded;
    switch (encoding.kind) {
    case Kind::SingleByte:
        return SingleByte(result, encoding.table, bytes);
    case Kind::MultiByte:
        return MultiByteText(result, kMultiByte[encoding.table], bytes);
    case Kind::Ascii:
        // The first byte of 0x80 or above stops it: bytes 41 C3 stop at offset 1.
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            if (uchar(bytes[i]) >= 0x80)
                return Undecodable(result, i);
        }
        result.text = QString::fromLatin1(bytes);
        return result;
    case Kind::Latin1:
        // Every byte is an ISO 8859-1 character, so this branch cannot fail.
        result.text = QString::fromLatin1(bytes);
        return result;
    case Kind::Utf16:
        return Utf16(result, bytes);
    case Kind::None:
        break;
    }
    return result;
}

} // namespace LegacyEncoding

// SPDX-License-Identifier: Apache-2.0
#include "LineEscape.h"

namespace {

const char kHex[] = "0123456789abcdef";

void AppendEscape(QByteArray &out, char kind, char32_t value, int digits)
{
    out += '\\';
    out += kind;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        out += kHex[(value >> shift) & 0xf];
}

// The length of the well-formed UTF-8 sequence at the start of bytes and its
// code point, or 0 when it is not one (overlong forms and surrogates count
// as not well-formed, as the Unicode standard says).
int SequenceAt(QByteArrayView bytes, char32_t &codePoint)
{
    const auto byte = [&bytes](qsizetype i) { return static_cast<unsigned char>(bytes.at(i)); };
    const unsigned char lead = byte(0);
    int length = 0;
    char32_t lowest = 0;
    // Leads 0xc0 and 0xc1 fall to the last branch, since they only start overlong two-byte forms.
    // For E2 80 A8, the lead gives 2, then (2 << 6) | 0x00 = 0x80, then (0x80 << 6) | 0x28 =
    // 0x2028, length 3.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        codePoint = lead & 0x1f;
        lowest = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        codePoint = lead & 0x0f;
        lowest = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        codePoint = lead & 0x07;
        lowest = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the bytes counts as not well-formed.
    if (bytes.size() < length)
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (byte(i) & 0x3f);
    }
    // lowest rejects overlong forms. For example, E0 80 80 decodes to 0, below 0x800.
    if (codePoint < lowest || codePoint > 0x10ffff || (codePoint >= 0xd800 && codePoint <= 0xdfff))
        return 0;
    return length;
}

bool NeedsEscape(unsigned char byte)
{
    return byte < 0x20 || byte == 0x7f || byte == '\\' || byte >= 0x80;
}

} // namespace

QByteArray LineEscapeBytes(QByteArrayView utf8)
{
    qsizetype i = 0;
    // Finds the first byte that needs work; everything before it is copied unchanged below.
    while (i < utf8.size() && !NeedsEscape(static_cast<unsigned char>(utf8.at(i))))
        ++i;
    // Plain ASCII, by far the most common, is written as it is.
    if (i == utf8.size())
        return utf8.toByteArray();
    QByteArray out;
    out.reserve(utf8.size() + 16);
    out.append(utf8.first(i));
    while (i < utf8.size()) {
        const unsigned char byte = static_cast<unsigned char>(utf8.at(i));
        if (byte < 0x80) {
            switch (byte) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default:
                if (byte < 0x20 || byte == 0x7f)
                    AppendEscape(out, 'x', byte, 2);
                else
                    out += char(byte);
            }
            ++i;
            continue;
        }
        char32_t codePoint = 0;
        const int length = SequenceAt(utf8.sliced(i), codePoint);
        // Only the one bad byte is escaped, and the scan moves on by one, so a valid sequence
        // right after it is still kept as it is.
        if (length == 0) {
            AppendEscape(out, 'x', byte, 2);
            ++i;
            continue;
        }
        // These are well-formed but still escaped, since a terminal or editor may act on them; any
        // other valid sequence is copied byte for byte.
        if ((codePoint >= 0x80 && codePoint <= 0x9f) || codePoint == 0x2028 || codePoint == 0x2029)
            AppendEscape(out, 'u', codePoint, 4);
        else
            out.append(utf8.sliced(i, length));
        i += length;
    }
    return out;
}

QByteArray LineEscape(const QString &text)
{
    return LineEscapeBytes(text.toUtf8());
}

QString LineEscapeText(const QString &text)
{
    return QString::fromUtf8(LineEscape(text));
}

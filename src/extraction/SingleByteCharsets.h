// SPDX-License-Identifier: Apache-2.0
#pragma once

// The Macintosh single-byte encodings of name records, as tables of their
// upper halves (bytes 0x80 to 0xff; the lower halves are ASCII). The tables
// are generated from Python's codecs by tools/charsets/.
namespace SingleByteCharsets {

enum Charset { kRoman, kIcelandic, kTurkish, kCroatian, kRomanian, kCentralEuropean, kGreek, kCyrillic, kCount };

// A byte the encoding leaves undefined.
inline constexpr char16_t kUndefined = 0xffff;

extern const char16_t kUpperHalves[kCount][128];

} // namespace SingleByteCharsets

// SPDX-License-Identifier: Apache-2.0
// libFuzzer target over everything that reads spot's text: the dump parser,
// the escape decoder and the code point reader. Run by hand, e.g.
//   build-fuzz/bin/quorvane-fuzz-names -max_total_time=300 -dict=tools/fuzz/names.dict \
//       corpus/ tests/fixtures/dumps/

#include "common/Messages.h"
#include "extraction/CodePoint.h"
#include "extraction/DecodeUnicode.h"
#include "extraction/NameDumpParser.h"
#include "extraction/NameTable.h"

#include <QStringList>

#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The helpers only ever see fixed, valid patterns here: any message box
    // would be a fault.
    static const bool quiet = [] {
        Messages::SetHandler([](const Messages::Box &) { std::abort(); });
        return true;
    }();
    Q_UNUSED(quiet)

    const QString dump = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    NameTable table;
    const int fonts = NameDumpParser::Parse(dump, table);
    Check(table.count() <= fonts);
    for (const NameTable::Font &font : table.fonts()) {
        Check(font.index < fonts);
        for (const NameRecord &record : font.records) {
            const QString value = record.value();
            // Decoding never lengthens a value: an escape of five code units
            // gives one, a pair of ten gives two.
            Check(DecodeUnicode(value).size() <= value.size());
        }
    }

    Check(DecodeUnicode(dump).size() <= dump.size());
    if (dump.size() <= 6)
        Check(CodePoint::Decode(dump).size() <= 2);
    return 0;
}

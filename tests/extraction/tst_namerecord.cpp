// SPDX-License-Identifier: Apache-2.0
#include "extraction/NameDumpParser.h"
#include "extraction/NameRecord.h"

#include "RecordLines.h"

#include <QTest>

// Qt Test cases for NameDumpParser::ParseRecord on single dump lines, for the ID texts and
// tab-joined line a parsed NameRecord gives back, and for which platforms get their escapes
// decoded by shownValue.
class TestNameRecord : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A dump line read as a record: the IDs as the numbers the font holds,
    // the value as written, the length as given. A line whose IDs are no
    // numbers is no record.
    void parseRecord_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("platform");
        QTest::addColumn<int>("encoding");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("nameID");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("value");

        // kNoID is what every ID and length accessor returns once a line is refused, and what the
        // length alone returns when only that field fails to parse.
        const int no = NameRecord::kNoID;
        QTest::newRow("Windows, English") << "[ 3]={ 3, 1, 409,   4,   2,0000} [0000]=<A>" << true << 3 << 1 << 0x409
                                          << 4 << 2 << "A";
        // Platform, encoding and language are read as hexadecimal, so "a" becomes 10.
        QTest::newRow("one hexadecimal letter") << "[ 4]={ a, 0,   0,   1,   1,0035} [0035]=<y>" << true << 10 << 0
                                                << 0 << 1 << 1 << "y";
        // "13" is read as a whole, 0x13 = 19; reading only its last digit would give 3 and wrongly
        // mark the record as Windows.
        QTest::newRow("two digits read whole") << "[ 5]={13,1234,abcd,   4,   5,0036} [0036]=<x>" << true << 0x13
                                               << 0x1234 << 0xabcd << 4 << 5 << "x";
        // Shows that 0xffff and 65535 both parse, so no field is limited to fewer than 16 bits.
        QTest::newRow("four digits and the largest name ID")
            << "[ 6]={fffe,ffff,ffff,65535,   1,003b} [003b]=<z>" << true << 0xfffe << 0xffff << 0xffff << 65535 << 1
            << "z";
        QTest::newRow("name ID is decimal, not hexadecimal")
            << "[ 0]={ 3, 1, 409,  10,   2,0000} [0000]=<v>" << true << 3 << 1 << 0x409 << 10 << 2 << "v";
        // Leading zeros and spaces on either side of a field are ignored, so " 0409 " is 0x409.
        QTest::newRow("leading zeros and spaces") << "[ 0]={ 0013, 0001, 0409 , 004,   2,0000} [0000]=<v>" << true
                                                  << 0x13 << 1 << 0x409 << 4 << 2 << "v";
        QTest::newRow("uppercase hexadecimal") << "[ 0]={ A, B, 40C,   1,   2,0000} [0000]=<v>" << true << 10 << 11
                                               << 0x40c << 1 << 2 << "v";
        // The value is kept as written: the \00e9 escape is not decoded, and the inner "<x>"
        // survives, so the value runs to the line's last '>'.
        QTest::newRow("value kept raw") << "[ 0]={ 3, 1, 409,   1,  18,0000} [0000]=<Caf\\00e9 <x>>" << true << 3
                                        << 1 << 0x409 << 1 << 18 << "Caf\\00e9 <x>";
        QTest::newRow("empty value") << "[ 1]={ 0, 3,   0,   4,   0,0000} [0000]=<>" << true << 0 << 3 << 0 << 4 << 0
                                     << "";
        // An unparsable length makes only byteLength kNoID; the record stays valid, so the IDs
        // alone decide whether a line is a record.
        QTest::newRow("length that is no number")
            << "[ 0]={ 3, 1, 409,   4,   ?,0000} [0000]=<v>" << true << 3 << 1 << 0x409 << 4 << no << "v";
        QTest::newRow("IDs that are no numbers")
            << "[x]={ x,  , g, 1a,   1,0000} [0000]=<v>" << false << no << no << no << no << no << "";
        // 0x100000000 and 99999999999 are both too large for int, so the line is refused outright
        // rather than truncated.
        QTest::newRow("past the range of int")
            << "[ 0]={ 100000000, 1, 409, 99999999999,   1,0000} [0000]=<v>" << false << no << no << no << no << no
            << "";
        // A line cut off after the name ID, with no length or value, is not a record.
        QTest::newRow("four fields") << "[ 0]={ 3, 1, 409,   4}" << false << no << no << no << no << no << "";
        QTest::newRow("not a record line") << "Error: name index '1' references lang tag record index 'd'" << false
                                           << no << no << no << no << no << "";
        QTest::newRow("empty line") << "" << false << no << no << no << no << no << "";
    }
    // Each accessor is checked even when parsing fails, so a refused line must leave the record
    // with no fields set from a partial parse.
    void parseRecord()
    {
        QFETCH(QString, line);
        QFETCH(bool, valid);
        NameRecord record;
        // The line is passed as its UTF-8 bytes, and ParseRecord's return value must agree with
        // isValid.
        QCOMPARE(NameDumpParser::ParseRecord(line.toUtf8(), record), valid);
        QCOMPARE(record.isValid(), valid);
        QTEST(record.platformID(), "platform");
        QTEST(record.encodingID(), "encoding");
        QTEST(record.languageID(), "language");
        QTEST(record.nameID(), "nameID");
        QTEST(record.byteLength(), "length");
        QTEST(record.value(), "value");
    }

    // The IDs go out as spot writes them: hexadecimal platform, encoding and
    // language, decimal name ID, whatever width the dump gave them.
    void idTexts()
    {
        // "0013" comes back as "13" and the decimal name ID "010" as "10", so leading zeros are
        // dropped while each ID keeps its base.
        NameRecord record;
        QVERIFY(NameDumpParser::ParseRecord("[ 0]={ 0013, 0001, 0409 , 010,   2,0000} [0000]=<v>", record));
        QCOMPARE(record.fields(), (QStringList{"13", "1", "409", "10", "v"}));
        QCOMPARE(record.line(), QStringLiteral("13\t1\t409\t10\tv"));
        // A record that was never parsed has a null platform text, not "0".
        QCOMPARE(NameRecord().idText(NameRecord::kPlatform), QString());
    }

    // Only the platforms that hold UTF-16 are decoded; a platform read from
    // its last digit alone (0x13 as 3) would decode bytes as if they were.
    void shownValue_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("decoded");

        // Each line is in the tab-separated form that line() produces, turned back into a record
        // with RecordOfLine.
        QTest::newRow("Unicode platform") << "0\t3\t0\t1\tuni \\00e9" << "uni \u00e9";
        QTest::newRow("Windows platform") << "3\t1\t409\t1\tCaf\\00e9" << "Caf\u00e9";
        QTest::newRow("Macintosh platform") << "1\t0\t0\t1\tCaf\\00e9" << "Caf\\00e9";
        // 0x13 ends in 3 but is not Windows, so its escape must stay as written.
        QTest::newRow("platform 0x13") << "13\t1234\tabcd\t4\t\\00e9" << "\\00e9";
        // 0x30 ends in 0, the Unicode platform, so decoding by last digit would wrongly decode it.
        QTest::newRow("platform 0x30") << "30\t1\t409\t4\t\\00e9" << "\\00e9";
        QTest::newRow("platform that is no number") << "x\t1\t409\t4\t\\00e9" << "\\00e9";
    }
    void shownValue()
    {
        QFETCH(QString, line);
        QFETCH(QString, decoded);
        const NameRecord record = RecordOfLine(line);
        QCOMPARE(record.shownValue(true), decoded);
        // Without decoding, shownValue returns the stored value unchanged on every platform.
        QCOMPARE(record.shownValue(false), record.value());
    }
};

// Creates no application object; these tests call the classes directly.
QTEST_APPLESS_MAIN(TestNameRecord)
#include "tst_namerecord.moc"

// SPDX-License-Identifier: Apache-2.0
#include "extraction/AFDKO.h"
#include "extraction/NameDumpParser.h"
#include "extraction/NameRecord.h"
#include "extraction/NameTable.h"
#include "extraction/SpotRunner.h"

#include "FontMaker.h"
#include "RecordLines.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// The one record of a font made of it, as the real spot dumps it and the
// parser reads it back.
NameRecord ThroughSpot(const QString &folder, const FontMaker::Record &made)
{
    const QString path = folder + QStringLiteral("/one.ttf");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(FontMaker::Font({made})) < 0)
        return NameRecord();
    file.close();
    const SpotRunner::Result result = SpotRunner(AFDKO::spot).Run(path);
    NameTable table;
    NameDumpParser::Parse(result.output, table);
    if (table.fonts().size() != 1 || table.fonts().constFirst().records.size() != 1)
        return NameRecord();
    return table.fonts().constFirst().records.constFirst();
}

} // namespace

class TestNameRecord : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(AFDKO::GetSpot()); }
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

        const int no = NameRecord::kNoID;
        QTest::newRow("Windows, English") << "[ 3]={ 3, 1, 409,   4,   2,0000} [0000]=<A>" << true << 3 << 1 << 0x409
                                          << 4 << 2 << "A";
        QTest::newRow("one hexadecimal letter") << "[ 4]={ a, 0,   0,   1,   1,0035} [0035]=<y>" << true << 10 << 0
                                                << 0 << 1 << 1 << "y";
        QTest::newRow("two digits read whole") << "[ 5]={13,1234,abcd,   4,   5,0036} [0036]=<x>" << true << 0x13
                                               << 0x1234 << 0xabcd << 4 << 5 << "x";
        QTest::newRow("four digits and the largest name ID")
            << "[ 6]={fffe,ffff,ffff,65535,   1,003b} [003b]=<z>" << true << 0xfffe << 0xffff << 0xffff << 65535 << 1
            << "z";
        QTest::newRow("name ID is decimal, not hexadecimal")
            << "[ 0]={ 3, 1, 409,  10,   2,0000} [0000]=<v>" << true << 3 << 1 << 0x409 << 10 << 2 << "v";
        QTest::newRow("leading zeros and spaces") << "[ 0]={ 0013, 0001, 0409 , 004,   2,0000} [0000]=<v>" << true
                                                  << 0x13 << 1 << 0x409 << 4 << 2 << "v";
        QTest::newRow("uppercase hexadecimal") << "[ 0]={ A, B, 40C,   1,   2,0000} [0000]=<v>" << true << 10 << 11
                                               << 0x40c << 1 << 2 << "v";
        QTest::newRow("value kept raw") << "[ 0]={ 3, 1, 409,   1,  18,0000} [0000]=<Caf\\00e9 <x>>" << true << 3
                                        << 1 << 0x409 << 1 << 18 << "Caf\\00e9 <x>";
        QTest::newRow("empty value") << "[ 1]={ 0, 3,   0,   4,   0,0000} [0000]=<>" << true << 0 << 3 << 0 << 4 << 0
                                     << "";
        QTest::newRow("length that is no number")
            << "[ 0]={ 3, 1, 409,   4,   ?,0000} [0000]=<v>" << true << 3 << 1 << 0x409 << 4 << no << "v";
        QTest::newRow("IDs that are no numbers")
            << "[x]={ x,  , g, 1a,   1,0000} [0000]=<v>" << false << no << no << no << no << no << "";
        QTest::newRow("past the range of int")
            << "[ 0]={ 100000000, 1, 409, 99999999999,   1,0000} [0000]=<v>" << false << no << no << no << no << no
            << "";
        QTest::newRow("four fields") << "[ 0]={ 3, 1, 409,   4}" << false << no << no << no << no << no << "";
        QTest::newRow("not a record line") << "Error: name index '1' references lang tag record index 'd'" << false
                                           << no << no << no << no << no << "";
        QTest::newRow("empty line") << "" << false << no << no << no << no << no << "";
    }
    void parseRecord()
    {
        QFETCH(QString, line);
        QFETCH(bool, valid);
        NameRecord record;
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
        NameRecord record;
        QVERIFY(NameDumpParser::ParseRecord("[ 0]={ 0013, 0001, 0409 , 010,   2,0000} [0000]=<v>", record));
        QCOMPARE(record.fields(), (QStringList{"13", "1", "409", "10", "v"}));
        QCOMPARE(record.line(), QStringLiteral("13\t1\t409\t10\tv"));
        QCOMPARE(NameRecord().idText(NameRecord::kPlatform), QString());
    }

    // Only the platforms that hold UTF-16 are decoded; a platform read from
    // its last digit alone (0x13 as 3) would decode bytes as if they were.
    void shownValue_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("decoded");

        QTest::newRow("Unicode platform") << "0\t3\t0\t1\tuni \\00e9" << "uni \u00e9";
        QTest::newRow("Windows platform") << "3\t1\t409\t1\tCaf\\00e9" << "Caf\u00e9";
        QTest::newRow("Macintosh platform") << "1\t0\t0\t1\tCaf\\8e" << "Caf\u00e9";
        QTest::newRow("platform 0x13") << "13\t1234\tabcd\t4\t\\00e9" << "\\00e9";
        QTest::newRow("platform 0x30") << "30\t1\t409\t4\t\\00e9" << "\\00e9";
        QTest::newRow("platform that is no number") << "x\t1\t409\t4\t\\00e9" << "\\00e9";
    }
    void shownValue()
    {
        QFETCH(QString, line);
        QFETCH(QString, decoded);
        const NameRecord record = RecordOfLine(line);
        QCOMPARE(record.shownValue(true), decoded);
        QCOMPARE(record.shownValue(false), record.value());
    }

    // Every platform's bytes as spot dumps them, read back as fontTools
    // reads them (the texts are what its codecs answered for these bytes).
    // A name whose encoding is unknown or whose bytes do not decode stays
    // as spot wrote it, and says why.
    void decodedThroughSpot_data()
    {
        QTest::addColumn<int>("platform");
        QTest::addColumn<int>("encoding");
        QTest::addColumn<int>("language");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("decoded"); // empty: stays as spot wrote it

        const auto utf16 = [](const QString &text) {
            QByteArray out;
            for (const QChar c : text)
                out += char(c.unicode() >> 8) + QByteArray(1, char(c.unicode() & 0xff));
            return out;
        };
        QTest::newRow("Mac Roman") << 1 << 0 << 0 << QByteArray("Caf\x8e") << u"Caf\u00e9"_qs;
        QTest::newRow("Mac Roman line break") << 1 << 0 << 0 << QByteArray("Line\nbreak") << u"Line\nbreak"_qs;
        QTest::newRow("Mac Icelandic") << 1 << 0 << 15 << QByteArray("\xdc\xdd") << u"\u00d0\u00f0"_qs;
        QTest::newRow("Mac Turkish") << 1 << 0 << 17 << QByteArray("\xda\xdb\xdc") << u"\u011e\u011f\u0130"_qs;
        QTest::newRow("Mac Croatian") << 1 << 0 << 18 << QByteArray("\xa9\xb9\xde") << u"\u0160\u0161\u00c6"_qs;
        QTest::newRow("Mac Romanian") << 1 << 0 << 37 << QByteArray("\xaf\xbf\xde") << u"\u0218\u0219\u021a"_qs;
        QTest::newRow("Mac Central European (Polish)") << 1 << 0 << 25 << QByteArray("\x8c\x8d") << u"\u0106\u0107"_qs;
        QTest::newRow("Mac Greek") << 1 << 6 << 14 << QByteArray("\xc1\xe2") << u"\u039d\u03b2"_qs;
        QTest::newRow("Mac Cyrillic") << 1 << 7 << 32 << QByteArray("\x8f\xe0") << u"\u041f\u0430"_qs;
        QTest::newRow("Mac Japanese") << 1 << 1 << 11 << QByteArray("\x83S\x83V\x83" "b\x83N")
                                      << u"\u30b4\u30b7\u30c3\u30af"_qs;
        QTest::newRow("Mac Japanese, Apple's bytes") << 1 << 1 << 11 << QByteArray("\xfd\xfe\xff\x80")
                                                     << u"\u00a9\u2122\u2026\\"_qs;
        QTest::newRow("Mac Traditional Chinese") << 1 << 2 << 19 << QByteArray("\xa9\xfa\xc5\xe9")
                                                 << u"\u660e\u9ad4"_qs;
        QTest::newRow("Mac Korean") << 1 << 3 << 23 << QByteArray("\xc7\xd1\xb1\xb9") << u"\ud55c\uad6d"_qs;
        QTest::newRow("Mac Simplified Chinese") << 1 << 25 << 33 << QByteArray("\xcb\xce\xcc\xe5")
                                                << u"\u5b8b\u4f53"_qs;
        QTest::newRow("ISO ASCII") << 2 << 0 << 0 << QByteArray("Ab") << u"Ab"_qs;
        QTest::newRow("ISO 10646") << 2 << 1 << 0 << utf16(u"A\u00e9\u20ac"_qs) << u"A\u00e9\u20ac"_qs;
        QTest::newRow("ISO 8859-1") << 2 << 2 << 0 << QByteArray("Caf\xe9") << u"Caf\u00e9"_qs;
        QTest::newRow("unknown Mac encoding") << 1 << 4 << 0 << QByteArray("\x80") << QString();
        QTest::newRow("unknown ISO encoding") << 2 << 9 << 0 << QByteArray("\x80") << QString();
        QTest::newRow("Mac Japanese cut short") << 1 << 1 << 11 << QByteArray("\x82") << QString();
        QTest::newRow("ISO ASCII above 127") << 2 << 0 << 0 << QByteArray("\xe9") << QString();
        QTest::newRow("ISO 10646 odd length") << 2 << 1 << 0 << QByteArray("\0A\0", 3) << QString();
        QTest::newRow("Windows") << 3 << 1 << 0x409 << utf16(u"Caf\u00e9 \U0001F600"_qs) << u"Caf\u00e9 \U0001F600"_qs;
        QTest::newRow("Unicode") << 0 << 3 << 0 << utf16(u"\u65e5\u672c"_qs) << u"\u65e5\u672c"_qs;
    }
    void decodedThroughSpot()
    {
        QFETCH(int, platform);
        QFETCH(int, encoding);
        QFETCH(int, language);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, decoded);
        QTemporaryDir folder;
        const NameRecord record = ThroughSpot(
            folder.path(), {quint16(platform), quint16(encoding), quint16(language), 1, QString(), bytes});
        QVERIFY(record.isValid());
        QCOMPARE(record.byteLength(), bytes.size());
        if (decoded.isEmpty()) {
            QCOMPARE(record.shownValue(true), record.value());
            QVERIFY(!record.decodingProblem().isEmpty());
        } else {
            QCOMPARE(record.shownValue(true), decoded);
            QCOMPARE(record.decodingProblem(), QString());
        }
        QCOMPARE(record.shownValue(false), record.value());
    }

    // A backslash spot writes is the name's own unless the length says it
    // begins an escape: on the UTF-16 platforms four digits make one unit of
    // two bytes, on the byte platforms two digits make one byte.
    void literalBackslashes_data()
    {
        QTest::addColumn<int>("platform");
        QTest::addColumn<QString>("written");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("shown");

        QTest::newRow("Windows, escape of printable ASCII") << 3 << "a\\0041" << 4 << "a\\0041";
        QTest::newRow("Windows, literal") << 3 << "Path C:\\beef\\00e9 end" << 42 << "Path C:\\beef\\00e9 end";
        QTest::newRow("Windows, escaped") << 3 << "Path C:\\beef\\00e9 end" << 26 << u"Path C:\ubeef\u00e9 end"_qs;
        QTest::newRow("Windows, length unknown") << 3 << "\\beef\\00e9" << -1 << u"\ubeef\u00e9"_qs;
        QTest::newRow("Windows, length fits neither") << 3 << "\\beef\\00e9" << 6 << u"\ubeef\u00e9"_qs;
        QTest::newRow("Windows, one of two escapes") << 3 << "\\beef\\00e9" << 12 << u"\ubeef\\00e9"_qs;
        QTest::newRow("Windows, trailing backslash") << 3 << "abc\\" << 8 << "abc\\";
        QTest::newRow("Windows, surrogate pair") << 3 << "\\d83d\\de00" << 4 << u"\U0001F600"_qs;
        QTest::newRow("Windows, lone surrogate") << 3 << "\\d83d!" << 4 << u"\ufffd!"_qs;
        QTest::newRow("Mac, escape of printable ASCII") << 1 << "a\\41" << 4 << "a\\41";
        QTest::newRow("Mac, literal") << 1 << "a\\0041" << 6 << "a\\0041";
        QTest::newRow("Mac, escaped") << 1 << "a\\0041" << 4 << u"a\u000041"_qs;
        QTest::newRow("Mac, literal pair") << 1 << "\\beef\\00e9" << 10 << "\\beef\\00e9";
        QTest::newRow("Mac, escaped pair") << 1 << "\\beef\\00e9" << 6 << u"\u00e6ef\u0000e9"_qs;
        QTest::newRow("Mac, trailing backslash") << 1 << "abc\\" << 4 << "abc\\";
    }
    void literalBackslashes()
    {
        QFETCH(int, platform);
        QFETCH(QString, written);
        QFETCH(int, length);
        const NameRecord record(platform, platform == 3 ? 1 : 0, platform == 3 ? 0x409 : 0, 1, written.toUtf8(),
                                length);
        QTEST(record.shownValue(true), "shown");
        QCOMPARE(record.decodingProblem(), QString());
    }
};

QTEST_GUILESS_MAIN(TestNameRecord)
#include "tst_namerecord.moc"

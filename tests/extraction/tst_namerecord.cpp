// SPDX-License-Identifier: Apache-2.0
#include "extraction/NameRecord.h"

#include <QTest>

class TestNameRecord : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fromLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("platform");
        QTest::addColumn<int>("encoding");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("nameID");
        QTest::addColumn<QString>("value");

        const int no = NameRecord::kNoID;
        QTest::newRow("Windows, English") << "3\t1\t409\t4\tA" << true << 3 << 1 << 0x409 << 4 << "A";
        QTest::newRow("one hexadecimal letter") << "a\t0\t0\t1\ty" << true << 10 << 0 << 0 << 1 << "y";
        QTest::newRow("two digits read whole") << "13\t1234\tabcd\t4\tx" << true << 0x13 << 0x1234 << 0xabcd << 4 << "x";
        QTest::newRow("four digits and the largest name ID")
            << "fffe\tffff\tffff\t65535\tz" << true << 0xfffe << 0xffff << 0xffff << 65535 << "z";
        QTest::newRow("name ID is decimal, not hexadecimal") << "3\t1\t409\t10\tv" << true << 3 << 1 << 0x409 << 10 << "v";
        QTest::newRow("leading zeros and spaces") << " 0013\t0001\t0409 \t004\tv" << true << 0x13 << 1 << 0x409 << 4 << "v";
        QTest::newRow("uppercase hexadecimal") << "A\tB\t40C\t1\tv" << true << 10 << 11 << 0x40c << 1 << "v";
        QTest::newRow("value kept raw") << "3\t1\t409\t1\tCaf\\00e9 <x>" << true << 3 << 1 << 0x409 << 1
                                        << "Caf\\00e9 <x>";
        QTest::newRow("empty value") << "0\t3\t0\t4\t" << true << 0 << 3 << 0 << 4 << "";
        QTest::newRow("texts that are no numbers")
            << "[x]={ x\t\tg\t1a\tv" << true << no << no << no << no << "v";
        QTest::newRow("past the range of int") << "100000000\t1\t409\t99999999999\tv" << true << no << 1 << 0x409 << no
                                               << "v";
        QTest::newRow("four fields") << "3\t1\t409\t4" << false << no << no << no << no << "";
        QTest::newRow("six fields") << "3\t1\t409\t4\ta\tb" << false << no << no << no << no << "";
        QTest::newRow("empty line") << "" << false << no << no << no << no << "";
    }
    void fromLine()
    {
        QFETCH(QString, line);
        const NameRecord record = NameRecord::FromLine(line);
        QTEST(record.isValid(), "valid");
        QTEST(record.platformID(), "platform");
        QTEST(record.encodingID(), "encoding");
        QTEST(record.languageID(), "language");
        QTEST(record.nameID(), "nameID");
        QTEST(record.value(), "value");
        if (record.isValid())
            QCOMPARE(record.fields().join(QLatin1Char('\t')), line);
    }

    // Only the platforms that hold UTF-16 are decoded; a platform read from
    // its last digit alone (0x13 as 3) would decode bytes as if they were.
    void shownValue_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("decoded");

        QTest::newRow("Unicode platform") << "0\t3\t0\t1\tuni \\00e9" << "uni \u00e9";
        QTest::newRow("Windows platform") << "3\t1\t409\t1\tCaf\\00e9" << "Caf\u00e9";
        QTest::newRow("Macintosh platform") << "1\t0\t0\t1\tCaf\\00e9" << "Caf\\00e9";
        QTest::newRow("platform 0x13") << "13\t1234\tabcd\t4\t\\00e9" << "\\00e9";
        QTest::newRow("platform 0x30") << "30\t1\t409\t4\t\\00e9" << "\\00e9";
        QTest::newRow("platform that is no number") << "x\t1\t409\t4\t\\00e9" << "\\00e9";
    }
    void shownValue()
    {
        QFETCH(QString, line);
        QFETCH(QString, decoded);
        const NameRecord record = NameRecord::FromLine(line);
        QCOMPARE(record.shownValue(true), decoded);
        QCOMPARE(record.shownValue(false), record.value());
    }
};

QTEST_APPLESS_MAIN(TestNameRecord)
#include "tst_namerecord.moc"

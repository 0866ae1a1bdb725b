// SPDX-License-Identifier: Apache-2.0
#include "extraction/NameTable.h"

#include <QTest>

class TestNameTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A repeated full name keeps its first use unchanged and gets " (font N)" on later ones, with
    // N the font's 1-based position in the table. An empty name becomes "Font N (no full name)".
    void labels_data()
    {
        QTest::addColumn<QStringList>("fullNames");
        QTest::addColumn<QStringList>("labels");

        QTest::newRow("distinct names") << QStringList{"A", "B"} << QStringList{"A", "B"};
        QTest::newRow("namesakes: the later ones numbered from 1")
            << QStringList{"A", "B", "A", "A"} << QStringList{"A", "B", "A (font 3)", "A (font 4)"};
        QTest::newRow("no full name") << QStringList{"", "B", ""}
                                      << QStringList{"Font 1 (no full name)", "B", "Font 3 (no full name)"};
        // A name containing %1 and %2 must come out unchanged, with only the number appended.
        QTest::newRow("a name that looks like a place to fill")
            << QStringList{"%1 %2", "%1 %2"} << QStringList{"%1 %2", "%1 %2 (font 2)"};
        // Names are compared case-sensitively.
        QTest::newRow("names differing in case are not namesakes") << QStringList{"a", "A"} << QStringList{"a", "A"};
        QTest::newRow("empty table") << QStringList() << QStringList();
    }
    // Each full name is added with no records, and each font's index must equal its position.
    void labels()
    {
        QFETCH(QStringList, fullNames);
        QFETCH(QStringList, labels);
        NameTable table;
        for (const QString &name : fullNames)
            table.append(name, {});
        QCOMPARE(table.labels(), labels);
        for (int i = 0; i < labels.size(); ++i) {
            QCOMPARE(table.label(i), labels.at(i));
            QCOMPARE(table.font(i).index, i);
        }
        // Labels past either end return a null string rather than failing.
        QCOMPARE(table.label(int(labels.size())), QString());
        QCOMPARE(table.label(-1), QString());
    }

    // A full name is shown as its record's value is: escapes decoded on the
    // Unicode and Windows platforms, unless raw is asked for, and left as
    // written on the others, whose escapes are bytes.
    void fullNamesDecoded_data()
    {
        // Each NameRecord is built from platform, encoding, language, name ID and value, in that
        // order.
        QTest::addColumn<QList<NameRecord>>("records");
        QTest::addColumn<QString>("decoded");
        QTest::addColumn<QString>("raw");

        QTest::newRow("Japanese Windows record")
            << QList<NameRecord>{{3, 1, 0x411, 4, "\\30c6\\30b9\\30c8"}} << QString::fromUtf8("テスト")
            << QStringLiteral("\\30c6\\30b9\\30c8");
        QTest::newRow("Unicode platform") << QList<NameRecord>{{0, 3, 0, 4, "Caf\\00e9"}}
                                          << QString::fromUtf8("Café") << QStringLiteral("Caf\\00e9");
        QTest::newRow("Macintosh bytes stay") << QList<NameRecord>{{1, 0, 0, 4, "Caf\\8e"}}
                                              << QStringLiteral("Caf\\8e") << QStringLiteral("Caf\\8e");
        // An empty name-ID-4 record is skipped in favour of the next one.
        QTest::newRow("an empty name ID 4 is passed over")
            << QList<NameRecord>{{3, 1, 0x409, 4, ""}, {3, 1, 0x411, 4, "\\65e5"}} << QString::fromUtf8("日")
            << QStringLiteral("\\65e5");
    }
    void fullNamesDecoded()
    {
        QFETCH(QList<NameRecord>, records);
        QFETCH(QString, decoded);
        QFETCH(QString, raw);
        NameTable table;
        // The same font is added twice, so the second is a namesake and gets the repeat label.
        table.append(raw, records);
        table.append(raw, records);
        // By default fullName decodes the escapes; with false it returns the text as it was added.
        QCOMPARE(table.fullName(0), decoded);
        QCOMPARE(table.fullName(0, false), raw);
        // labels decodes by default, and the second font's label comes from kRepeatedFullName
        // filled with the decoded name and "2".
        QCOMPARE(table.labels(), (QStringList{decoded, NameTable::kRepeatedFullName().arg(decoded, "2")}));
        QCOMPARE(table.labels(false).first(), raw);
    }
};

QTEST_APPLESS_MAIN(TestNameTable)
#include "tst_nametable.moc"

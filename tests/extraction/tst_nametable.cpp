// SPDX-License-Identifier: Apache-2.0
#include "extraction/NameTable.h"

#include <QTest>

class TestNameTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void labels_data()
    {
        QTest::addColumn<QStringList>("fullNames");
        QTest::addColumn<QStringList>("labels");

        QTest::newRow("distinct names") << QStringList{"A", "B"} << QStringList{"A", "B"};
        QTest::newRow("namesakes: the later ones numbered from 1")
            << QStringList{"A", "B", "A", "A"} << QStringList{"A", "B", "A (font 3)", "A (font 4)"};
        QTest::newRow("no full name") << QStringList{"", "B", ""}
                                      << QStringList{"Font 1 (no full name)", "B", "Font 3 (no full name)"};
        QTest::newRow("a name that looks like a place to fill")
            << QStringList{"%1 %2", "%1 %2"} << QStringList{"%1 %2", "%1 %2 (font 2)"};
        QTest::newRow("names differing in case are not namesakes") << QStringList{"a", "A"} << QStringList{"a", "A"};
        QTest::newRow("empty table") << QStringList() << QStringList();
    }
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
        QCOMPARE(table.label(int(labels.size())), QString());
        QCOMPARE(table.label(-1), QString());
    }
};

QTEST_APPLESS_MAIN(TestNameTable)
#include "tst_nametable.moc"

// SPDX-License-Identifier: Apache-2.0
#include "app/SystemVersion.h"

#include <QTest>

// Data-driven test of SystemVersion::Parse: parse_data adds the rows, and QtTest runs parse once
// for each row.
class TestSystemVersion : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parse_data();
    void parse();
};

void TestSystemVersion::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("expected");

    // The rows expect major*10000 + minor*100 + patch, so 10.15.7 gives 10*10000 + 15*100 + 7 =
    // 101507. A missing component counts as zero, so 11 gives 110000.
    QTest::newRow("10.15.7") << "10.15.7" << qint64(101507);
    QTest::newRow("13.4") << "13.4" << qint64(130400);
    QTest::newRow("11") << "11" << qint64(110000);
    QTest::newRow("14.2.1") << "14.2.1" << qint64(140201);
    QTest::newRow("10.9") << "10.9" << qint64(100900);
    // Anything past the third component is ignored: a fourth number, a word after a space,
    // surrounding white space, or letters after a component's digits. A component with no digits
    // counts as zero, so 13.x.2 gives 130002.
    QTest::newRow("four components") << "10.15.7.1" << qint64(101507);
    QTest::newRow("several words") << "13.4 (22F66)" << qint64(130400);
    QTest::newRow("surrounding white space and newline") << "  14.2.1\n" << qint64(140201);
    // Text that does not start with a number, empty text included, expects 0.
    QTest::newRow("a single letter") << "a" << qint64(0);
    QTest::newRow("nothing printed") << "" << qint64(0);
    QTest::newRow("Debian's product version") << "12" << qint64(120000);
    QTest::newRow("a component that is no number") << "13.x.2" << qint64(130002);
    QTest::newRow("trailing letters on a component") << "13.4beta" << qint64(130400);
    // Bigger than any integer: answers 0 rather than a wrapped-around value.
    QTest::newRow("absurdly long") << "99999999999999999999.1" << qint64(0);
}

void TestSystemVersion::parse()
{
    QFETCH(QString, text);
    QFETCH(qint64, expected);
    QCOMPARE(SystemVersion::Parse(text), expected);
}

QTEST_APPLESS_MAIN(TestSystemVersion)
#include "tst_systemversion.moc"

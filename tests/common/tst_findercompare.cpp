// SPDX-License-Identifier: Apache-2.0
#include "common/FinderCompare.h"

#include <QLocale>
#include <QtTest>

class tst_FinderCompare : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // cleanup runs after every row, so the default locale that order sets does not leak into the
    // next row or test.
    void cleanup() { QLocale::setDefault(QLocale::system()); }
    void order_data();
    void order();
};

void tst_FinderCompare::order_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<qint64>("expected");

    // The C locale is where QCollator would fall back to plain code-point order.
    for (const char *locale : {"C", "en_US", "ja_JP"}) {
        // row names each row "locale: case" and fills the locale column, so the same eight cases
        // run under C, en_US and ja_JP, 24 rows in all. The lambda returns the QTestData so that
        // the remaining columns can be streamed onto it.
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(locale),
                                                                        QLatin1String(name))))
                << QString::fromLatin1(locale);
        };
        // Runs of digits compare by numeric value. Font 2 therefore comes before Font 10, and "10"
        // comes after "9", although "1" is less than "9" character by character.
        row("numbers by value") << QStringLiteral("Font 2") << QStringLiteral("Font 10") << qint64(-1);
        row("numbers by value, reversed") << QStringLiteral("Font 10") << QStringLiteral("Font 2") << qint64(1);
        row("ID column texts") << QStringLiteral("10") << QStringLiteral("9") << qint64(1);
        // Case alone makes no difference. An empty string sorts first, and a prefix sorts before
        // the longer text that starts with it.
        row("case ignored") << QStringLiteral("regular") << QStringLiteral("Regular") << qint64(0);
        row("equal") << QStringLiteral("1033") << QStringLiteral("1033") << qint64(0);
        row("letters") << QStringLiteral("Bold") << QStringLiteral("italic") << qint64(-1);
        row("empty first") << QString() << QStringLiteral("a") << qint64(-1);
        row("escaped value") << QStringLiteral("\\30d5") << QStringLiteral("\\30d5\\30a9") << qint64(-1);
    }
}

void tst_FinderCompare::order()
{
    QFETCH(QString, locale);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(qint64, expected);

    // "C" is mapped to QLocale::c() explicitly, while other names build a QLocale from the string.
    // setDefault changes the default for the whole process, which is why cleanup has to restore
    // it.
    QLocale::setDefault(locale == QLatin1String("C") ? QLocale::c() : QLocale(locale));
    // The comparison is made against a qint64, so FinderCompare must return exactly -1, 0 or 1,
    // not just any value of the right sign.
    QCOMPARE(FinderCompare(a, b), expected);
}

QTEST_APPLESS_MAIN(tst_FinderCompare)
#include "tst_findercompare.moc"

#include "viewer/ListPaintRules.h"

#include <QtTest>

using namespace ListPaintRules;

class tst_ListPaintRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cell_data();
    void cell();
    void header_data();
    void header();
    void separatorOnlyBetweenColumns_data();
    void separatorOnlyBetweenColumns();
    void darkColor_data();
    void darkColor();
};

void tst_ListPaintRules::cell_data()
{
    QTest::addColumn<qint64>("row");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("painted");
    QTest::addColumn<quint32>("color");

    QTest::newRow("light even") << qint64(0) << false << false << true << 0xFFFFFFFFu;
    QTest::newRow("light odd") << qint64(1) << false << false << true << 0xFFF1F2F2u;
    QTest::newRow("light even far down") << qint64(2998) << false << false << true << 0xFFFFFFFFu;
    QTest::newRow("dark even") << qint64(0) << false << true << true << 0xFF1F1F1Fu;
    QTest::newRow("dark odd") << qint64(3) << false << true << true << 0xFF171717u;
    QTest::newRow("selected even") << qint64(0) << true << false << false << 0u;
    QTest::newRow("selected odd dark") << qint64(1) << true << true << false << 0u;
}

void tst_ListPaintRules::cell()
{
    QFETCH(qint64, row);
    QFETCH(bool, selected);
    QFETCH(bool, dark);
    QFETCH(bool, painted);
    QFETCH(quint32, color);

    const CellBackground cell = Cell(row, selected, dark, QSizeF(80, 19));
    QCOMPARE(cell.painted, painted);
    if (!painted)
        return;
    QCOMPARE(cell.color, color);
    // One point shorter than the cell, so the grid line below stays visible.
    QCOMPARE(cell.fill, QRectF(0, 0, 80, 18));
}

void tst_ListPaintRules::header_data()
{
    QTest::addColumn<qint64>("version");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("border");
    QTest::addColumn<quint32>("background");
    QTest::addColumn<QRectF>("fill");
    QTest::addColumn<quint32>("bottomLine");
    QTest::addColumn<quint32>("separator");
    QTest::addColumn<QLineF>("separatorLine");

    // A heading of 80 × 24 points, the first of five columns.
    QTest::newRow("new light border") << qint64(110000) << false << true << 0xFFFFFFFFu
        << QRectF(0, 1, 80, 24) << 0xFFD5D5D5u << 0x66C0C0C0u << QLineF(78, 5, 78, 19);
    QTest::newRow("new light no border") << qint64(130400) << false << false << 0xFFFFFFFFu
        << QRectF(0, 0, 80, 24) << 0xFFDFDFDFu << 0x66C0C0C0u << QLineF(79, 5, 79, 19);
    QTest::newRow("new dark border") << qint64(110000) << true << true << 0xFF171717u
        << QRectF(0, 1, 80, 24) << 0xFF383838u << 0xFF303030u << QLineF(78, 5, 78, 19);
    QTest::newRow("new dark no border") << qint64(110000) << true << false << 0xFF171717u
        << QRectF(0, 0, 80, 24) << 0xFF383838u << 0xFF303030u << QLineF(79, 5, 79, 19);
    QTest::newRow("old light border") << qint64(109999) << false << true << 0xFFFFFFFFu
        << QRectF(0, 1, 80, 24) << 0xFFE6E6E6u << 0xFFD5D5D5u << QLineF(78, 4, 78, 20);
    QTest::newRow("old light no border") << qint64(101500) << false << false << 0xFFFFFFFFu
        << QRectF(0, 0, 80, 24) << 0xFFE6E6E6u << 0xFFD5D5D5u << QLineF(79, 4, 79, 20);
    QTest::newRow("old dark border") << qint64(109999) << true << true << 0xFF222222u
        << QRectF(0, 1, 80, 24) << 0xFF464646u << 0xFF363636u << QLineF(78, 4, 78, 20);
    QTest::newRow("version unknown") << qint64(0) << true << false << 0xFF222222u
        << QRectF(0, 0, 80, 24) << 0xFF464646u << 0xFF363636u << QLineF(79, 4, 79, 20);
}

void tst_ListPaintRules::header()
{
    QFETCH(qint64, version);
    QFETCH(bool, dark);
    QFETCH(bool, border);
    QFETCH(quint32, background);
    QFETCH(QRectF, fill);
    QFETCH(quint32, bottomLine);
    QFETCH(quint32, separator);
    QFETCH(QLineF, separatorLine);

    const HeaderBackground header = Header(0, 5, dark, border, version, QSizeF(80, 24));
    QCOMPARE(header.background, background);
    QCOMPARE(header.fill, fill);
    QCOMPARE(header.bottomLineColor, bottomLine);
    QCOMPARE(header.bottomLine, QLineF(0, 23, 80, 23));
    QVERIFY(header.hasSeparator);
    QCOMPARE(header.separatorColor, separator);
    QCOMPARE(header.separator, separatorLine);
}

void tst_ListPaintRules::separatorOnlyBetweenColumns_data()
{
    QTest::addColumn<qint64>("column");
    QTest::addColumn<qint64>("columnCount");
    QTest::addColumn<bool>("hasSeparator");

    QTest::newRow("first of five") << qint64(0) << qint64(5) << true;
    QTest::newRow("fourth of five") << qint64(3) << qint64(5) << true;
    QTest::newRow("last of five") << qint64(4) << qint64(5) << false;
    QTest::newRow("only column") << qint64(0) << qint64(1) << false;
}

void tst_ListPaintRules::separatorOnlyBetweenColumns()
{
    QFETCH(qint64, column);
    QFETCH(qint64, columnCount);
    QFETCH(bool, hasSeparator);

    for (const qint64 version : {qint64(109999), qint64(110000)}) {
        const HeaderBackground header = Header(column, columnCount, false, true, version,
                                               QSizeF(300, 24));
        QCOMPARE(header.hasSeparator, hasSeparator);
        // The last heading still gets its background and bottom line.
        QCOMPARE(header.background, 0xFFFFFFFFu);
        QCOMPARE(header.bottomLine, QLineF(0, 23, 300, 23));
    }
}

void tst_ListPaintRules::darkColor_data()
{
    QTest::addColumn<quint32>("rgb");
    QTest::addColumn<bool>("dark");

    QTest::newRow("Adwaita light window") << 0xF6F5F4u << false;
    QTest::newRow("Adwaita dark window") << 0x353535u << true;
    QTest::newRow("Fusion light window") << 0xEFEFEFu << false;
    QTest::newRow("black") << 0x000000u << true;
    QTest::newRow("pure blue is dark") << 0x0000FFu << true;
    QTest::newRow("opacity byte ignored") << 0xFFFFFFFFu << false;
}

void tst_ListPaintRules::darkColor()
{
    QFETCH(quint32, rgb);
    QFETCH(bool, dark);
    QCOMPARE(IsDarkColor(rgb), dark);
}

QTEST_APPLESS_MAIN(tst_ListPaintRules)
#include "tst_listpaintrules.moc"

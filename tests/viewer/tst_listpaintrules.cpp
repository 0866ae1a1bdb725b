// SPDX-License-Identifier: Apache-2.0
#include "viewer/ListPaintRules.h"

#include <QtTest>

using namespace ListPaintRules;

namespace {

// A colour as the design gives it: RGB in hexadecimal and a transparency byte
// (0 opaque, 255 fully transparent), so the expectations do not share the
// rules' own way of writing colours.
struct Colour
{
    // Six uppercase hex digits, as Painted writes them, so that a Design string compares equal as
    // plain text.
    QString rgb;
    // Runs 0..255 and is the inverse of alpha: 0 is opaque.
    int transparency = 0;
    bool operator==(const Colour &other) const
    {
        return rgb == other.rgb && transparency == other.transparency;
    }
};

// Without a transparency the design colour is opaque, which matches a rule colour with alpha 0xFF.
Colour Design(const char *rgb, int transparency = 0)
{
    return Colour{QString::fromLatin1(rgb), transparency};
}

// A colour the rules answer, read back into the design's terms.
Colour Painted(quint32 argb)
{
    // The low 24 bits become uppercase hex, left-padded to six digits, and the top byte is turned
    // into transparency. For example 0x66C0C0C0 gives "C0C0C0" with transparency 255 - 0x66 =
    // 0x99, and 0xFF000000 gives "000000" with transparency 0.
    return Colour{QString::number(argb & 0xFFFFFFu, 16).toUpper().rightJustified(6, QLatin1Char('0')),
                  255 - int(argb >> 24)};
}

} // namespace

// QTest::addColumn and QFETCH need Colour to be a registered metatype.
Q_DECLARE_METATYPE(Colour)

namespace QTest {
// Lets a failing QCOMPARE print both colours in design terms. QTest takes the qstrdup'd string and
// frees it.
template <>
char *toString(const Colour &colour)
{
    return qstrdup(QStringLiteral("%1 (transparency %2)").arg(colour.rgb).arg(colour.transparency).toUtf8());
}
} // namespace QTest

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

// The stripe follows the parity of the row. For row 2998 (even) the colour is the same white as
// row 0, so a large index does not change the rule.
void tst_ListPaintRules::cell_data()
{
    QTest::addColumn<qint64>("row");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("painted");
    QTest::addColumn<Colour>("color");

    QTest::newRow("light even") << qint64(0) << false << false << true << Design("FFFFFF");
    QTest::newRow("light odd") << qint64(1) << false << false << true << Design("F1F2F2");
    QTest::newRow("light even far down") << qint64(2998) << false << false << true << Design("FFFFFF");
    QTest::newRow("dark even") << qint64(0) << false << true << true << Design("1F1F1F");
    QTest::newRow("dark odd") << qint64(3) << false << true << true << Design("171717");
    // Selected cells are left to the view, so the rule paints nothing. The empty Colour here is
    // never compared, because cell() returns before the colour check.
    QTest::newRow("selected even") << qint64(0) << true << false << false << Colour();
    QTest::newRow("selected odd dark") << qint64(1) << true << true << false << Colour();
}

void tst_ListPaintRules::cell()
{
    QFETCH(qint64, row);
    QFETCH(bool, selected);
    QFETCH(bool, dark);
    QFETCH(bool, painted);
    QFETCH(Colour, color);

    // The cell is 80 x 19, so the fill checked below is 80 x 18.
    const CellBackground cell = Cell(row, selected, dark, QSizeF(80, 19));
    QCOMPARE(cell.painted, painted);
    // An unpainted cell has no colour or fill worth checking.
    if (!painted)
        return;
    QCOMPARE(Painted(cell.color), color);
    // One point shorter than the cell, so the grid line below stays visible.
    QCOMPARE(cell.fill, QRectF(0, 0, 80, 18));
}

// Version 110000 is the boundary: 109999 and below, including 0, get the older heading colours and
// a separator from y 4 to 20. From 110000 up the separator runs from y 5 to 19. A border moves the
// fill down one point (y 1) and the separator one point left (x 78 instead of 79).
void tst_ListPaintRules::header_data()
{
    QTest::addColumn<qint64>("version");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("border");
    QTest::addColumn<Colour>("background");
    QTest::addColumn<QRectF>("fill");
    QTest::addColumn<Colour>("bottomLine");
    QTest::addColumn<Colour>("separator");
    QTest::addColumn<QLineF>("separatorLine");

    // A heading of 80 × 24 points, the first of five columns.
    QTest::newRow("new light border") << qint64(110000) << false << true << Design("FFFFFF")
        << QRectF(0, 1, 80, 24) << Design("D5D5D5") << Design("C0C0C0", 0x99) << QLineF(78, 5, 78, 19);
    // 130400 shows that any version above the boundary keeps the new style. Without a border, the
    // light new bottom line is DFDFDF instead of the D5D5D5 drawn with a border.
    QTest::newRow("new light no border") << qint64(130400) << false << false << Design("FFFFFF")
        << QRectF(0, 0, 80, 24) << Design("DFDFDF") << Design("C0C0C0", 0x99) << QLineF(79, 5, 79, 19);
    // In the new dark style the border changes only the fill and the separator's x, not any
    // colour.
    QTest::newRow("new dark border") << qint64(110000) << true << true << Design("171717")
        << QRectF(0, 1, 80, 24) << Design("383838") << Design("303030") << QLineF(78, 5, 78, 19);
    QTest::newRow("new dark no border") << qint64(110000) << true << false << Design("171717")
        << QRectF(0, 0, 80, 24) << Design("383838") << Design("303030") << QLineF(79, 5, 79, 19);
    // 109999 is the last version before the boundary, so it takes the older light colours.
    QTest::newRow("old light border") << qint64(109999) << false << true << Design("FFFFFF")
        << QRectF(0, 1, 80, 24) << Design("E6E6E6") << Design("D5D5D5") << QLineF(78, 4, 78, 20);
    QTest::newRow("old light no border") << qint64(101500) << false << false << Design("FFFFFF")
        << QRectF(0, 0, 80, 24) << Design("E6E6E6") << Design("D5D5D5") << QLineF(79, 4, 79, 20);
    // Older dark headings use 222222 for the background, not the 171717 of the new style.
    QTest::newRow("old dark border") << qint64(109999) << true << true << Design("222222")
        << QRectF(0, 1, 80, 24) << Design("464646") << Design("363636") << QLineF(78, 4, 78, 20);
    // An unknown version (0) falls to the older rules, here in dark.
    QTest::newRow("version unknown") << qint64(0) << true << false << Design("222222")
        << QRectF(0, 0, 80, 24) << Design("464646") << Design("363636") << QLineF(79, 4, 79, 20);
}

void tst_ListPaintRules::header()
{
    QFETCH(qint64, version);
    QFETCH(bool, dark);
    QFETCH(bool, border);
    QFETCH(Colour, background);
    QFETCH(QRectF, fill);
    QFETCH(Colour, bottomLine);
    QFETCH(Colour, separator);
    QFETCH(QLineF, separatorLine);

    // Arguments: heading 0 of 5 columns, the dark and border flags, the system version, and an 80
    // x 24 heading.
    const HeaderBackground header = Header(0, 5, dark, border, version, QSizeF(80, 24));
    QCOMPARE(Painted(header.background), background);
    QCOMPARE(header.fill, fill);
    QCOMPARE(Painted(header.bottomLineColor), bottomLine);
    // The bottom line always sits on the last point row (24 - 1 = 23) across the whole width,
    // whatever the version or border.
    QCOMPARE(header.bottomLine, QLineF(0, 23, 80, 23));
    QVERIFY(header.hasSeparator);
    QCOMPARE(Painted(header.separatorColor), separator);
    QCOMPARE(header.separator, separatorLine);
}

// A separator is drawn only on headings that have another column to their right.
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

    // Checked on both sides of the version boundary, since the two styles place the separator
    // differently.
    for (const qint64 version : {qint64(109999), qint64(110000)}) {
        const HeaderBackground header = Header(column, columnCount, false, true, version,
                                               QSizeF(300, 24));
        QCOMPARE(header.hasSeparator, hasSeparator);
        // The last heading still gets its background and bottom line.
        QCOMPARE(Painted(header.background), Design("FFFFFF"));
        QCOMPARE(header.bottomLine, QLineF(0, 23, 300, 23));
    }
}

// Window colours taken from real palettes, plus extremes. The rule has to class each as dark or
// light from its RGB alone.
void tst_ListPaintRules::darkColor_data()
{
    QTest::addColumn<quint32>("rgb");
    QTest::addColumn<bool>("dark");

    QTest::newRow("Adwaita light window") << 0xF6F5F4u << false;
    QTest::newRow("Adwaita dark window") << 0x353535u << true;
    QTest::newRow("Fusion light window") << 0xEFEFEFu << false;
    QTest::newRow("black") << 0x000000u << true;
    QTest::newRow("pure blue is dark") << 0x0000FFu << true;
    // A set top byte must not change the verdict: this is read as white, so light.
    QTest::newRow("opacity byte ignored") << 0xFFFFFFFFu << false;
}

void tst_ListPaintRules::darkColor()
{
    QFETCH(quint32, rgb);
    QFETCH(bool, dark);
    // The value is passed as a plain quint32 RGB, with no QColor in between.
    QCOMPARE(IsDarkColor(rgb), dark);
}

QTEST_APPLESS_MAIN(tst_ListPaintRules)
#include "tst_listpaintrules.moc"

// SPDX-License-Identifier: Apache-2.0
// The family rules over fonts described by their few family names: each
// rule caught with a near miss beside it, and the sound families of four
// styles, which must pass every rule.

#include "names/FamilyChecker.h"

#include <QTest>

namespace {

// A font of file F (index 0) as "family/ID 1/ID 2/bold+italic/version".
FamilyMember Member(const QString &file, const QString &family, const QString &style, bool bold, bool italic,
                    qint64 version = 1000, const QString &linkFamily = QString())
{
    // Fills each field the family rules read from the few given ones. Full and PostScript names
    // are derived: "Noto Sans" with "Bold Italic" gives "Noto Sans Bold Italic" and
    // "NotoSans-BoldItalic". linkFamily falls back to family, so fonts share one ID 1 group unless
    // given their own.
    FamilyMember m;
    m.file = file;
    m.family = family;
    m.linkFamily = linkFamily.isEmpty() ? family : linkFamily;
    m.style = style;
    m.fullName = family + QLatin1Char(' ') + style;
    m.psName = QString(family).remove(QLatin1Char(' ')) + QLatin1Char('-') + QString(style).remove(QLatin1Char(' '));
    m.version = version;
    m.styleKnown = true;
    m.bold = bold;
    m.italic = italic;
    return m;
}

// One font for each pair of the bold and italic bits, with files named after the family without
// spaces, such as NotoSans-BoldItalic.ttf.
QList<FamilyMember> FourStyles(const QString &family)
{
    const QString stem = QString(family).remove(QLatin1Char(' '));
    return {Member(stem + "-Regular.ttf", family, "Regular", false, false),
            Member(stem + "-Italic.ttf", family, "Italic", false, true),
            Member(stem + "-Bold.ttf", family, "Bold", true, false),
            Member(stem + "-BoldItalic.ttf", family, "Bold Italic", true, true)};
}

} // namespace

// Registered so that a data column can hold lists of members.
Q_DECLARE_METATYPE(FamilyMember)

class TestFamilyChecker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rules_data()
    {
        QTest::addColumn<QList<FamilyMember>>("members");
        // Each problem as "rule: file, file", in report order.
        QTest::addColumn<QStringList>("problems");

        const QList<FamilyMember> sans = FourStyles("Noto Sans");
        QTest::newRow("four styles") << sans << QStringList();
        QTest::newRow("two families of four") << sans + FourStyles("Noto Serif") << QStringList();

        QList<FamilyMember> fifth = sans;
        fifth << Member("NotoSans-Black.ttf", "Noto Sans", "Black", true, false);
        // Black is bold and not italic, like Bold, under the same ID 1. Linking is broken once for
        // the group as a whole, and again for the two fonts that share a style.
        QTest::newRow("a fifth bold font")
            << fifth
            << QStringList{"family-style-linking: NotoSans-Regular.ttf, NotoSans-Italic.ttf, NotoSans-Bold.ttf, "
                           "NotoSans-BoldItalic.ttf, NotoSans-Black.ttf",
                           "family-style-linking: NotoSans-Bold.ttf, NotoSans-Black.ttf"};
        // Black under its own link family stands alone in its group. Its full and PostScript names
        // are set apart too, since Member would have repeated the Regular's.
        QList<FamilyMember> typographic = sans;
        typographic << Member("NotoSans-Black.ttf", "Noto Sans", "Regular", false, false, 1000, "Noto Sans Black");
        typographic.last().fullName = QStringLiteral("Noto Sans Black");
        typographic.last().psName = QStringLiteral("NotoSans-Black");
        QTest::newRow("near miss: a fifth weight under its own ID 1") << typographic << QStringList();

        QList<FamilyMember> psTwice = sans;
        // Bold Italic takes Bold's PostScript name; the pair is reported in member order.
        psTwice[3].psName = psTwice.at(2).psName;
        QTest::newRow("repeated PostScript name")
            << psTwice << QStringList{"family-duplicate-ps-name: NotoSans-Bold.ttf, NotoSans-BoldItalic.ttf"};
        QList<FamilyMember> fullTwice = sans;
        fullTwice[1].fullName = fullTwice.at(0).fullName;
        QTest::newRow("repeated full name")
            << fullTwice << QStringList{"family-duplicate-full-name: NotoSans-Regular.ttf, NotoSans-Italic.ttf"};
        QList<FamilyMember> psEmpty = sans;
        psEmpty[0].psName.clear();
        psEmpty[1].psName.clear();
        // Empty PostScript names are not compared as duplicates.
        QTest::newRow("near miss: two fonts without a PostScript name") << psEmpty << QStringList();

        QList<FamilyMember> spelled = sans;
        spelled[2].family = spelled[2].linkFamily = "NotoSans";
        spelled[3].family = spelled[3].linkFamily = "noto sans";
        // The row shows the three spellings grouped as one family, reported once over all four
        // files.
        QTest::newRow("spelled three ways")
            << spelled
            << QStringList{"family-name-consistent: NotoSans-Regular.ttf, NotoSans-Italic.ttf, NotoSans-Bold.ttf, "
                           "NotoSans-BoldItalic.ttf"};
        QList<FamilyMember> otherFamily = sans;
        otherFamily << Member("NotoSansMono-Regular.ttf", "Noto Sans Mono", "Regular", false, false);
        // Sharing the first words is not enough: Noto Sans Mono is a family of its own, and a
        // single font at that.
        QTest::newRow("near miss: a family whose name begins alike") << otherFamily << QStringList();

        QList<FamilyMember> versions = sans;
        versions[0].version = 1100;
        // One differing version names every font of the family.
        QTest::newRow("versions differ")
            << versions
            << QStringList{"family-version-mismatch: NotoSans-Regular.ttf, NotoSans-Italic.ttf, NotoSans-Bold.ttf, "
                           "NotoSans-BoldItalic.ttf"};
        QList<FamilyMember> unknown = sans;
        unknown[0].version = -1;
        // A version of -1 is left out of the comparison.
        QTest::newRow("near miss: one version unknown") << unknown << QStringList();

        // A collection's fonts are told apart by index in one file.
        QList<FamilyMember> collection = {Member("Namesakes.ttc", "Quorvane", "Regular", false, false),
                                          Member("Namesakes.ttc", "Quorvane", "Regular", false, false)};
        // Both fonts sit in one .ttc, and index 3 tells the second apart. Its new PostScript name
        // leaves the full name and the Regular style as what collide.
        collection[1].index = 3;
        collection[1].psName = "Quorvane-Other";
        QTest::newRow("collection: two fonts of one name")
            << collection
            << QStringList{"family-duplicate-full-name: Namesakes.ttc#0, Namesakes.ttc#3",
                           "family-style-linking: Namesakes.ttc#0, Namesakes.ttc#3"};
        // A single font raises no family rule.
        QTest::newRow("a font alone is no family") << QList<FamilyMember>{sans.first()} << QStringList();
    }
    void rules()
    {
        QFETCH(QList<FamilyMember>, members);
        QFETCH(QStringList, problems);
        QStringList found;
        // Problems are compared in report order here, not sorted.
        for (const FamilyProblem &problem : FamilyChecker::Check(members)) {
            QVERIFY(!problem.problem.message.isEmpty());
            QVERIFY(!problem.family.isEmpty());
            QStringList fonts;
            for (const FamilyProblem::Font &font : problem.fonts) {
                // Fonts of a .ttc are shown as file#index, so two fonts of one collection can be
                // told apart.
                fonts << (font.file.endsWith(QLatin1String(".ttc"))
                              ? font.file + QLatin1Char('#') + QString::number(font.index)
                              : font.file);
                // Each font named in a problem must also be among the family's fonts.
                QVERIFY(problem.familyFonts.contains(font));
            }
            found << problem.problem.rule + QStringLiteral(": ") + fonts.join(QStringLiteral(", "));
        }
        QCOMPARE(found, problems);
    }
};

QTEST_GUILESS_MAIN(TestFamilyChecker)
#include "tst_familychecker.moc"

// SPDX-License-Identifier: Apache-2.0
#include "extraction/CodePoint.h"
#include "extraction/DecodeUnicode.h"

#include <QTest>

// Tests DecodeUnicode on escaped name text and CodePoint::Decode on bare hexadecimal digits.
class TestDecodeUnicode : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decode_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("expected");

        // An escape is a backslash followed by exactly four lowercase hex digits, taken as one
        // UTF-16 unit. Characters after those four are kept, so \00e9abcd gives éabcd.
        QTest::newRow("one escape") << "Caf\\00e9" << "Café";
        QTest::newRow("adjacent escapes") << "\\0041\\0042" << "AB";
        QTest::newRow("text between escapes") << "\\00e9t\\00e9" << "été";
        QTest::newRow("only four digits read") << "\\00e9abcd" << "éabcd";
        QTest::newRow("CJK") << "\\65e5\\672c" << "日本";
        QTest::newRow("no backslash") << "abc" << "abc";
        QTest::newRow("empty") << "" << "";
        // A backslash that starts no escape belongs to the name.
        QTest::newRow("lone backslash kept") << "a\\b" << "a\\b";
        QTest::newRow("two backslashes kept") << "a\\\\b" << "a\\\\b";
        // Uppercase digits, a letter between the backslash and the digits, or fewer than four
        // digits leave the text exactly as written.
        QTest::newRow("uppercase digits are no escape") << "\\00E9" << "\\00E9";
        QTest::newRow("letter before digits") << "x\\u00e9" << "x\\u00e9";
        QTest::newRow("digits not at start") << "x\\z00e9" << "x\\z00e9";
        QTest::newRow("too few digits at the end") << "ab\\00e" << "ab\\00e";
        QTest::newRow("trailing backslash") << "ab\\" << "ab\\";
        // In \\005c the first backslash starts no escape, because a backslash follows it, so it is
        // kept. \005c then decodes to a second backslash.
        QTest::newRow("backslash before an escape") << "\\\\005c" << "\\\\";
        QTest::newRow("escaped backslash") << "C:\\005cfonts" << "C:\\fonts";
        // Astral characters arrive as UTF-16 surrogate pairs.
        QTest::newRow("surrogate pair") << "\\d83d\\de00" << QString::fromUtf8("😀");
        QTest::newRow("pair inside text") << "a\\d83d\\de00b" << QString::fromUtf8("a😀b");
        // An unpaired surrogate becomes U+FFFD. A pair forms only from a high surrogate directly
        // followed by a low one. A space between them replaces both. With two highs in a row, the
        // first is replaced and the second pairs. A low followed by a high gives two replacements.
        QTest::newRow("lone high surrogate") << "\\d83dx" << QString::fromUtf8("\uFFFDx");
        QTest::newRow("lone low surrogate") << "\\de00" << QString::fromUtf8("\uFFFD");
        QTest::newRow("high then text then low") << "\\d83d \\de00" << QString::fromUtf8("\uFFFD \uFFFD");
        QTest::newRow("two highs then low") << "\\d83d\\d83d\\de00" << QString::fromUtf8("\uFFFD😀");
        QTest::newRow("low then high are no pair") << "\\de00\\d83d" << QString::fromUtf8("\uFFFD\uFFFD");
    }
    void decode()
    {
        QFETCH(QString, raw);
        QFETCH(QString, expected);
        QCOMPARE(DecodeUnicode(raw), expected);
    }

    void codePoint_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("expected");

        // Four or five hex digits are accepted in either case. Six digits, a non-hex digit or
        // empty input give an empty string, and a surrogate value gives U+FFFD.
        QTest::newRow("four digits") << "00e9" << "é";
        QTest::newRow("five digits") << "1f600" << QString::fromUtf8("😀");
        QTest::newRow("six digits") << "000041" << "";
        QTest::newRow("uppercase") << "00C9" << "É";
        QTest::newRow("surrogate") << "d800" << QString::fromUtf8("\uFFFD");
        QTest::newRow("not hexadecimal") << "00g9" << "";
        QTest::newRow("empty") << "" << "";
    }
    void codePoint()
    {
        QFETCH(QString, hex);
        QFETCH(QString, expected);
        QCOMPARE(CodePoint::Decode(hex), expected);
    }

    void codePointZeroIsOneCharacter()
    {
        // 0000 must give a one-character string holding NUL, because the empty string is what the
        // failing inputs return.
        QCOMPARE(CodePoint::Decode(u"0000"), QString(QChar(0)));
    }
};

QTEST_APPLESS_MAIN(TestDecodeUnicode)
#include "tst_decodeunicode.moc"

// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// One name record as numbers and text: the platform, encoding and language
// IDs are read as the hexadecimal numbers spot writes ("409", "a", "fffe"),
// the name ID as the decimal number it writes. The texts stay exactly as spot
// wrote them, since those are what the list shows and copies.
class NameRecord
{
public:
    // An ID whose text is no number of its kind.
    static constexpr int kNoID = -1;

    NameRecord() = default;

    // A name record line: five fields joined by tabs. Any other number of
    // fields gives a record that is not valid.
    static NameRecord FromLine(const QString &line);

    // Hexadecimal or decimal digits of any width (leading zeros included),
    // surrounding spaces ignored; kNoID for anything else or past int.
    static int HexID(QStringView text);
    static int DecimalID(QStringView text);

    bool isValid() const { return mFields.size() == 5; }

    int platformID() const { return mPlatformID; }
    int encodingID() const { return mEncodingID; }
    int languageID() const { return mLanguageID; }
    int nameID() const { return mNameID; }
    // The name value as spot wrote it, escapes and all.
    QString value() const { return isValid() ? mFields.at(4) : QString(); }
    // The five fields as written: platform, encoding, language, name ID, value.
    const QStringList &fields() const { return mFields; }

    // The one decoding rule. The Unicode (0) and Windows (3) platforms hold
    // UTF-16, which spot writes with escaped code points; the value shown
    // with decoding on has them turned into characters. Every other platform
    // holds bytes of its own encodings, shown as spot wrote them.
    static bool DecodesEscapes(int platformID) { return platformID == 0 || platformID == 3; }
    static QString ShownValue(int platformID, const QString &raw, bool decode);
    QString shownValue(bool decode) const { return ShownValue(mPlatformID, value(), decode); }

private:
    QStringList mFields;
    int mPlatformID = kNoID;
    int mEncodingID = kNoID;
    int mLanguageID = kNoID;
    int mNameID = kNoID;
};

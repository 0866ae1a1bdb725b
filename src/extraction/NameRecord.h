// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

// One name record as a value: its four IDs as numbers, its value exactly as
// spot wrote it (escapes kept), the record's length in bytes as the font
// gives it, and its place in the font's table. The value is kept as the
// dump's bytes: a value shared by many records is held once, and the text a
// list shows is made only when it is shown.
class NameRecord
{
public:
    // An ID, length or position that is not known.
    static constexpr int kNoID = -1;
    // The four IDs, in the order spot writes them and the list shows them.
    enum Field { kPlatform = 0, kEncoding = 1, kLanguage = 2, kNameID = 3, kValue = 4 };

    NameRecord() = default;
    NameRecord(int platformID, int encodingID, int languageID, int nameID, QByteArray written,
               int byteLength = kNoID, int position = kNoID);

    // Hexadecimal or decimal digits of any width (leading zeros included),
    // surrounding spaces ignored; kNoID for anything else or past int.
    static int HexID(QStringView text);
    static int DecimalID(QStringView text);
    static int HexID(QByteArrayView text);
    static int DecimalID(QByteArrayView text);

    bool isValid() const
    {
        return mPlatformID >= 0 && mEncodingID >= 0 && mLanguageID >= 0 && mNameID >= 0;
    }

    int platformID() const { return mPlatformID; }
    int encodingID() const { return mEncodingID; }
    int languageID() const { return mLanguageID; }
    int nameID() const { return mNameID; }
    // The ID of one of the four fields; kNoID for the value or beyond.
    int id(int field) const;
    // The record's length in bytes, as the font's table gives it.
    int byteLength() const { return mByteLength; }
    // 0-based place of the record in its font's name table.
    int position() const { return mPosition; }
    void setPosition(int position) { mPosition = position; }

    // The value as spot wrote it, escapes and all: its bytes, and as text.
    const QByteArray &written() const { return mWritten; }
    QString value() const { return QString::fromUtf8(mWritten); }

    // An ID as spot writes it: platform, encoding and language in
    // hexadecimal ("409"), the name ID in decimal. Empty for kNoID.
    static QString IDText(int field, int id);
    QString idText(int field) const { return IDText(field, id(field)); }

    // For the output formats that are lines of text (the clipboard, the
    // command line's text): the four IDs as spot writes them and the value
    // as given, and the five joined by tabs.
    QStringList fields(const QString &value) const;
    QStringList fields() const { return fields(value()); }
    QString line() const { return fields().join(QLatin1Char('\t')); }

    // The one decoding rule. The Unicode (0) and Windows (3) platforms hold
    // UTF-16, which spot writes with escaped code points; the value shown
    // with decoding on has them turned into characters. Every other platform
    // holds bytes of its own encodings, shown as spot wrote them.
    static bool DecodesEscapes(int platformID) { return platformID == 0 || platformID == 3; }
    static QString ShownValue(int platformID, const QString &raw, bool decode);
    QString shownValue(bool decode) const { return ShownValue(mPlatformID, value(), decode); }

    friend bool operator==(const NameRecord &a, const NameRecord &b)
    {
        return a.mPlatformID == b.mPlatformID && a.mEncodingID == b.mEncodingID && a.mLanguageID == b.mLanguageID
            && a.mNameID == b.mNameID && a.mByteLength == b.mByteLength && a.mPosition == b.mPosition
            && a.mWritten == b.mWritten;
    }
    friend bool operator!=(const NameRecord &a, const NameRecord &b) { return !(a == b); }

private:
    QByteArray mWritten;
    int mPlatformID = kNoID;
    int mEncodingID = kNoID;
    int mLanguageID = kNoID;
    int mNameID = kNoID;
    int mByteLength = kNoID;
    int mPosition = kNoID;
};

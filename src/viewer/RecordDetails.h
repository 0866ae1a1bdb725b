// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QDialog>
#include <QStringList>

class NameRecord;
class QLineEdit;
class QPlainTextEdit;

// One name record in full: its four IDs with what they mean, and its whole
// value in read-only fields the user can select and copy from, decoded and
// then raw as spot wrote it, with line breaks and tabs made visible. It is
// how a keyboard user reads a long value. Escape closes it.
//
// Each field is the buddy of its heading, so a screen reader names it by the
// heading and reads the value as its text.
class RecordDetails : public QDialog
{
    Q_OBJECT
public:
    explicit RecordDetails(QWidget *parent = nullptr);

    // Fills the window with a record of the named font, without moving the
    // focus: its IDs, its value decoded and as spot wrote it.
    void SetRecord(const NameRecord &record, const QString &fontName);
    // The same, then brings the window to the front with the value focused.
    void ShowRecord(const NameRecord &record, const QString &fontName);

    QLineEdit *IDText(int column) const { return mIDs.value(column); }
    QPlainTextEdit *DecodedValue() const { return mDecoded; }
    QPlainTextEdit *RawValue() const { return mRaw; }

    // "409 — English (United States), en-US": an ID and its meaning.
    static QString IDLine(int column, const NameRecord &record);
    // "Name ID 4 — Edge Case Regular": the record and its font, as the
    // window's title.
    static QString Title(const QString &nameID, const QString &fontName);

private:
    QList<QLineEdit *> mIDs;
    QPlainTextEdit *mDecoded;
    QPlainTextEdit *mRaw;
};

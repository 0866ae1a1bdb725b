// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QDialog>
#include <QStringList>

class NameRecord;
class QLabel;
class QPlainTextEdit;

// One name record in full: its four IDs with what they mean, and its whole
// value in read-only fields the user can select and copy from, decoded and
// then raw as spot wrote it, with line breaks and tabs made visible. It is
// how a keyboard user reads a long value. Escape closes it.
class RecordDetails : public QDialog
{
    Q_OBJECT
public:
    explicit RecordDetails(QWidget *parent = nullptr);

    // The record in full: its IDs, its value decoded and as spot wrote it.
    void ShowRecord(const NameRecord &record);

    QLabel *IDText(int column) const { return mIDs.value(column); }
    QPlainTextEdit *DecodedValue() const { return mDecoded; }
    QPlainTextEdit *RawValue() const { return mRaw; }

    // "409 — English (United States), en-US": an ID and its meaning.
    static QString IDLine(int column, const NameRecord &record);

private:
    QList<QLabel *> mIDs;
    QPlainTextEdit *mDecoded;
    QPlainTextEdit *mRaw;
};

// SPDX-License-Identifier: Apache-2.0
#include "viewer/RecordDetails.h"

#include "common/Localized.h"
#include "extraction/NameRecord.h"
#include "names/CellMeaning.h"
#include "viewer/NameListModel.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextOption>

namespace {

QString kTitle()
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("RecordDetails.kTitle"), QStringLiteral("Name Record"));
}

QString kRecordTitle()
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("RecordDetails.kRecordTitle"),
                                         QStringLiteral("Name ID %1 \u2014 %2"));
}

QString kRawValue()
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("RecordDetails.kRawValue"),
                                         QStringLiteral("As written by spot"));
}

QPlainTextEdit *ValueField(QWidget *parent)
{
    auto *field = new QPlainTextEdit(parent);
    field->setReadOnly(true);
    field->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // Line breaks and tabs are part of the value, and must not pass for a
    // wrap or a few spaces.
    QTextOption option = field->document()->defaultTextOption();
    option.setFlags(option.flags() | QTextOption::ShowTabsAndSpaces
                    | QTextOption::ShowLineAndParagraphSeparators);
    field->document()->setDefaultTextOption(option);
    field->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab moves on to the next control rather than into the text.
    field->setTabChangesFocus(true);
    return field;
}

// A read-only line rather than a label: a screen reader names it by the
// heading it is the buddy of and reads the ID as its text, where a label
// would be heard by one or the other, never both.
QLineEdit *IDField(QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setReadOnly(true);
    field->setFrame(false);
    field->setBackgroundRole(QPalette::Window);
    return field;
}

// The form's own label for a field, made here so that it is the field's
// buddy whatever the form does with the text.
QLabel *Heading(const QString &text, QWidget *field, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setBuddy(field);
    return label;
}

} // namespace

RecordDetails::RecordDetails(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("RecordDetails"));
    setWindowTitle(kTitle());
    const QStringList headings = NameListModel::RecordHeadings();
    auto *form = new QFormLayout(this);
    for (int column = 0; column < 4; ++column) {
        QLineEdit *text = IDField(this);
        form->addRow(Heading(headings.value(column), text, this), text);
        mIDs.append(text);
    }
    mDecoded = ValueField(this);
    mRaw = ValueField(this);
    form->addRow(Heading(headings.value(4), mDecoded, this), mDecoded);
    form->addRow(Heading(kRawValue(), mRaw, this), mRaw);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    resize(520, 360);
}

QString RecordDetails::IDLine(int column, const NameRecord &record)
{
    const QString text = record.idText(column);
    const QString meaning = CellMeaning(column, record);
    return meaning.isEmpty() ? text : text + QStringLiteral(" \u2014 ") + meaning;
}

QString RecordDetails::Title(const QString &nameID, const QString &fontName)
{
    return kRecordTitle().arg(nameID, fontName);
}

void RecordDetails::SetRecord(const NameRecord &record, const QString &fontName)
{
    for (int column = 0; column < mIDs.size(); ++column) {
        mIDs.at(column)->setText(IDLine(column, record));
        // A long meaning starts at its ID, not scrolled to its end.
        mIDs.at(column)->setCursorPosition(0);
    }
    mDecoded->setPlainText(record.shownValue(true));
    mRaw->setPlainText(record.value());
    setWindowTitle(Title(record.idText(3), fontName));
}

void RecordDetails::ShowRecord(const NameRecord &record, const QString &fontName)
{
    SetRecord(record, fontName);
    show();
    raise();
    activateWindow();
    mDecoded->setFocus(Qt::OtherFocusReason);
}

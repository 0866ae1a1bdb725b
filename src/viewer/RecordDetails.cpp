// SPDX-License-Identifier: Apache-2.0
#include "viewer/RecordDetails.h"

#include "common/Localized.h"
#include "extraction/NameRecord.h"
#include "names/CellMeaning.h"
#include "viewer/NameListModel.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextOption>

namespace {

QString kTitle()
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("RecordDetails.kTitle"), QStringLiteral("Name Record"));
}

QString kRawValue()
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("RecordDetails.kRawValue"),
                                         QStringLiteral("As written by spot"));
}

QPlainTextEdit *ValueField(QWidget *parent, const QString &name)
{
    auto *field = new QPlainTextEdit(parent);
    field->setReadOnly(true);
    field->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    field->setAccessibleName(name);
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

} // namespace

RecordDetails::RecordDetails(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("RecordDetails"));
    setWindowTitle(kTitle());
    const QStringList headings = NameListModel::RecordHeadings();
    auto *form = new QFormLayout(this);
    for (int column = 0; column < 4; ++column) {
        auto *text = new QLabel(this);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        text->setFocusPolicy(Qt::StrongFocus);
        text->setAccessibleName(headings.value(column));
        form->addRow(headings.value(column), text);
        mIDs.append(text);
    }
    mDecoded = ValueField(this, headings.value(4));
    mRaw = ValueField(this, kRawValue());
    form->addRow(headings.value(4), mDecoded);
    form->addRow(kRawValue(), mRaw);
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

void RecordDetails::ShowRecord(const NameRecord &record)
{
    for (int column = 0; column < mIDs.size(); ++column)
        mIDs.at(column)->setText(IDLine(column, record));
    mDecoded->setPlainText(record.shownValue(true));
    mRaw->setPlainText(record.value());
    show();
    raise();
    activateWindow();
    mDecoded->setFocus(Qt::OtherFocusReason);
}

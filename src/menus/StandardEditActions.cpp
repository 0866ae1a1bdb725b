// SPDX-License-Identifier: Apache-2.0
#include "StandardEditActions.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace StandardEditActions {
namespace {

enum class Edit { None, Cut, Copy, Paste, Clear };

// Any other name, including an empty one, is None, which CanPerform and Perform refuse.
Edit EditOf(const QString &itemName)
{
    if (itemName == QLatin1String("EditCut"))
        return Edit::Cut;
    if (itemName == QLatin1String("EditCopy"))
        return Edit::Copy;
    if (itemName == QLatin1String("EditPaste"))
        return Edit::Paste;
    if (itemName == QLatin1String("EditClear"))
        return Edit::Clear;
    return Edit::None;
}

// Paste is offered only when the clipboard holds text. Other data, or no data at all, leaves it
// disabled.
bool ClipboardHasText()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

// Whether a text widget with these properties can do the edit.
bool Allowed(Edit edit, bool hasSelection, bool readOnly, bool mayCopy)
{
    // For example, a read-only field with a selection may Copy but not Cut or Clear. A mayCopy of
    // false (a password field) blocks Cut and Copy, while Paste and Clear still follow the other
    // rules.
    switch (edit) {
    case Edit::Cut:
        return hasSelection && !readOnly && mayCopy;
    case Edit::Copy:
        return hasSelection && mayCopy;
    case Edit::Paste:
        return !readOnly && ClipboardHasText();
    case Edit::Clear:
        return hasSelection && !readOnly;
    case Edit::None:
        break;
    }
    return false;
}

// QLineEdit::del() deletes the selected text when there is some. CanPerform allows Clear only with
// a selection, so the single-character deletion that del() does without one is never reached from
// here.
void DeleteSelection(QLineEdit *lineEdit)
{
    lineEdit->del();
}

// The text-document widgets delete through a copy of their cursor, which is then set back so the
// widget's cursor matches the edited document.
template <class TextEdit>
void DeleteSelection(TextEdit *textEdit)
{
    QTextCursor cursor = textEdit->textCursor();
    cursor.removeSelectedText();
    textEdit->setTextCursor(cursor);
}

// Works for QLineEdit, QTextEdit and QPlainTextEdit, which all have cut, copy and paste. For
// Clear, the field's type picks the DeleteSelection overload.
template <class Field>
bool PerformIn(Edit edit, Field *field)
{
    switch (edit) {
    case Edit::Cut:
        field->cut();
        return true;
    case Edit::Copy:
        field->copy();
        return true;
    case Edit::Paste:
        field->paste();
        return true;
    case Edit::Clear:
        DeleteSelection(field);
        return true;
    case Edit::None:
        break;
    }
    return false;
}

} // namespace

bool CanPerform(const QString &itemName, const QWidget *focus)
{
    const Edit edit = EditOf(itemName);
    if (edit == Edit::None || !focus)
        return false;
    if (const auto *lineEdit = qobject_cast<const QLineEdit *>(focus)) {
        // Passwords are never copied out of their field.
        return Allowed(edit, lineEdit->hasSelectedText(), lineEdit->isReadOnly(),
                       lineEdit->echoMode() == QLineEdit::Normal);
    }
    if (const auto *textEdit = qobject_cast<const QTextEdit *>(focus))
        return Allowed(edit, textEdit->textCursor().hasSelection(), textEdit->isReadOnly(), true);
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(focus))
        return Allowed(edit, plain->textCursor().hasSelection(), plain->isReadOnly(), true);
    return false;
}

bool Perform(const QString &itemName, QWidget *focus)
{
    // CanPerform runs first, so Perform does only what the item's enabled state allows and answers
    // false otherwise.
    if (!CanPerform(itemName, focus))
        return false;
    const Edit edit = EditOf(itemName);
    if (auto *lineEdit = qobject_cast<QLineEdit *>(focus))
        return PerformIn(edit, lineEdit);
    if (auto *textEdit = qobject_cast<QTextEdit *>(focus))
        return PerformIn(edit, textEdit);
    if (auto *plain = qobject_cast<QPlainTextEdit *>(focus))
        return PerformIn(edit, plain);
    return false;
}

} // namespace StandardEditActions

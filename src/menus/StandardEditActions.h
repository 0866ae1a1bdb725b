// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QString>

class QWidget;

// The edit items that work without any handler of the program, in the
// widget that has the focus: cut, copy, paste and delete in a text field.
namespace StandardEditActions {

// Item names "EditCut", "EditCopy", "EditPaste" and "EditClear".
bool CanPerform(const QString &itemName, const QWidget *focus);
bool Perform(const QString &itemName, QWidget *focus);

} // namespace StandardEditActions

// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QString>
#include <functional>

// Every message the user must read goes through here, so that the core code
// never needs a widget and tests can read the texts instead of a dialog.
namespace Messages {

enum class Icon { Note, Caution, Stop };

// One modal box with a single button. An empty button text means the
// platform's usual "OK".
struct Box
{
    Icon icon = Icon::Note;
    QString message;
    QString explanation;
    QString button;
};

using Handler = std::function<void(const Box &)>;

// Installs the function that shows a box; returns the previous one so a test
// can put it back. An empty handler restores the default, which writes the
// texts to standard error.
Handler SetHandler(Handler handler);

// Shows the box and returns when the user has dismissed it.
void Show(const Box &box);

// The plain form: a note with the text as its message and the usual button.
void MessageBox(const QString &text);

} // namespace Messages

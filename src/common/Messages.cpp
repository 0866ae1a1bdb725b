// SPDX-License-Identifier: Apache-2.0
#include "Messages.h"

#include <cstdio>

namespace Messages {
namespace {

// The default handler prints the message, then the explanation on its own line when there is one,
// in the local 8-bit encoding; icon and button are not printed.
void WriteToStandardError(const Box &box)
{
    QString text = box.message;
    if (!box.explanation.isEmpty())
        text += QLatin1Char('\n') + box.explanation;
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

Handler &CurrentHandler()
{
    static Handler handler = WriteToStandardError;
    return handler;
}

} // namespace

Handler SetHandler(Handler handler)
{
    Handler previous = CurrentHandler();
    // An empty std::function would throw when called, so an empty handler is replaced by the
    // default.
    CurrentHandler() = handler ? std::move(handler) : Handler(WriteToStandardError);
    return previous;
}

void Show(const Box &box)
{
    // Copy first: a handler may replace itself while it runs.
    Handler handler = CurrentHandler();
    handler(box);
}

void MessageBox(const QString &text)
{
    Box box;
    box.message = text;
    Show(box);
}

} // namespace Messages

// SPDX-License-Identifier: Apache-2.0
#include "app/App.h"
#include "app/CommandLine.h"
#include "app/MessageBoxHandler.h"
#include "common/Messages.h"
#include "common/StandardDescriptors.h"
#include "common/Translations.h"
#include "settings/Preferences.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

namespace {

bool ModifierDown(Qt::KeyboardModifier modifier)
{
    return QGuiApplication::queryKeyboardModifiers().testFlag(modifier);
}

// Automated runs cannot press the button of a modal box; with this variable
// set, boxes are printed whole (icon, texts and button) and return at once.
void PrintBox(const Messages::Box &box)
{
    const char *icon = box.icon == Messages::Icon::Caution ? "caution"
                       : box.icon == Messages::Icon::Stop  ? "stop"
                                                           : "note";
    std::fprintf(stderr, "[%s] %s | %s | [%s]\n", icon, box.message.toUtf8().constData(),
                 box.explanation.toUtf8().constData(),
                 (box.button.isEmpty() ? QStringLiteral("OK") : box.button).toUtf8().constData());
    std::fflush(stderr);
}

// Help and the version need no window system: they are answered by a plain
// core application, which ends the process before the real one is made.
void AnswerInformationRequest(int &argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!CommandLine::AsksForInformation(arguments))
        return;
    App::SetIdentity();
    QCoreApplication app(argc, argv);
    Translations::Install();
    CommandLine commandLine;
    commandLine.Process(app);
}

} // namespace

int main(int argc, char *argv[])
{
    // Before anything opens a file: a closed standard descriptor would be
    // taken by the first one.
    StandardDescriptors::MakeSafe();
    AnswerInformationRequest(argc, argv);

    App app(argc, argv);

    if (qEnvironmentVariableIsSet("QUORVANE_PRINT_MESSAGES"))
        Messages::SetHandler(PrintBox);
    else
        MessageBoxHandler::Install();
    Translations::Install();
    // Alt and Ctrl stand for Option and Command: held together at start-up
    // they reset the settings.
    Preferences::SetModifierKeysReader([] { return ModifierDown(Qt::AltModifier); },
                                       [] { return ModifierDown(Qt::ControlModifier); });

    // Parsed once the application has taken out the window system's own
    // options; an unknown option ends the process here with its message.
    CommandLine commandLine;
    commandLine.Process(app);
    return app.Run(commandLine.FontsToOpen());
}

#include "app/App.h"
#include "app/MessageBoxHandler.h"
#include "common/Messages.h"
#include "menus/Translations.h"
#include "settings/Preferences.h"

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

} // namespace

int main(int argc, char *argv[])
{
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

    // One optional argument: a file to show as if it had been dropped.
    const QStringList arguments = QCoreApplication::arguments();
    return app.Run(arguments.size() > 1 ? arguments.at(1) : QString());
}

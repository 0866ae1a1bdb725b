// SPDX-License-Identifier: Apache-2.0
// One instance of the program as far as its settings go, for tests that
// start several at once: loads the settings of the folder given, says
// "loaded", waits for a line on standard input, then stores its own name
// and saves. Messages go to standard error.

#include "common/Messages.h"
#include "settings/PrefsClass.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    Messages::SetHandler([](const Messages::Box &box) {
        std::fprintf(stderr, "%s\n", box.message.toUtf8().constData());
    });
    PrefsClass prefs(QStringLiteral("demo"), QString::fromLocal8Bit(argv[1]));
    prefs.Load();
    std::puts("loaded");
    std::fflush(stdout);
    char line[16];
    if (!std::fgets(line, sizeof line, stdin))
        return 2;
    prefs.Set(QStringLiteral("instance"), QString::fromLocal8Bit(argv[2]));
    return prefs.Save() ? 0 : 1;
}

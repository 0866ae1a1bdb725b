// SPDX-License-Identifier: Apache-2.0
#include "AFDKO.h"

#include "common/Localized.h"
#include "common/Messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace AFDKO {

// Empty until FindSpot succeeds, and cleared again whenever it fails.
QString spot;

namespace {

QString ExecutableFolder()
{
    // Both answer the executable with its symlinks resolved.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Without an application object, the kernel's link to the running executable, resolved, stands
    // in for applicationDirPath.
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
}

} // namespace

QString ResourcesFolder()
{
    // For an executable in /usr/bin this gives /usr/libexec/quorvane; cleanPath removes the bin/..
    // step.
    return QDir::cleanPath(ExecutableFolder() + QStringLiteral("/../libexec/quorvane"));
}

bool FindSpot()
{
    const QFileInfo link(ResourcesFolder() + QStringLiteral("/spot"));
    // canonicalFilePath() follows the symlink and is empty when it dangles.
    const QFileInfo tool(link.canonicalFilePath());
    spot = tool.filePath();
    // Rejects a missing or dangling link, a directory and a file without execute permission;
    // clearing spot keeps callers from using a path that failed the check.
    if (spot.isEmpty() || !tool.isFile() || !tool.isExecutable()) {
        spot.clear();
        return false;
    }
    return true;
}

bool GetSpot()
{
    if (FindSpot())
        return true;
    ShowAlertQuit();
    return false;
}

void ShowAlertQuit()
{
    Messages::Box box;
    box.icon = Messages::Icon::Caution;
    box.message = kNoSpot();
    box.explanation = kNoFileRequired();
    box.button = kQuit();
    Messages::Show(box);
    // Ends the event loop with status 0 once it runs; without an application object nothing more
    // happens here, and the caller must end by itself.
    if (QCoreApplication::instance())
        QCoreApplication::exit(0);
}

QString kQuit(const QString &languageCode)
{
    return Localized::GetLocalizedString("AFDKO.kQuit", QStringLiteral("Quit"), languageCode);
}

QString NoSpotReason()
{
    // The folder, written with the platform's separators, fills the %1 of the translated text.
    return kNoSpotIn().arg(QDir::toNativeSeparators(ResourcesFolder()));
}

QString kNoSpot(const QString &languageCode)
{
    return Localized::GetLocalizedString("AFDKO.kNoSpot", QStringLiteral("There is no spot."), languageCode);
}

// The package is named because spot is not this application's own: the
// system's package manager brings it.
QString kNoFileRequired(const QString &languageCode)
{
    return Localized::GetLocalizedString(
        "AFDKO.kNoFileRequired",
        QStringLiteral("Quit because there is no file required: install the afdko-bin package."), languageCode);
}

QString kNoSpotIn(const QString &languageCode)
{
    return Localized::GetLocalizedString("AFDKO.kNoSpotIn",
                                         QStringLiteral("There is no spot in %1: install the afdko-bin package."),
                                         languageCode);
}

} // namespace AFDKO

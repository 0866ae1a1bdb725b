#include "AFDKO.h"

#include "common/Localized.h"
#include "common/Messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace AFDKO {

QString spot;

namespace {

QString ExecutableFolder()
{
    // Both answer the executable with its symlinks resolved.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
}

} // namespace

QString ResourcesFolder()
{
    return QDir::cleanPath(ExecutableFolder() + QStringLiteral("/../libexec/quorvane"));
}

bool GetSpot()
{
    const QFileInfo link(ResourcesFolder() + QStringLiteral("/spot"));
    // canonicalFilePath() follows the symlink and is empty when it dangles.
    const QFileInfo tool(link.canonicalFilePath());
    spot = tool.filePath();
    if (spot.isEmpty() || !tool.isFile() || !tool.isExecutable()) {
        spot.clear();
        ShowAlertQuit();
        return false;
    }
    return true;
}

void ShowAlertQuit()
{
    Messages::Box box;
    box.icon = Messages::Icon::Caution;
    box.message = QStringLiteral("There is no spot.");
    box.explanation = QStringLiteral("Quit because there is no file required.");
    box.button = kQuit();
    Messages::Show(box);
    if (QCoreApplication::instance())
        QCoreApplication::exit(0);
}

QString kQuit(const QString &languageCode)
{
    return Localized::GetLocalizedString("AFDKO.kQuit", QStringLiteral("Quit"), languageCode);
}

} // namespace AFDKO

#include "GetFontNames.h"

#include "AFDKO.h"
#include "NameDumpParser.h"
#include "NameTable.h"
#include "SpotRunner.h"

bool GetFontNames(const QString &filePath, NameTable &dicNameTable, QString *errorMessage)
{
    dicNameTable.removeAll();
    const auto fail = [errorMessage](const QString &message) {
        if (errorMessage)
            *errorMessage = message;
        return false;
    };
    if (AFDKO::spot.isEmpty())
        return fail(QStringLiteral("There is no spot."));

    const SpotRunner runner(AFDKO::spot);
    const SpotRunner::Result result = runner.Run(filePath);
    if (result.failure != SpotRunner::Failure::None)
        return fail(runner.Describe(result));
    if (result.output.isEmpty())
        return fail(QStringLiteral("spot printed nothing"));

    NameDumpParser::Parse(QString::fromUtf8(result.output), dicNameTable);
    if (dicNameTable.isEmpty())
        return fail(QStringLiteral("spot printed no name table"));
    return true;
}

// SPDX-License-Identifier: Apache-2.0
#include "NameProblem.h"

QString NameProblem::severityName() const
{
    return severity == Severity::Error ? QStringLiteral("error") : QStringLiteral("warning");
}

QStringList NameProblem::idTexts() const
{
    if (!hasIDs())
        return {};
    // Hexadecimal has no prefix and is lower case: platform 3, encoding 1, language 1033, name 4
    // give "3", "1", "409", "4".
    return {QString::number(platformID, 16), QString::number(encodingID, 16),
            QString::number(languageID, 16), QString::number(nameID)};
}

// SPDX-License-Identifier: Apache-2.0
#include "Localized.h"

#include <QCoreApplication>

namespace Localized {

QString GetLocalizedString(const char *key, const QString &englishDefault,
                           const QString &languageCode)
{
    Q_UNUSED(languageCode)
    // qtTrId answers the id itself when no installed translator knows it.
    const QString text = qtTrId(key);
    if (text.isEmpty() || text == QLatin1String(key))
        return englishDefault;
    return text;
}

} // namespace Localized

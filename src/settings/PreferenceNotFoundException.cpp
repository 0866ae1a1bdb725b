// SPDX-License-Identifier: Apache-2.0
#include "PreferenceNotFoundException.h"

// toStdString encodes UTF-8 and Message decodes it with fromStdString, so a non-ASCII key comes
// back as it was.
PreferenceNotFoundException::PreferenceNotFoundException(const QString &key)
    : std::runtime_error(QStringLiteral("Preference value '%1' does not exist.").arg(key).toStdString())
{
}

QString PreferenceNotFoundException::Message() const
{
    return QString::fromStdString(what());
}

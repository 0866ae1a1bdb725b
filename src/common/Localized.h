// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QString>

// Localized string constants are looked up by key ("AFDKO.kQuit"): the key is
// the message id of Qt's id-based translations, and a key that the loaded
// translation does not know answers the English default.
namespace Localized {

// The language code is accepted for the callers' sake; every caller passes an
// empty one, which means the user's locale.
QString GetLocalizedString(const char *key, const QString &englishDefault,
                           const QString &languageCode = QString());

} // namespace Localized

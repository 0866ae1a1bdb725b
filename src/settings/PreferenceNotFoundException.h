// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QString>
#include <stdexcept>

// Raised when a setting is asked for by a key the preferences document does
// not hold; callers that can fall back to a default catch it.
class PreferenceNotFoundException : public std::runtime_error
{
public:
    explicit PreferenceNotFoundException(const QString &key);

    // The text of what(), as the rest of the program handles text.
    QString Message() const;
};

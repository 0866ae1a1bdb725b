// SPDX-License-Identifier: Apache-2.0
#include "StringDictionary.h"

#include <algorithm>

// Looks for an existing entry with this key by a linear scan. A match gets its value replaced
// where it stands; a new key goes to the end. Example: Set("a","1"), Set("b","2"), Set("a","3")
// leaves Keys() as a, b, with a holding 3.
void StringDictionary::Set(const QString &key, const QString &value)
{
    auto found = std::find_if(mEntries.begin(), mEntries.end(),
                              [&key](const auto &entry) { return entry.first == key; });
    if (found != mEntries.end())
        found->second = value;
    else
        mEntries.append({key, value});
}

bool StringDictionary::HasKey(const QString &key) const
{
    return std::any_of(mEntries.cbegin(), mEntries.cend(),
                       [&key](const auto &entry) { return entry.first == key; });
}

// Returns the first match. A missing key and a key stored with empty text both give empty text, so
// HasKey is the only way to tell them apart.
QString StringDictionary::Value(const QString &key) const
{
    for (const auto &entry : mEntries) {
        if (entry.first == key)
            return entry.second;
    }
    return QString();
}

QStringList StringDictionary::Keys() const
{
    QStringList keys;
    // Reserves the full size up front, so the list is allocated once.
    keys.reserve(mEntries.size());
    for (const auto &entry : mEntries)
        keys.append(entry.first);
    return keys;
}

int StringDictionary::Count() const
{
    return int(mEntries.size());
}

bool StringDictionary::IsEmpty() const
{
    return mEntries.isEmpty();
}

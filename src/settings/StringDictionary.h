// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

// Text keys to text values, kept in the order the keys first arrived, so that
// a dictionary read out of a settings file lists its entries as the file
// does. Setting a key again replaces its value where it stands.
class StringDictionary
{
public:
    void Set(const QString &key, const QString &value);
    bool HasKey(const QString &key) const;
    // The empty text for a key that is not there.
    QString Value(const QString &key) const;
    QStringList Keys() const;
    int Count() const;
    bool IsEmpty() const;

private:
    QList<std::pair<QString, QString>> mEntries;
};

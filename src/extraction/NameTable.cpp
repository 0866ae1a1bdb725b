#include "NameTable.h"

QStringList NameTable::value(const QString &key) const
{
    const auto found = mIndex.constFind(key);
    return found == mIndex.constEnd() ? QStringList() : mValues.at(found.value());
}

void NameTable::removeAll()
{
    mKeys.clear();
    mValues.clear();
    mIndex.clear();
}

void NameTable::set(const QString &key, const QStringList &lines)
{
    const auto found = mIndex.constFind(key);
    if (found != mIndex.constEnd()) {
        mValues[found.value()] = lines;
        return;
    }
    mIndex.insert(key, mKeys.size());
    mKeys.append(key);
    mValues.append(lines);
}

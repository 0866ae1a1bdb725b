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

QStringList NameTable::Fields(const QString &line)
{
    const QChar tab = QLatin1Char('\t');
    if (line.count(tab) != 4)
        return {};
    QStringList fields;
    fields.reserve(5);
    qsizetype start = 0;
    for (int i = 0; i < 4; ++i) {
        const qsizetype end = line.indexOf(tab, start);
        fields.append(line.mid(start, end - start));
        start = end + 1;
    }
    fields.append(line.mid(start));
    return fields;
}

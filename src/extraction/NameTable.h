#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The fonts of one file: full name -> the font's name record lines (five
// tab-joined fields each). Keys answer in the order the fonts first appear in
// the dump, which is the order of a collection; a later font with the same
// full name replaces the records but keeps the first position.
class NameTable
{
public:
    QStringList keys() const { return mKeys; }
    QStringList value(const QString &key) const;
    bool contains(const QString &key) const { return mIndex.contains(key); }
    int count() const { return int(mKeys.size()); }
    bool isEmpty() const { return mKeys.isEmpty(); }
    void removeAll();
    void set(const QString &key, const QStringList &lines);

    // The five fields of a record line, or nothing when the line splits into
    // any other number. Made in one allocation: a font may hold thousands.
    static QStringList Fields(const QString &line);

private:
    QStringList mKeys;
    QList<QStringList> mValues;
    QHash<QString, qsizetype> mIndex;
};

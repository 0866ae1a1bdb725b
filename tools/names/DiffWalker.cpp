// SPDX-License-Identifier: Apache-2.0
#include "DiffWalker.h"

#include "PathWalker.h"

#include <QFileInfo>

#include <map>

namespace {

bool IsFolder(const QString &path)
{
    // Through links, as the walk of a folder given by name goes.
    return QFileInfo(path).isDir();
}

// The font files below a folder by their path relative to it; a folder that
// cannot be listed is an entry of its own with its reason.
void Collect(const QString &root, bool older, std::map<QString, DiffPair> &pairs)
{
    PathWalker walker({root});
    NamesInput input;
    QString prefix = root;
    if (!prefix.endsWith(QLatin1Char('/')))
        prefix += QLatin1Char('/');
    while (walker.Next(input)) {
        const QString relative = input.path.startsWith(prefix) ? input.path.mid(prefix.size()) : input.path;
        DiffPair &pair = pairs[relative];
        pair.relative = relative;
        NamesFile &side = older ? pair.older : pair.newer;
        side.path = input.path;
        side.error = input.error;
    }
}

} // namespace

QString DiffWalker::Problem(const QString &older, const QString &newer)
{
    if (IsFolder(older) != IsFolder(newer))
        return QStringLiteral("cannot compare a file with a folder: \"%1\" and \"%2\"").arg(older, newer);
    return QString();
}

bool DiffWalker::Folders(const QString &older, const QString &newer)
{
    return IsFolder(older) && IsFolder(newer);
}

QList<DiffPair> DiffWalker::Pairs(const QString &older, const QString &newer)
{
    if (!Folders(older, newer)) {
        DiffPair pair;
        pair.older.path = older;
        pair.newer.path = newer;
        return {pair};
    }
    std::map<QString, DiffPair> byPath;
    Collect(older, true, byPath);
    Collect(newer, false, byPath);
    QList<DiffPair> pairs;
    pairs.reserve(qsizetype(byPath.size()));
    for (auto &entry : byPath)
        pairs.append(std::move(entry.second));
    return pairs;
}

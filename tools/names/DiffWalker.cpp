// SPDX-License-Identifier: Apache-2.0
#include "DiffWalker.h"

#include "PathWalker.h"

#include <QFile>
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
    PathWalker walker({QFile::encodeName(root)});
    NamesInput input;
    QString prefix = root;
    if (!prefix.endsWith(QLatin1Char('/')))
        prefix += QLatin1Char('/');
    while (walker.Next(input)) {
        const QString path = QFile::decodeName(input.path);
        const QString relative = path.startsWith(prefix) ? path.mid(prefix.size()) : path;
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
        pair.older.path = QFile::encodeName(older);
        pair.newer.path = QFile::encodeName(newer);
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

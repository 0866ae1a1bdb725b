// SPDX-License-Identifier: Apache-2.0
#include "common/RegExUtil.h"

#include "common/Localized.h"
#include "common/Messages.h"

#include <QHash>

namespace RegExUtil {
namespace {

struct CacheKey
{
    QString pattern;
    bool caseSensitive = true;
    bool operator==(const CacheKey &other) const
    {
        return caseSensitive == other.caseSensitive && pattern == other.pattern;
    }
};

size_t qHash(const CacheKey &key, size_t seed = 0)
{
    return ::qHash(key.pattern, seed) ^ size_t(key.caseSensitive);
}

// The program uses a handful of fixed patterns; the bound only matters for a
// caller that builds patterns from data, so the cache cannot grow without end.
constexpr int kCacheLimit = 256;

// The engine takes its start as an offset into the target's code units, while
// callers count characters: an astral character is two units.
qsizetype UnitOffset(const QString &target, qint64 position)
{
    if (position <= 0)
        return 0;
    qsizetype unit = 0;
    const qsizetype size = target.size();
    for (qint64 chars = 0; chars < position; ++chars) {
        if (unit >= size)
            return size + 1; // past the end: nothing can match
        if (target.at(unit).isHighSurrogate() && unit + 1 < size
            && target.at(unit + 1).isLowSurrogate())
            unit += 2;
        else
            unit += 1;
    }
    return unit;
}

bool ReportIfInvalid(const QRegularExpression &re)
{
    if (re.isValid())
        return false;
    Messages::MessageBox(QStringLiteral("RegEx error: ") + QLatin1Char('\n') + re.errorString());
    return true;
}

QString Expand(const QString &replacement, const QRegularExpressionMatch &match)
{
    if (!replacement.contains(QLatin1Char('\\')))
        return replacement;
    QString out;
    out.reserve(replacement.size());
    for (qsizetype i = 0; i < replacement.size(); ++i) {
        const QChar c = replacement.at(i);
        if (c == QLatin1Char('\\') && i + 1 < replacement.size()) {
            const QChar next = replacement.at(i + 1);
            if (next >= QLatin1Char('0') && next <= QLatin1Char('9')) {
                out += match.captured(next.unicode() - '0');
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace

const QRegularExpression &MakeRegEx(const QString &pattern, bool caseSensitive)
{
    thread_local QHash<CacheKey, QRegularExpression> cache;
    // The parser asks for the same pattern thousands of times in a row.
    thread_local CacheKey lastKey;
    thread_local const QRegularExpression *last = nullptr;
    if (last && lastKey.caseSensitive == caseSensitive && lastKey.pattern == pattern)
        return *last;

    const CacheKey key{pattern, caseSensitive};
    auto found = cache.find(key);
    if (found == cache.end()) {
        if (cache.size() >= kCacheLimit)
            cache.clear();
        QRegularExpression re(pattern, caseSensitive ? QRegularExpression::NoPatternOption
                                                     : QRegularExpression::CaseInsensitiveOption);
        re.optimize();
        found = cache.insert(key, re);
    }
    lastKey = key;
    last = &found.value();
    return *last;
}

QString MachStr(const QString &target, const QString &pattern, qint64 position, bool caseSensitive)
{
    if (target.isEmpty() || pattern.isEmpty())
        return QString();
    const QRegularExpression &re = MakeRegEx(pattern, caseSensitive);
    if (ReportIfInvalid(re))
        return QString();
    const qsizetype offset = UnitOffset(target, position);
    if (offset > target.size())
        return QString();
    const QRegularExpressionMatch match = re.match(target, offset);
    return match.hasMatch() ? match.captured(0) : QString();
}

QString Replace(const QString &target, const QString &pattern, const QString &replacement,
                qint64 position, bool caseSensitive)
{
    if (target.isEmpty() || pattern.isEmpty())
        return target;
    // An anchor alone would only insert the replacement somewhere, which is
    // never what a caller means. Compared without regard to case, as the
    // original string equality did, so "\B" alone is refused too.
    if (pattern == QLatin1String("^") || pattern == QLatin1String("$")
        || pattern.compare(QLatin1String("\\b"), Qt::CaseInsensitive) == 0) {
        Messages::MessageBox(kAlert_Metacharacters());
        return target;
    }
    const QRegularExpression &re = MakeRegEx(pattern, caseSensitive);
    if (ReportIfInvalid(re))
        return QString();
    const qsizetype offset = UnitOffset(target, position);
    if (offset > target.size())
        return target;
    const QRegularExpressionMatch match = re.match(target, offset);
    if (!match.hasMatch())
        return target;
    const qsizetype start = match.capturedStart(0);
    const qsizetype end = match.capturedEnd(0);
    QString expanded = Expand(replacement, match);
    if (start == 0 && end == target.size())
        return expanded;
    QString out;
    out.reserve(target.size() - (end - start) + expanded.size());
    out.append(QStringView(target).left(start));
    out.append(expanded);
    out.append(QStringView(target).mid(end));
    return out;
}

QString kAlert_Metacharacters(const QString &languageCode)
{
    return Localized::GetLocalizedString("RegExUtil.kAlert_Metacharacters",
                                         QStringLiteral("Metacharacters ^ $ \\b cannot be used alone."),
                                         languageCode);
}

} // namespace RegExUtil

// SPDX-License-Identifier: Apache-2.0
#include "FamilyChecker.h"

#include "common/Localized.h"

#include <QHash>
#include <QMap>

namespace FamilyChecker {
namespace {

using Severity = NameProblem::Severity;
using Members = QList<const FamilyMember *>;

// This is the number of linked styles: Regular, Italic, Bold and Bold Italic. A link family with
// more fonts than this is reported.
constexpr int kLinkedStyles = 4;

// Entries are in RuleIndex order, which Report and Message use to index this table, so the two
// must change together. Both style-linking entries share one rule id. Each message's %1, %2 and %3
// are filled by arg in the order the checks pass them.
const NameChecker::Rule kRules[] = {
    {"family-duplicate-full-name", Severity::Error, "FamilyChecker.kDuplicateFullName",
     "%1 fonts have the full name “%2”; a menu can show only one of them."},
    {"family-duplicate-ps-name", Severity::Error, "FamilyChecker.kDuplicatePSName",
     "%1 fonts have the PostScript name “%2”; printers and documents tell fonts apart by it."},
    {"family-style-linking", Severity::Error, "FamilyChecker.kTooManyLinked",
     "%1 fonts share the family name “%2” (name ID 1); only four (Regular, Italic, Bold, Bold Italic) can be linked under one."},
    {"family-style-linking", Severity::Error, "FamilyChecker.kSameStyleBits",
     "%1 fonts of the family name “%2” (name ID 1) have the same style bits (%3); each linked style needs its own."},
    {"family-name-consistent", Severity::Warning, "FamilyChecker.kNameConsistent",
     "The family is spelled %1 across its fonts; it should be spelled one way."},
    {"family-version-mismatch", Severity::Warning, "FamilyChecker.kVersionMismatch",
     "The fonts of the family have different versions: %1."},
};

enum RuleIndex { kDuplicateFullName, kDuplicatePSName, kTooManyLinked, kSameStyleBits, kNameConsistent, kVersions };

// Case and spaces aside: "Noto Sans" and "NotoSans" are one family spelled
// two ways, which is what one of the rules looks for.
QString FamilyKey(const QString &name)
{
    QString key = name.toCaseFolded();
    key.removeIf([](QChar c) { return c.isSpace(); });
    return key;
}

QString Quoted(const QString &text)
{
    return QStringLiteral("“%1”").arg(text);
}

// Runs every rule over the fonts of one family, as grouped by Check, and appends what it finds to
// the caller's list.
class Family
{
public:
    Family(const QString &name, const Members &members, QList<FamilyProblem> &out)
        : mName(name)
        , mMembers(members)
        , mOut(out)
    {
    }

    void Run()
    {
        Repeated(kDuplicateFullName, [](const FamilyMember *m) { return m->fullName; });
        Repeated(kDuplicatePSName, [](const FamilyMember *m) { return m->psName; });
        StyleLinking();
        Spellings();
        Versions();
    }

private:
    // Each problem names the fonts it is about and, in familyFonts, every font of the family. That
    // second list is built on the first report and reused for the later ones.
    void Report(RuleIndex index, const QString &message, const Members &fonts)
    {
        const NameChecker::Rule &rule = kRules[index];
        FamilyProblem problem;
        problem.family = mName;
        problem.problem.rule = QString::fromLatin1(rule.id);
        problem.problem.severity = rule.severity;
        problem.problem.message = message;
        for (const FamilyMember *member : fonts)
            problem.fonts.append({member->file, member->index});
        if (mFamilyFonts.isEmpty()) {
            for (const FamilyMember *member : std::as_const(mMembers))
                mFamilyFonts.append({member->file, member->index});
        }
        problem.familyFonts = mFamilyFonts;
        mOut.append(problem);
    }

    static QString Message(RuleIndex index)
    {
        return Localized::GetLocalizedString(kRules[index].messageKey, QString::fromUtf8(kRules[index].message));
    }

    // Groups the members by a text, in the order each text first comes.
    template <typename Text>
    static QList<std::pair<QString, Members>> GroupBy(const Members &members, Text text)
    {
        QList<std::pair<QString, Members>> groups;
        QHash<QString, qsizetype> at;
        for (const FamilyMember *member : members) {
            const QString key = text(member);
            // A null key leaves the member out of every group. An empty but non-null key is still
            // grouped.
            if (key.isNull())
                continue;
            const auto found = at.constFind(key);
            if (found == at.cend()) {
                at.insert(key, groups.size());
                groups.append({key, {member}});
            } else {
                groups[*found].second.append(member);
            }
        }
        return groups;
    }

    template <typename Text>
    void Repeated(RuleIndex index, Text text)
    {
        // Empty names are turned into null ones, so fonts with no full or PostScript name are
        // skipped rather than reported as duplicates of each other.
        const auto groups = GroupBy(mMembers, [&text](const FamilyMember *m) {
            const QString value = text(m);
            return value.isEmpty() ? QString() : value;
        });
        for (const auto &[value, fonts] : groups) {
            // For example, three fonts with the full name "Noto Sans Bold" give one problem, "3
            // fonts have the full name “Noto Sans Bold”…", naming those three fonts.
            if (fonts.size() > 1)
                Report(index, Message(index).arg(QString::number(fonts.size()), value), fonts);
        }
    }

    void StyleLinking()
    {
        // Fonts are grouped by linkFamily; fonts with an empty one are left out.
        const auto linked = GroupBy(mMembers, [](const FamilyMember *m) {
            return m->linkFamily.isEmpty() ? QString() : m->linkFamily;
        });
        for (const auto &[linkFamily, fonts] : linked) {
            // Both checks run on each group. Five fonts under one link name give the too-many
            // message and, if two of them are Bold, a repeated-bits message as well.
            if (fonts.size() > kLinkedStyles)
                Report(kTooManyLinked, Message(kTooManyLinked).arg(QString::number(fonts.size()), linkFamily), fonts);
            // Within one linking family, fonts whose style is known are grouped by their bold and
            // italic bits. A font of unknown style is never counted as a repeat.
            const auto styles = GroupBy(fonts, [](const FamilyMember *m) {
                if (!m->styleKnown)
                    return QString();
                return m->bold ? (m->italic ? QStringLiteral("Bold Italic") : QStringLiteral("Bold"))
                               : (m->italic ? QStringLiteral("Italic") : QStringLiteral("Regular"));
            });
            for (const auto &[style, same] : styles) {
                if (same.size() > 1) {
                    Report(kSameStyleBits,
                           Message(kSameStyleBits).arg(QString::number(same.size()), linkFamily, style), same);
                }
            }
        }
    }

    void Spellings()
    {
        // Family names are compared exactly here, while Check grouped them without regard to case
        // or spaces. So two groups mean two spellings, quoted in first-seen order, for example
        // “Noto Sans”, “NotoSans”.
        const auto spellings = GroupBy(mMembers, [](const FamilyMember *m) { return m->family; });
        if (spellings.size() < 2)
            return;
        QStringList quoted;
        for (const auto &spelling : spellings)
            quoted << Quoted(spelling.first);
        Report(kNameConsistent, Message(kNameConsistent).arg(quoted.join(QLatin1String(", "))), mMembers);
    }

    void Versions()
    {
        // A negative version counts as unknown and is left out. The QMap keeps the distinct
        // versions in ascending order for the message.
        QMap<qint64, int> counts;
        Members known;
        for (const FamilyMember *member : mMembers) {
            if (member->version >= 0) {
                ++counts[member->version];
                known.append(member);
            }
        }
        // Fewer than two distinct known versions is no mismatch. The problem names only the fonts
        // whose version is known.
        if (counts.size() < 2)
            return;
        QStringList versions;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            versions << NameChecker::ThousandthsText(it.key());
        Report(kVersions, Message(kVersions).arg(versions.join(QLatin1String(", "))), known);
    }

    QString mName;
    Members mMembers;
    QList<FamilyProblem::Font> mFamilyFonts;
    QList<FamilyProblem> &mOut;
};

} // namespace

QList<NameChecker::Rule> Rules()
{
    QList<NameChecker::Rule> rules;
    for (const NameChecker::Rule &rule : kRules)
        rules.append(rule);
    return rules;
}

QList<FamilyProblem> Check(const QList<FamilyMember> &members)
{
    // Fonts are grouped by FamilyKey, but each family keeps the spelling of its first font as its
    // name. The groups hold pointers into members, which is not changed while Check runs.
    QList<std::pair<QString, Members>> families;
    QHash<QString, qsizetype> at;
    for (const FamilyMember &member : members) {
        // A font without any family name belongs to no family.
        if (member.family.isEmpty())
            continue;
        const QString key = FamilyKey(member.family);
        const auto found = at.constFind(key);
        if (found == at.cend()) {
            at.insert(key, families.size());
            families.append({member.family, {&member}});
        } else {
            families[*found].second.append(&member);
        }
    }
    QList<FamilyProblem> problems;
    for (const auto &[name, fonts] : std::as_const(families)) {
        // A family of a single font has nothing to compare, so it is not checked.
        if (fonts.size() > 1)
            Family(name, fonts, problems).Run();
    }
    return problems;
}

} // namespace FamilyChecker

// SPDX-License-Identifier: Apache-2.0
#include "names/NameComparison.h"

#include <algorithm>
#include <tuple>

namespace {

// Platform, encoding, language and name ID, compared lexicographically as a tuple.
auto KeyOf(const NameRecord &record)
{
    return std::make_tuple(record.platformID(), record.encodingID(), record.languageID(), record.nameID());
}

// Record indexes in key order; a stable sort keeps the repeats of one key in
// table order, so that the n-th meets the n-th.
QList<int> KeyOrder(const QList<NameRecord> &records)
{
    // Starts as 0, 1, 2 and so on, so an unsorted table's indexes can be reordered without
    // touching the records.
    QList<int> order(records.size());
    for (int i = 0; i < int(order.size()); ++i)
        order[i] = i;
    // Tables are usually written in key order already: no sort needed then.
    const bool sorted = std::is_sorted(order.cbegin(), order.cend(), [&records](int a, int b) {
        return KeyOf(records.at(a)) < KeyOf(records.at(b));
    });
    if (!sorted) {
        std::stable_sort(order.begin(), order.end(), [&records](int a, int b) {
            return KeyOf(records.at(a)) < KeyOf(records.at(b));
        });
    }
    return order;
}

// With decoding off, only identical written bytes count as the same, so "\00e9" against "é" counts
// as changed.
bool SameShown(const NameRecord &before, const NameRecord &after, bool decode)
{
    // Same bytes read the same either way; only different bytes can still
    // decode to the same text ("\00e9" and "é").
    if (before.written() == after.written())
        return true;
    if (!decode)
        return false;
    return before.shownValue(true) == after.shownValue(true);
}

} // namespace

// Merges the two key-ordered lists. The smaller key comes out removed when it is on the older side
// and added when it is on the newer side. Equal keys pair as same or changed. Before keys A, A, B
// and after keys A, C give A paired, A removed, B removed, C added.
QList<NameChange> NameComparison::Compare(const QList<NameRecord> &before, const QList<NameRecord> &after,
                                          bool decode)
{
    const QList<int> older = KeyOrder(before);
    const QList<int> newer = KeyOrder(after);
    QList<NameChange> changes;
    // The result holds at least as many changes as the longer side has records.
    changes.reserve(qMax(older.size(), newer.size()));
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < older.size() || j < newer.size()) {
        if (j == newer.size()
            || (i < older.size() && KeyOf(before.at(older.at(i))) < KeyOf(after.at(newer.at(j))))) {
            changes.append(NameChange(NameChange::kRemoved, before.at(older.at(i++)), NameRecord()));
        } else if (i == older.size() || KeyOf(after.at(newer.at(j))) < KeyOf(before.at(older.at(i)))) {
            changes.append(NameChange(NameChange::kAdded, NameRecord(), after.at(newer.at(j++))));
        } else {
            const NameRecord &a = before.at(older.at(i++));
            const NameRecord &b = after.at(newer.at(j++));
            changes.append(NameChange(SameShown(a, b, decode) ? NameChange::kSame : NameChange::kChanged, a, b));
        }
    }
    return changes;
}

// Fonts pair by position. A font beyond the end of the shorter file is compared with the empty
// list, so every record of it comes out added or removed.
QList<NameComparison::Font> NameComparison::CompareFonts(const NameTable &before, const NameTable &after,
                                                         bool decode)
{
    QList<Font> fonts;
    const int count = qMax(before.count(), after.count());
    fonts.reserve(count);
    static const QList<NameRecord> kNone;
    for (int index = 0; index < count; ++index) {
        const bool inBefore = index < before.count();
        const bool inAfter = index < after.count();
        Font font;
        font.index = index;
        font.fullName = inAfter ? after.font(index).fullName : before.font(index).fullName;
        font.changes = Compare(inBefore ? before.font(index).records : kNone,
                               inAfter ? after.font(index).records : kNone, decode);
        font.changeCount = ChangeCount(font.changes);
        fonts.append(font);
    }
    return fonts;
}

// Counts every change except kSame.
int NameComparison::ChangeCount(const QList<NameChange> &changes)
{
    return int(std::count_if(changes.cbegin(), changes.cend(), [](const NameChange &c) { return c.isChange(); }));
}

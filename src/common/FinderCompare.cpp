// SPDX-License-Identifier: Apache-2.0
#include "common/FinderCompare.h"

#include <QCollator>
#include <QLocale>

namespace {

QCollator MakeCollator(const QLocale &locale)
{
    // The C locale has no collation rules of its own, and QCollator then
    // ignores numeric ordering; English rules keep "Font 2" before "Font 10"
    // there too.
    QCollator collator(locale.language() == QLocale::C
                           ? QLocale(QLocale::English, QLocale::UnitedStates)
                           : locale);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

} // namespace

qint64 FinderCompare(const QString &a, const QString &b)
{
    // A sort calls this thousands of times: build the collator only when the
    // default locale has changed since the last call.
    static QLocale cachedFor;
    static QCollator collator = MakeCollator(cachedFor);
    const QLocale wanted;
    if (wanted != cachedFor) {
        cachedFor = wanted;
        collator = MakeCollator(wanted);
    }
    const int order = collator.compare(a, b);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

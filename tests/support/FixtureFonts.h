// SPDX-License-Identifier: Apache-2.0
#pragma once

// The fonts under tests/fixtures/fonts, and damaged copies of them, for the
// tests of every layer that read real files with the real spot.

#include <QFile>
#include <QIODevice>
#include <QString>

inline QString FixtureFont(const QString &name)
{
    return QStringLiteral(QUORVANE_FIXTURES "/fonts/") + name;
}

// The first bytes of a fixture font written to path: a font cut short, as an
// interrupted copy or download leaves one.
inline bool WriteTruncatedFont(const QString &fixture, const QString &path, qint64 bytes)
{
    QFile font(FixtureFont(fixture));
    QFile file(path);
    return font.open(QIODevice::ReadOnly) && file.open(QIODevice::WriteOnly)
           && file.write(font.read(bytes)) == bytes;
}

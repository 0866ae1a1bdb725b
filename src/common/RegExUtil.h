// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QRegularExpression>
#include <QString>

// First-match search and first-match replacement that never throw on a bad
// pattern. Positions count characters from the start of the target. In a
// replacement, a backslash followed by a digit stands for that group; every
// other character is taken literally.
//
// Each call behaves as if it had a fresh engine: only its own arguments
// decide the options. Compiled patterns are nevertheless kept between calls,
// because compiling them again for every record is what makes reading a large
// name table slow.
namespace RegExUtil {

QString MachStr(const QString &target, const QString &pattern, qint64 position = 0,
                bool caseSensitive = true);

QString Replace(const QString &target, const QString &pattern, const QString &replacement,
                qint64 position = 0, bool caseSensitive = true);

// The compiled engine for one pattern and case switch; invalid patterns come
// back invalid, with the engine's error text. The reference holds until the
// next call.
const QRegularExpression &MakeRegEx(const QString &pattern, bool caseSensitive);

QString kAlert_Metacharacters(const QString &languageCode = QString());

} // namespace RegExUtil

// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QString>
#include <QStringList>

// What the bare numbers of a name record mean: the registered names of
// platforms, encodings, languages and name IDs, as a type designer would look
// them up. Every answer is a text for people, translated where a translation
// exists; a number nobody registered answers a text that says so, never an
// empty one, so a tooltip is never blank.
namespace NameMeanings {

QString Platform(int platformID);

// Encodings are numbered per platform: encoding 1 is Unicode BMP on Windows
// but Japanese on the Macintosh.
QString Encoding(int platformID, int encodingID);

// Languages are numbered per platform too; from 0x8000 on, on any platform,
// the number points into the table's language-tag records instead.
QString Language(int platformID, int languageID);

QString NameID(int nameID);

// Whether Microsoft registered this language ID for name records (the ones
// Language() names for the Windows platform).
bool IsRegisteredWindowsLanguage(int languageID);

// The translation ids of the fixed phrases, so a test can make sure each one
// has a translation.
QStringList TranslationIds();

} // namespace NameMeanings

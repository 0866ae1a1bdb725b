// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QString>

class NameTable;

// Reads the name tables of every font in a font file into dicNameTable, which
// is emptied first so that a failed read leaves nothing of the previous file.
// Runs AFDKO::spot (GetSpot must have found it) and blocks until it is done:
// FontDocument::read is the way for a window. Answers true when at least one
// font was read; otherwise errorMessage, when given, says why in one plain
// sentence.
bool GetFontNames(const QString &filePath, NameTable &dicNameTable, QString *errorMessage = nullptr);

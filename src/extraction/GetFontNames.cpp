// SPDX-License-Identifier: Apache-2.0
#include "GetFontNames.h"

#include "FontDocument.h"
#include "NameTable.h"

bool GetFontNames(const QString &filePath, NameTable &dicNameTable, QString *errorMessage)
{
    dicNameTable.removeAll();
    FontDocument document;
    const bool ok = document.readNow(filePath);
    // The table is copied even when the read fails, so the caller gets whatever fonts the document
    // read, and no fonts from before.
    dicNameTable = document.table();
    if (!ok && errorMessage)
        *errorMessage = document.failure();
    return ok;
}

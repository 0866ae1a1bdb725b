// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "FontTables.h"

#include <QByteArrayView>
#include <QList>

// Reads the head, OS/2 and maxp sections of a spot dump made with
// "spot -t name=3,head,OS/2,maxp". spot prints a font's tables in tag order,
// so each font's name section comes after its others: the sections since the
// previous "### [name]" marker are that font's. Pure text in, one entry per
// name marker out, in dump order, so that entry i belongs to the name
// parser's font i. A font whose dump lacks a table has it marked missing.
namespace FontTablesParser {

QList<FontTables> Parse(QByteArrayView dump);

} // namespace FontTablesParser

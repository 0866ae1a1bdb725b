#pragma once

#include "extraction/NameTable.h"

#include <QString>

// What one file of a batch gave: its fonts, or the reason it gave none.
struct NamesFile
{
    QString path;
    QString error;
    NameTable table;
};

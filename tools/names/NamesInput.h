// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QString>

// One file of a batch, in output order: a path to read, or one that cannot
// be read, with the system's reason.
struct NamesInput
{
    QString path;
    QString error;
};

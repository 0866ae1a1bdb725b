// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QString>
#include <QtGlobal>

// The operating system's version as one comparable integer, two decimal
// digits each for minor and patch: "13.4" is 130400, "10.15.7" is 101507.
class SystemVersion
{
public:
    // Reads a version text as the system prints it ("14.2.1", "12",
    // "10.15.7 (21G115)"). Never fails: what is no number reads as 0.
    static qint64 Parse(const QString &text);
};

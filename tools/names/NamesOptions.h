// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QString>
#include <QStringList>

// What the command line asks of quorvane-names. Parsing only: printing the
// help or an error and choosing the exit status are the caller's.
struct NamesOptions
{
    enum class Action { Run, Help, Version, UsageError };

    Action action = Action::Run;
    QString message; // the help text, or what was wrong with the command line
    QStringList paths;
    bool json = false;
    bool raw = false;
    bool explain = false;
    bool check = false;
    bool diff = false; // paths are OLD and NEW, compared
    int jobs = 1;

    static NamesOptions Parse(const QStringList &arguments, int defaultJobs);
    static QString VersionText();

    // The tool's own words around a message: the hint after a usage error,
    // and the name of the output a failed write went to.
    static QString kTryHelp();
    static QString kStandardOutput();
};

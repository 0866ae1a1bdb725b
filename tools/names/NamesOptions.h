// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// What the command line asks of quorvane-names. Parsing only: printing the
// help or an error and choosing the exit status are the caller's.
struct NamesOptions
{
    enum class Action { Run, Help, Version, UsageError };

    Action action = Action::Run;
    QString message; // the help text, or what was wrong with the command line
    // As the system gave them: a path that is no UTF-8 keeps its bytes.
    QList<QByteArray> paths;
    bool json = false;
    bool csv = false;
    bool raw = false;
    bool explain = false;
    bool check = false;
    bool diff = false; // paths are OLD and NEW, compared
    int jobs = 1;

    // rawArguments, when given, are the same arguments as the system passed
    // them (main's argv), from which the paths take their bytes.
    static NamesOptions Parse(const QStringList &arguments, int defaultJobs,
                              const QList<QByteArray> &rawArguments = {});
    static QString VersionText();

    // The tool's own words around a message: the hint after a usage error,
    // and the name of the output a failed write went to.
    static QString kTryHelp();
    static QString kStandardOutput();
};

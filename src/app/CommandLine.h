// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

class QCoreApplication;

// The application's command line: the fonts to open, --help and
// --version. Help and the version are answered without a window system, so
// that they work on a machine without a display and in man-page generators.
class CommandLine
{
public:
    CommandLine();

    // Whether the arguments ask for help or the version. Looked at before any
    // application object exists: the GUI one would need a display first.
    static bool AsksForInformation(const QStringList &arguments);

    // Parses the application's arguments, as Qt's parser does: help and the
    // version are printed and a usage error reported, each ending the
    // process.
    void Process(const QCoreApplication &app);

    // The fonts named on the command line, in their order; they are taken
    // as fonts dropped together are.
    QStringList FontsToOpen() const;

    static QString kDescription();
    static QString kFontArgument();

private:
    QCommandLineParser m_parser;
};

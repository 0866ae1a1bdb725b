// SPDX-License-Identifier: Apache-2.0
#include "CommandLine.h"

#include "common/Localized.h"

#include <QCoreApplication>
#include <QUrl>

CommandLine::CommandLine()
{
    // Qt's own options, such as -platform, are words after one dash.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    m_parser.setApplicationDescription(kDescription());
    m_parser.addHelpOption();
    m_parser.addVersionOption();
    m_parser.addPositionalArgument(QStringLiteral("font"), kFontArgument(), QStringLiteral("[FONT...]"));
}

bool CommandLine::AsksForInformation(const QStringList &arguments)
{
    CommandLine line;
    // Other errors are left to Process, once the application object has
    // taken its own options out of the list.
    line.m_parser.parse(arguments);
    return line.m_parser.isSet(QStringLiteral("help")) || line.m_parser.isSet(QStringLiteral("help-all"))
           || line.m_parser.isSet(QStringLiteral("version"));
}

void CommandLine::Process(const QCoreApplication &app)
{
    m_parser.process(app);
}

QStringList CommandLine::FontsToOpen() const
{
    // A file manager or a script may name a file by its URL.
    QStringList fonts;
    const QStringList arguments = m_parser.positionalArguments();
    for (const QString &argument : arguments) {
        const QUrl url(argument);
        fonts.append(url.isLocalFile() ? url.toLocalFile() : argument);
    }
    return fonts;
}

QString CommandLine::kDescription()
{
    return Localized::GetLocalizedString(
        "CommandLine.kDescription",
        QStringLiteral("Shows the naming table of OpenType and TrueType fonts and font collections."));
}

QString CommandLine::kFontArgument()
{
    return Localized::GetLocalizedString("CommandLine.kFontArgument",
                                         QStringLiteral("Font files to open, as if dropped on the window together."));
}

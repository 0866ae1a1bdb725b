// SPDX-License-Identifier: Apache-2.0
#include "NamesOptions.h"

#include "common/Localized.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

namespace {

// help2man turns this into the manual page, so it says everything a script
// writer needs: the shapes of the output and the exit statuses. The page is
// made in English; under another locale the help speaks its language.
QString kDescription()
{
    return Localized::GetLocalizedString(
        QT_TRID_NOOP("NamesOptions.kDescription"),
        QStringLiteral(
            "Prints the name records of every font in the font files given, and of\n"
            "every *.ttf, *.otf, *.ttc and *.otc file found in the folders given\n"
            "(searched in name order; links to folders are not followed).\n"
            "\n"
            "Text output: one line per record, with the font's full name, platform ID,\n"
            "encoding ID, language ID, name ID and name value separated by tabs. When\n"
            "several files can be printed (several paths or a folder), each line starts\n"
            "with the file's path and a tab. Files are printed in the order of the paths\n"
            "and of the folder search, whatever --jobs is. A file whose lines would\n"
            "repeat its full name to more than twice the size of spot's dump of it, plus\n"
            "1 MiB, is not printed as text: standard error says so (--json, which holds\n"
            "the full name once, prints it).\n"
            "\n"
            "Escapes: in text output and messages, no file name or name of a font can add\n"
            "a column or a line, or act on a terminal. Backslash, tab, line feed and\n"
            "carriage return are written as \\\\ \\t \\n \\r; every other control\n"
            "character and DEL as \\xHH; the C1 control characters, U+2028 and U+2029\n"
            "as \\uHHHH; a byte of a file name that is no UTF-8 as \\xHH. JSON carries\n"
            "the text exactly; a file name that is no UTF-8 adds \"fileBytes\", its\n"
            "bytes in Base64.\n"
            "\n"
            "With --diff OLD NEW, compares the name tables of two font files, or of\n"
            "the font files of two folders matched by their path below each folder,\n"
            "font by font by position in a collection. Records pair by platform,\n"
            "encoding, language and name ID (the n-th record of a repeated key with the\n"
            "n-th); values compare as printed (decoded unless --raw). Text output: one\n"
            "line per change: change (added, removed or changed), platform ID,\n"
            "encoding ID, language ID, name ID, value before, value after, separated by\n"
            "tabs and escaped as above; the file's path below the folders comes first\n"
            "when folders are compared, then the font's index when either file is a\n"
            "collection; a file in one folder only is \"Only in FOLDER: PATH\". With\n"
            "--json: one object per pair, {\"old\", \"new\", \"fonts\": [{\"index\",\n"
            "\"fullName\", \"changes\": [{\"change\", \"platformID\", \"encodingID\",\n"
            "\"languageID\", \"nameID\", \"before\", \"after\"}]}]} with the IDs as numbers,\n"
            "no \"before\" for an added record and no \"after\" for a removed one; a file\n"
            "in one folder only is {\"old\" or \"new\", \"onlyIn\"}, a pair with a file that\n"
            "cannot be read {\"old\", \"new\", \"error\"}. --jobs counts pairs.\n"
            "Exit status with --diff, as diff(1): 0 when nothing differs, 1 when\n"
            "something does, 2 when a file cannot be read (the reason on standard\n"
            "error), on a usage error or when standard output cannot be written.\n"
            "\n"
            "Exit status: 0 when every file gave a font, 1 when some did not or were\n"
            "not printed (each reason on standard error), or with --check when a font\n"
            "breaks a rule whose severity is \"error\", or when standard output cannot\n"
            "be written; 2 for a usage error; 128 + N when ended by signal N."));
}

QString Text(const char *id, const char *english)
{
    return Localized::GetLocalizedString(id, QString::fromUtf8(english));
}

constexpr int kMostJobs = 256;

} // namespace

NamesOptions NamesOptions::Parse(const QStringList &arguments, int defaultJobs,
                                 const QList<QByteArray> &rawArguments)
{
    NamesOptions options;
    QCommandLineParser parser;
    parser.setApplicationDescription(kDescription());
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  Text(QT_TRID_NOOP("NamesOptions.kHelp"), "Print this help and exit."));
    const QCommandLineOption version(QStringLiteral("version"),
                                     Text(QT_TRID_NOOP("NamesOptions.kVersion"), "Print the version and exit."));
    const QCommandLineOption json(QStringLiteral("json"),
                                  Text(QT_TRID_NOOP("NamesOptions.kJson"),
                                       "Print one JSON object per file per line (JSON Lines): "
                                       "{\"file\", \"fonts\": [{\"index\", \"fullName\", \"records\"}]}, "
                                       "or {\"file\", \"error\"} for a file without fonts."));
    const QCommandLineOption raw(QStringLiteral("raw"),
                                 Text(QT_TRID_NOOP("NamesOptions.kRaw"),
                                      "Leave the escaped code points of Unicode and Windows "
                                      "names and full names undecoded, as spot writes them."));
    const QCommandLineOption explain(QStringLiteral("explain"),
                                     Text(QT_TRID_NOOP("NamesOptions.kExplain"),
                                          "Add what the platform, encoding, language and name IDs "
                                          "mean: four more columns after the value, or the fields "
                                          "platformMeaning, encodingMeaning, languageMeaning and "
                                          "nameIDMeaning."));
    const QCommandLineOption check(QStringLiteral("check"),
                                   Text(QT_TRID_NOOP("NamesOptions.kCheck"),
                                        "Check each font against the name table's rules and print "
                                        "one line per problem instead of the records: file, font, "
                                        "platform, encoding, language and name ID, severity, message; "
                                        "with --json each font gains \"problems\"."));
    const QCommandLineOption diff(QStringLiteral("diff"),
                                  Text(QT_TRID_NOOP("NamesOptions.kDiff"),
                                       "Compare the name tables of OLD and NEW (two font files or "
                                       "two folders) and print what changed."));
    const QCommandLineOption jobs({QStringLiteral("j"), QStringLiteral("jobs")},
                                  Text(QT_TRID_NOOP("NamesOptions.kJobs"),
                                       "Run up to N spots at once (default: the number of "
                                       "processors; fewer when the limit on open files, "
                                       "ulimit -n, has no room for them)."),
                                  QStringLiteral("N"));
    parser.addOptions({help, version, json, raw, explain, check, diff, jobs});
    parser.addPositionalArgument(QStringLiteral("PATH"),
                                 Text(QT_TRID_NOOP("NamesOptions.kPath"), "A font file or a folder of fonts."),
                                 QStringLiteral("PATH..."));

    const auto usageError = [&options](const QString &message) {
        options.action = Action::UsageError;
        options.message = message;
        return options;
    };
    QStringList forParser = arguments;
    if (forParser.isEmpty())
        forParser << QStringLiteral("quorvane-names");
    if (!parser.parse(forParser))
        return usageError(parser.errorText());
    if (parser.isSet(help)) {
        options.action = Action::Help;
        // The usage line names the program as it was started; the manual
        // page and every reader want its one name, in whatever words the
        // locale's usage line has around it.
        options.message = parser.helpText();
        const QStringList programArguments = QCoreApplication::arguments();
        const QString started = programArguments.isEmpty() ? forParser.constFirst() : programArguments.constFirst();
        const qsizetype lineEnd = options.message.indexOf(QLatin1Char('\n'));
        const qsizetype at = started.isEmpty() ? -1 : options.message.indexOf(started);
        if (at >= 0 && (lineEnd < 0 || at < lineEnd))
            options.message.replace(at, started.size(), QStringLiteral("quorvane-names"));
        return options;
    }
    if (parser.isSet(version)) {
        options.action = Action::Version;
        options.message = VersionText();
        return options;
    }

    options.json = parser.isSet(json);
    options.raw = parser.isSet(raw);
    options.explain = parser.isSet(explain);
    options.check = parser.isSet(check);
    options.jobs = qBound(1, defaultJobs, kMostJobs);
    if (parser.isSet(jobs)) {
        bool ok = false;
        const int value = parser.value(jobs).toInt(&ok);
        if (!ok || value < 1 || value > kMostJobs)
            return usageError(Text(QT_TRID_NOOP("NamesOptions.kJobsRange"),
                                   "--jobs takes a number from 1 to %1, not \"%2\"")
                                  .arg(kMostJobs)
                                  .arg(parser.value(jobs)));
        options.jobs = value;
    }
    // Qt's arguments are text, in which a name that is no UTF-8 has lost its
    // bytes: each path is matched, in order, with the argument it came from.
    const QStringList paths = parser.positionalArguments();
    const bool haveBytes = rawArguments.size() == arguments.size();
    qsizetype next = 1;
    for (const QString &path : paths) {
        while (haveBytes && next < rawArguments.size() && arguments.at(next) != path)
            ++next;
        options.paths << (haveBytes && next < rawArguments.size() ? rawArguments.at(next++)
                                                                  : QFile::encodeName(path));
    }
    options.diff = parser.isSet(diff);
    if (options.diff) {
        if (options.check || options.explain)
            return usageError(Text(QT_TRID_NOOP("NamesOptions.kDiffAlone"),
                                   "--diff prints changes only: neither --check nor --explain goes with it"));
        if (options.paths.size() != 2)
            return usageError(Text(QT_TRID_NOOP("NamesOptions.kDiffTwoPaths"),
                                   "--diff compares two paths, OLD and NEW, not %1")
                                  .arg(options.paths.size()));
        return options;
    }
    if (options.paths.isEmpty())
        return usageError(Text(QT_TRID_NOOP("NamesOptions.kNoPath"), "no font file or folder given"));
    return options;
}

QString NamesOptions::VersionText()
{
    return QStringLiteral("quorvane-names " QUORVANE_VERSION);
}

QString NamesOptions::kTryHelp()
{
    return Text(QT_TRID_NOOP("NamesOptions.kTryHelp"), "Try \"quorvane-names --help\" for more.");
}

QString NamesOptions::kStandardOutput()
{
    return Text(QT_TRID_NOOP("NamesOptions.kStandardOutput"), "standard output");
}

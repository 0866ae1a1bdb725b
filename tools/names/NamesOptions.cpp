// SPDX-License-Identifier: Apache-2.0
#include "NamesOptions.h"

#include "common/Localized.h"

#include <QCommandLineParser>
#include <QFile>

namespace {

// help2man turns this into the manual page, so it says everything a script
// writer needs: the shapes of the output and the exit statuses.
const char kDescription[] =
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
    "IDs: the text output writes platform, encoding and language IDs in\n"
    "hexadecimal and the name ID in decimal, as spot does (Windows English is\n"
    "409); --json writes all four as integers and --csv in decimal (1033).\n"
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
    "be written; 2 for a usage error; 128 + N when ended by signal N.";

// Caps both the processor-based default and any --jobs value.
constexpr int kMostJobs = 256;

} // namespace

// Checks run in a fixed order: the parse itself, then help, then version, then the format
// conflict, jobs, paths and the --diff rules, then the need for a path. Help and version therefore
// win over every other error, so --help --json --csv prints help.
NamesOptions NamesOptions::Parse(const QStringList &arguments, int defaultJobs,
                                 const QList<QByteArray> &rawArguments)
{
    NamesOptions options;
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromLatin1(kDescription));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Print this help and exit."));
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("Print the version and exit."));
    const QCommandLineOption json(QStringLiteral("json"),
                                  QStringLiteral("Print one JSON object per file per line (JSON Lines): "
                                                 "{\"file\", \"fonts\": [{\"index\", \"fullName\", \"records\"}]}, "
                                                 "or {\"file\", \"error\"} for a file without fonts."));
    const QCommandLineOption csv(QStringLiteral("csv"),
                                 QStringLiteral("Print one CSV table (RFC 4180, UTF-8): the header "
                                                "file,font,fullName,platformID,encodingID,languageID,nameID,value "
                                                "and one row per record; with --check the header ends "
                                                "severity,rule,message and there is one row per problem."));
    const QCommandLineOption raw(QStringLiteral("raw"),
                                 QStringLiteral("Leave every value and full name as spot writes it, "
                                                "escapes and all, without decoding it."));
    const QCommandLineOption explain(QStringLiteral("explain"),
                                     QStringLiteral("Add what the platform, encoding, language and name IDs "
                                                    "mean: four more columns after the value, or the fields "
                                                    "platformMeaning, encodingMeaning, languageMeaning and "
                                                    "nameIDMeaning."));
    const QCommandLineOption check(QStringLiteral("check"),
                                   QStringLiteral("Check each font against the name table's rules and print "
                                                  "one line per problem instead of the records: file, font, "
                                                  "platform, encoding, language and name ID, severity, message; "
                                                  "with --json each font gains \"problems\". The names are "
                                                  "also weighed against the head and OS/2 tables, and the fonts "
                                                  "of the run are checked as families (grouped by typographic "
                                                  "family): after the files come lines \"family\", family, "
                                                  "severity, rule, message, then each font involved as "
                                                  "PATH#INDEX (0-based); with --json one line per family, "
                                                  "{\"family\", \"fonts\": [{\"file\", \"index\"}], "
                                                  "\"problems\"}."));
    const QCommandLineOption diff(QStringLiteral("diff"),
                                  QStringLiteral("Compare the name tables of OLD and NEW (two font files or "
                                                 "two folders) and print what changed."));
    const QCommandLineOption jobs({QStringLiteral("j"), QStringLiteral("jobs")},
                                  QStringLiteral("Run up to N spots at once (default: the number of "
                                                 "processors; fewer when the limit on open files, "
                                                 "ulimit -n, has no room for them)."),
                                  QStringLiteral("N"));
    parser.addOptions({help, version, json, csv, raw, explain, check, diff, jobs});
    parser.addPositionalArgument(QStringLiteral("PATH"), QStringLiteral("A font file or a folder of fonts."),
                                 QStringLiteral("PATH..."));

    // Marks the options built so far as a usage error and returns a copy. Fields set before the
    // error keep their values.
    const auto usageError = [&options](const QString &message) {
        options.action = Action::UsageError;
        options.message = message;
        return options;
    };
    // QCommandLineParser takes the first entry as the program's name, so an empty list gets a name
    // in that place.
    QStringList forParser = arguments;
    if (forParser.isEmpty())
        forParser << QStringLiteral("quorvane-names");
    if (!parser.parse(forParser))
        return usageError(parser.errorText());
    if (parser.isSet(help)) {
        options.action = Action::Help;
        // The usage line names the program as it was started; the manual
        // page and every reader want its one name.
        options.message = parser.helpText();
        // The help begins "Usage: " and the program as started, then " [options]". The text from
        // index 7 up to " [options]" is replaced, so "Usage: ./bin/quorvane-names [options]"
        // becomes "Usage: quorvane-names [options]". When " [options]" is missing, indexOf gives
        // -1, and the text stays as it is.
        const qsizetype usageEnd = options.message.indexOf(QLatin1String(" [options]"));
        if (options.message.startsWith(QLatin1String("Usage: ")) && usageEnd > 0)
            options.message.replace(7, usageEnd - 7, QStringLiteral("quorvane-names"));
        return options;
    }
    if (parser.isSet(version)) {
        options.action = Action::Version;
        options.message = VersionText();
        return options;
    }

    options.json = parser.isSet(json);
    options.csv = parser.isSet(csv);
    if (options.json && options.csv)
        return usageError(QStringLiteral("--json and --csv cannot be given together"));
    options.raw = parser.isSet(raw);
    options.explain = parser.isSet(explain);
    options.check = parser.isSet(check);
    // The default is kept within 1 to 256: 0 processors give 1 job, and 512 give 256.
    options.jobs = qBound(1, defaultJobs, kMostJobs);
    if (parser.isSet(jobs)) {
        bool ok = false;
        // toInt fails on text such as "4x" or an empty value. Together with the range check, only
        // whole numbers from 1 to kMostJobs are taken.
        const int value = parser.value(jobs).toInt(&ok);
        if (!ok || value < 1 || value > kMostJobs)
            return usageError(QStringLiteral("--jobs takes a number from 1 to %1, not \"%2\"")
                                  .arg(kMostJobs)
                                  .arg(parser.value(jobs)));
        options.jobs = value;
    }
    // Qt's arguments are text, in which a name that is no UTF-8 has lost its
    // bytes: each path is matched, in order, with the argument it came from.
    const QStringList paths = parser.positionalArguments();
    // The raw bytes are used only when they match the text arguments one for one. Otherwise each
    // path is encoded from its text with QFile::encodeName.
    const bool haveBytes = rawArguments.size() == arguments.size();
    // Starts at 1 to pass over the program's name.
    qsizetype next = 1;
    for (const QString &path : paths) {
        // Walks forward to the argument whose text equals the path, skipping options and their
        // values. With [prog, --jobs, 4, a, b], path a matches index 3 and b index 4. Because next
        // moves past each match, a path given twice takes two different arguments.
        while (haveBytes && next < rawArguments.size() && arguments.at(next) != path)
            ++next;
        // When the walk reaches the end without a match, the path falls back to its text encoded
        // by QFile::encodeName.
        options.paths << (haveBytes && next < rawArguments.size() ? rawArguments.at(next++)
                                                                  : QFile::encodeName(path));
    }
    // The --diff rules are checked after the paths are gathered, so the count below is the count
    // of paths given.
    options.diff = parser.isSet(diff);
    if (options.diff) {
        if (options.check || options.explain)
            return usageError(QStringLiteral("--diff prints changes only: neither --check nor --explain goes with it"));
        // Rather than text a script would take for CSV.
        if (options.csv)
            return usageError(QStringLiteral("--diff writes text or --json, not --csv"));
        // Exactly OLD and NEW; one path or three are refused.
        if (options.paths.size() != 2)
            return usageError(QStringLiteral("--diff compares two paths, OLD and NEW, not %1").arg(options.paths.size()));
        // Returns here, so the empty-path error below never applies to --diff; the two-path rule
        // already covers it.
        return options;
    }
    if (options.paths.isEmpty())
        return usageError(QStringLiteral("no font file or folder given"));
    return options;
}

QString NamesOptions::VersionText()
{
    // QUORVANE_VERSION is joined to the literal at compile time, so it must expand to a string
    // literal.
    return QStringLiteral("quorvane-names " QUORVANE_VERSION);
}

QString NamesOptions::kTryHelp()
{
    // QT_TRID_NOOP only marks the ID for translation tools. The English text passed beside it is
    // the wording used where no translation is given.
    return Localized::GetLocalizedString(QT_TRID_NOOP("NamesOptions.kTryHelp"),
                                         QStringLiteral("Try \"quorvane-names --help\" for more."));
}

QString NamesOptions::kStandardOutput()
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("NamesOptions.kStandardOutput"),
                                         QStringLiteral("standard output"));
}

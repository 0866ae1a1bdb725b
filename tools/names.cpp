// quorvane-names: the records the viewer would list, printed for scripts and
// build pipelines. Same spot, same parser, same decoder as the window.

#include "common/Messages.h"
#include "extraction/AFDKO.h"
#include "extraction/GetFontNames.h"
#include "extraction/NameRecord.h"
#include "extraction/NameTable.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>

namespace {

// Printed to standard output for --help and to standard error for any usage error, so its exit
// statuses match what main returns: 1 comes from Fail or a failed final flush, and 2 from an
// unknown option or a file count other than one.
const char kUsage[] =
    "Usage: quorvane-names [--raw] [--json] FILE\n"
    "Prints the name records of every font in FILE, one per line:\n"
    "full name, platform ID, encoding ID, language ID, name ID, name value,\n"
    "separated by tabs (backslash, tab and line breaks written as \\\\ \\t \\n \\r).\n"
    "\n"
    "  --raw    leave escaped code points of platform 0 and 3 values undecoded\n"
    "  --json   print one JSON object instead of lines\n"
    "  --help   print this help\n"
    "\n"
    "Exit status: 0 when a font was read, 1 when none was, 2 for a usage error.\n";

// Writes the bytes as they are, with no conversion and no added newline. main judges standard
// output only by its final fflush.
void Write(FILE *stream, const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

// The backslash is doubled first so that the escapes can be read back without doubt: a value with
// a real tab, "a<TAB>b", becomes "a\tb", while a literal "a\tb" becomes "a\\tb". Every other
// character is copied unchanged, so the reserve is only a lower bound.
QString EscapeForLine(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '\t': out += QLatin1String("\\t"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        default: out += c;
        }
    }
    return out;
}

QString JsonString(const QString &text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        switch (u) {
        case '"': out += QLatin1String("\\\""); break;
        case '\\': out += QLatin1String("\\\\"); break;
        case '\b': out += QLatin1String("\\b"); break;
        case '\f': out += QLatin1String("\\f"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\t': out += QLatin1String("\\t"); break;
        default:
            if (u < 0x20)
                out += QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

// The five cells a row of the list shows for one record line, or none when
// the line does not split into exactly five fields (the list skips those).
QStringList Cells(const QString &line, bool decode)
{
    // Cell 0 is the platform ID, read by HexID. ShownValue gets it together with the decode flag,
    // and its result replaces the raw value in cell 4.
    QStringList cells = NameTable::Fields(line);
    if (!cells.isEmpty())
        cells[4] = NameRecord::ShownValue(NameRecord::HexID(cells.at(0)), cells.at(4), decode);
    return cells;
}

// Writes one output line per record line that splits into five cells, so a font with none adds
// nothing. The full name is escaped once per font and repeated as the first column. The whole text
// is built as one QString and converted to UTF-8 once.
QByteArray AsLines(const NameTable &table, bool decode)
{
    QString out;
    for (const NameTable::Font &font : table.fonts()) {
        const QString fullName = EscapeForLine(font.fullName);
        const QStringList &lines = font.lines;
        for (const QString &line : lines) {
            const QStringList cells = Cells(line, decode);
            if (cells.isEmpty())
                continue;
            out += fullName;
            for (const QString &cell : cells)
                out += QLatin1Char('\t') + EscapeForLine(cell);
            out += QLatin1Char('\n');
        }
    }
    return out.toUtf8();
}

// Builds {"file": ..., "fonts": [{"fullName": ..., "records": [...]}]} by hand. A comma goes
// before a font only when its index is nonzero. Each record starts on its own line with two
// spaces, and all five cells, IDs included, are written as JSON strings.
QByteArray AsJson(const QString &path, const NameTable &table, bool decode)
{
    // Same order as the five cells Cells returns, so kFields[f] names cells.at(f).
    static const char *const kFields[] = {"platformID", "encodingID", "languageID", "nameID", "value"};
    QString out = QStringLiteral("{\"file\": ") + JsonString(path) + QStringLiteral(", \"fonts\": [");
    for (const NameTable::Font &font : table.fonts()) {
        out += (font.index ? QStringLiteral(", ") : QString()) + QStringLiteral("{\"fullName\": ")
            + JsonString(font.fullName) + QStringLiteral(", \"records\": [");
        bool first = true;
        const QStringList &lines = font.lines;
        for (const QString &line : lines) {
            const QStringList cells = Cells(line, decode);
            if (cells.isEmpty())
                continue;
            out += first ? QStringLiteral("\n  {") : QStringLiteral(",\n  {");
            first = false;
            for (int f = 0; f < 5; ++f) {
                out += (f ? QStringLiteral(", \"") : QStringLiteral("\"")) + QLatin1String(kFields[f])
                    + QStringLiteral("\": ") + JsonString(cells.at(f));
            }
            out += QLatin1Char('}');
        }
        out += QStringLiteral("]}");
    }
    out += QStringLiteral("]}\n");
    return out.toUtf8();
}

// Writes "quorvane-names: FILE: MESSAGE" to standard error in the local 8-bit encoding. It returns
// 1, the status for no font read.
int Fail(const QString &file, const QString &message)
{
    Write(stderr, QStringLiteral("quorvane-names: %1: %2\n").arg(file, message).toLocal8Bit());
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    bool raw = false;
    bool json = false;
    QStringList files;
    bool optionsEnded = false;
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    for (const QString &argument : arguments) {
        // After "--", and for any argument not starting with "-" or a lone "-", the argument is a
        // file. So "-- --raw" names a file called --raw.
        if (optionsEnded || !argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
            files << argument;
        } else if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (argument == QLatin1String("--raw")) {
            raw = true;
        } else if (argument == QLatin1String("--json")) {
            json = true;
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            Write(stdout, kUsage);
            return 0;
        } else {
            Write(stderr, QStringLiteral("quorvane-names: unknown option %1\n").arg(argument).toLocal8Bit());
            Write(stderr, kUsage);
            return 2;
        }
    }
    // No file, or two or more, is a usage error with status 2, even when the options were valid.
    if (files.size() != 1) {
        Write(stderr, kUsage);
        return 2;
    }
    const QString file = files.first();

    // The window would show the alert; here it becomes the one-line message.
    const Messages::Handler previous = Messages::SetHandler([](const Messages::Box &) {});
    // Between the two SetHandler calls, any message box GetSpot raises is dropped. The previous
    // handler comes back before anything else runs, and a missing spot is reported as one Fail
    // line naming the resources folder.
    const bool found = AFDKO::GetSpot();
    Messages::SetHandler(previous);
    if (!found)
        return Fail(file, QStringLiteral("There is no spot in %1.").arg(AFDKO::ResourcesFolder()));
    // Checked only once spot is found, so a missing spot is reported first even when the file is
    // also missing.
    if (!QFileInfo::exists(file))
        return Fail(file, QStringLiteral("No such file or directory"));

    NameTable table;
    QString error;
    if (!GetFontNames(file, table, &error))
        return Fail(file, error);
    // raw turns decoding off: both formats get !raw as their decode flag.
    Write(stdout, json ? AsJson(file, table, !raw) : AsLines(table, !raw));
    // A failed flush of buffered output turns an otherwise good run into status 1.
    return std::fflush(stdout) == 0 ? 0 : 1;
}

// quorvane-bench FILE: how much time the viewer adds to spot's own. Prints the
// medians of spot's run, of parsing its dump and of decoding every platform-3
// value, then the ratio (parse + decode) / spot. The goal is at most 1.0.
// Then the record list: filling it with the largest font's records as the
// window does, and switching decoding on for every row at once; the window's
// whole work after spot, (parse + list fill + list decode) / spot, is to stay
// within 1.5, and a decoding switch within one frame (16 ms).

#include "BenchSuite.h"

#include "extraction/AFDKO.h"
#include "extraction/DecodeUnicode.h"
#include "extraction/NameDumpParser.h"
#include "extraction/NameTable.h"
#include "extraction/SpotRunner.h"
#include "viewer/NameListModel.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

const char kUsage[] = "Usage: quorvane-bench [--runs N] FILE\n";

void Print(const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    int runs = 21;
    if (arguments.size() == 3 && arguments.at(0) == QLatin1String("--runs")) {
        runs = arguments.at(1).toInt();
        arguments = arguments.mid(2);
    }
    if (arguments.size() != 1 || runs < 1) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const QString file = arguments.first();
    if (!AFDKO::GetSpot())
        return 1;

    const SpotRunner runner(AFDKO::spot);
    SpotRunner::Result dump = runner.Run(file);
    if (dump.failure != SpotRunner::Failure::None) {
        Print(QStringLiteral("quorvane-bench: %1: %2\n").arg(file, runner.Describe(dump)));
        return 1;
    }

    NameTable table;
    qsizetype records = 0;
    qsizetype decoded = 0;

    BenchSuite suite(runs);
    suite.add(QStringLiteral("spot"), [&] { dump = runner.Run(file); });
    suite.add(QStringLiteral("parse"), [&] {
        table.removeAll();
        NameDumpParser::Parse(QString::fromUtf8(dump.output), table);
    });
    // What the list does with the decoding switch on: every platform-3 value
    // of every font through the decoder.
    suite.add(QStringLiteral("decode"), [&] {
        records = 0;
        decoded = 0;
        const QStringList keys = table.keys();
        for (const QString &key : keys) {
            const QStringList lines = table.value(key);
            for (const QString &line : lines) {
                ++records;
                const qsizetype tab = line.indexOf(QLatin1Char('\t'));
                if (QStringView(line).left(tab).toInt() != 3)
                    continue;
                const QString value = DecodeUnicode(line.mid(line.lastIndexOf(QLatin1Char('\t')) + 1));
                decoded += value.isEmpty() ? 0 : 1;
            }
        }
    });
    // The list shows one font at a time; the largest is the one that counts.
    NameListModel list;
    suite.add(QStringLiteral("list fill"), [&] {
        QStringList lines;
        const QStringList keys = table.keys();
        for (const QString &key : keys) {
            if (table.value(key).size() > lines.size())
                lines = table.value(key);
        }
        QList<QStringList> rows;
        rows.reserve(lines.size());
        for (const QString &line : std::as_const(lines)) {
            QStringList fields = line.split(QLatin1Char('\t'));
            if (fields.size() == 5)
                rows.append(std::move(fields));
        }
        list.RemoveAllRows();
        list.AddRows(rows);
        for (int row = 0; row < rows.size(); ++row)
            list.SetCellTagAt(row, 4, rows.at(row).at(4));
    });
    suite.add(QStringLiteral("list decode"), [&] {
        QStringList texts;
        texts.reserve(list.rowCount());
        for (int row = 0; row <= list.LastRowIndex(); ++row) {
            const QString raw = list.CellTagAt(row, 4);
            texts.append(list.CellTextAt(row, 0).toInt() == 3 ? DecodeUnicode(raw) : raw);
        }
        list.SetCellTextsOfColumn(4, texts);
    });
    suite.run();

    const double spot = suite.median(QStringLiteral("spot"));
    const double viewer = suite.median(QStringLiteral("parse")) + suite.median(QStringLiteral("decode"));
    Print(QStringLiteral("file: %1\nfonts: %2, records: %3, dump: %4 bytes, runs: %5\n")
              .arg(file)
              .arg(table.count())
              .arg(records)
              .arg(dump.output.size())
              .arg(runs));
    Print(suite.report());
    Print(QStringLiteral("ratio (parse + decode) / spot: %1\n").arg(spot > 0 ? viewer / spot : 0.0, 0, 'f', 3));
    const double window = suite.median(QStringLiteral("parse")) + suite.median(QStringLiteral("list fill"))
        + suite.median(QStringLiteral("list decode"));
    Print(QStringLiteral("list rows: %1\nratio (parse + list fill + list decode) / spot: %2\n")
              .arg(list.rowCount())
              .arg(spot > 0 ? window / spot : 0.0, 0, 'f', 3));
    return 0;
}

// SPDX-License-Identifier: Apache-2.0
// quorvane-bench FILE: how much time the viewer adds to spot's own. Prints the
// medians of spot's run, of parsing its dump and of decoding every value of
// platforms 0 and 3, then the ratio (parse + decode) / spot. The goal is at
// most 1.0.
// Before that, the real viewer window: a whole drop of FILE, showing it again
// without spot, and the decoding switch on every row. The window's own work
// after spot, (window drop - spot) / spot, is to stay within 1.5, and a
// decoding switch within one frame (16 ms). A keystroke in the find field,
// filtering every row of the shown font and painting the list, is to stay
// within one frame too.
// Last, comparing the file's fonts with a changed copy of them (every third
// value changed, every fiftieth record gone, one added per font), as
// quorvane-names --diff and File > Compare With… do once both files are
// read: the comparison alone and the comparison's list filled, each to stay
// within half of spot's run.

#include "BenchSuite.h"

#include "extraction/AFDKO.h"
#include "extraction/FontDocument.h"
#include "extraction/NameDumpParser.h"
#include "extraction/NameRecord.h"
#include "extraction/NameTable.h"
#include "extraction/SpotRunner.h"
#include "names/NameComparison.h"
#include "settings/Preferences.h"
#include "viewer/ComparisonModel.h"
#include "viewer/Window1.h"
#include "viewer/myListBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QStringList>

#include <cstdio>

#include <sys/resource.h>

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
    // The window is measured, not looked at: no display is needed.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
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
        NameDumpParser::Parse(QByteArrayView(dump.output), table);
    });
    // What the list does with the decoding switch on: every value of
    // platforms 0 and 3 of every font through the decoder.
    suite.add(QStringLiteral("decode"), [&] {
        records = 0;
        decoded = 0;
        for (const NameTable::Font &font : table.fonts()) {
            for (const NameRecord &record : font.records) {
                ++records;
                decoded += record.shownValue(true).isEmpty() ? 0 : 1;
            }
        }
    });
    // The real window, as a drop reaches it: spot, parsing, filling the list
    // and decoding; then the same file shown again without spot (fill and
    // decode alone), and the decoding switch on every row of the shown font.
    Preferences::pIsDecode = true;
    Window1 *window = Window1::Instance();
    // A drop returns at once; the read ends in the event loop.
    FontDocument *document = window->Document();
    // The repaints and layouts the steps of the last round left behind, on
    // their own line, so that the next step to run an event loop does not
    // take them for its own.
    suite.add(QStringLiteral("pending events"), [] { QCoreApplication::processEvents(); });
    // The document alone, as the window and quorvane-names read: spot run
    // from the event loop, its dump parsed on a worker thread.
    FontDocument alone;
    suite.add(QStringLiteral("document read"), [&] {
        QEventLoop loop;
        QObject::connect(&alone, &FontDocument::Finished, &loop, &QEventLoop::quit);
        alone.read(file);
        if (alone.isReading())
            loop.exec();
    });
    suite.add(QStringLiteral("window drop"), [&] {
        QEventLoop loop;
        QObject::connect(document, &FontDocument::Finished, &loop, &QEventLoop::quit);
        window->OpenFile(file);
        if (document->isReading())
            loop.exec();
    });
    suite.add(QStringLiteral("window show"), [&] {
        window->Reset();
        window->ShowInWindow(file);
    });
    QCheckBox *decodeBox = window->CheckBoxDecodeUnicode();
    suite.add(QStringLiteral("decoding switch"), [&] { decodeBox->setChecked(!decodeBox->isChecked()); });
    // Typing "name 173: café" into the find field a letter at a time, then
    // starting over; each keystroke filters the rows and paints the list, on
    // a window that is shown for it.
    const QString typed = QStringLiteral("name 173: caf\u00e9");
    int keystroke = 0;
    suite.add(QStringLiteral("find keystroke"), [&] {
        if (!window->isVisible()) {
            window->show();
            window->activateWindow();
            window->EditFind()->trigger();
        }
        window->FindField()->setText(typed.left(keystroke % typed.size() + 1));
        ++keystroke;
        window->ListBox1()->viewport()->repaint();
    });
    NameTable changed;
    qsizetype changes = 0;
    suite.add(QStringLiteral("compare"), [&] {
        if (changed.isEmpty()) {
            for (const NameTable::Font &font : table.fonts()) {
                QList<NameRecord> records;
                for (qsizetype i = 0; i < font.records.size(); ++i) {
                    const NameRecord &r = font.records.at(i);
                    if (i % 50 == 49)
                        continue;
                    records.append(i % 3 == 0 ? NameRecord(r.platformID(), r.encodingID(), r.languageID(),
                                                           r.nameID(), r.written() + "2", r.byteLength(),
                                                           r.position())
                                              : r);
                }
                records.append(NameRecord(3, 1, 0x409, 25, "Added", 10, int(records.size())));
                changed.append(font.fullName, records);
            }
        }
        changes = 0;
        for (const NameComparison::Font &font : NameComparison::CompareFonts(changed, table, true))
            changes += font.changeCount;
    });
    ComparisonModel comparisonList;
    suite.add(QStringLiteral("compare list"), [&] {
        comparisonList.SetChanges(NameComparison::Compare(changed.font(0).records, table.font(0).records, true),
                                  true);
    });
    suite.run();

    const double spot = suite.median(QStringLiteral("spot"));
    const double viewer = suite.median(QStringLiteral("parse")) + suite.median(QStringLiteral("decode"));
    const double windowWork = suite.median(QStringLiteral("window drop")) - spot;
    Print(QStringLiteral("file: %1\nfonts: %2, records: %3, dump: %4 bytes, rows shown: %5, runs: %6\n")
              .arg(file)
              .arg(table.count())
              .arg(records)
              .arg(dump.output.size())
              .arg(window->ListBox1()->LastRowIndex() + 1)
              .arg(runs));
    Print(suite.report());
    Print(QStringLiteral("ratio (window drop - spot) / spot: %1\n").arg(spot > 0 ? windowWork / spot : 0.0, 0, 'f', 3));
    Print(QStringLiteral("ratio (document read - spot) / spot: %1\n")
              .arg(spot > 0 ? (suite.median(QStringLiteral("document read")) - spot) / spot : 0.0, 0, 'f', 3));
    Print(QStringLiteral("ratio (parse + decode) / spot: %1\n").arg(spot > 0 ? viewer / spot : 0.0, 0, 'f', 3));
    Print(QStringLiteral("ratio find keystroke / spot: %1\n")
              .arg(spot > 0 ? suite.median(QStringLiteral("find keystroke")) / spot : 0.0, 0, 'f', 3));
    Print(QStringLiteral("changes compared: %1\n").arg(changes));
    // What a user waits for, each against spot's own run: a whole drop, a
    // font shown again, the decoding switch, a comparison and its list.
    for (const QString &step : {QStringLiteral("window drop"), QStringLiteral("window show"),
                                QStringLiteral("decoding switch"), QStringLiteral("compare"),
                                QStringLiteral("compare list")}) {
        Print(QStringLiteral("ratio %1 / spot: %2\n").arg(step).arg(spot > 0 ? suite.median(step) / spot : 0.0, 0, 'f', 3));
    }
    // The most this process held at once, every step included (the dump
    // kept for the parse step too): with a file near the output cap, the
    // bound of what reading it costs.
    struct rusage usage = {};
    ::getrusage(RUSAGE_SELF, &usage);
    Print(QStringLiteral("peak memory: %1 MiB\n").arg(usage.ru_maxrss / 1024));
    return 0;
}

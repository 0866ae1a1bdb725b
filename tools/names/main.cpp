// SPDX-License-Identifier: Apache-2.0
// quorvane-names: the records the viewer would list, printed for scripts and
// build pipelines, over one font or whole libraries. Same spot, same parser,
// same decoder as the window.

#include "BatchRunner.h"
#include "DiffRunner.h"
#include "DiffWalker.h"
#include "output/LineEscape.h"
#include "NamesOptions.h"
#include "OpenFileLimit.h"
#include "OutputStream.h"

#include "common/StandardDescriptors.h"
#include "common/TerminationSignals.h"
#include "common/Translations.h"
#include "extraction/AFDKO.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <unistd.h>

namespace {

// A batch or a comparison, until it ends or a signal ends it. A write
// blocked on a stalled pipe must return to see the signal; nohup and a
// shell's background job keep their ignored signals; afterwards the others
// have their default back.
template <class Runner>
int Run(Runner &runner, OutputStream &out)
{
    TerminationSignals signals({/*restartInterrupted*/ false, /*keepIgnored*/ true,
                                /*ignoreAfterwards*/ false});
    out.SetStopCheck(&TerminationSignals::Requested);
    QObject::connect(&signals, &TerminationSignals::Received, &runner,
                     [&runner](int signalNumber) { runner.Stop(128 + signalNumber); });
    QObject::connect(&runner, &Runner::Finished, qApp, [](int status) { QCoreApplication::exit(status); });
    runner.Start();
    return QCoreApplication::exec();
}

int UsageError(OutputStream &err, const QString &message)
{
    err.Write(QByteArrayView("quorvane-names: " + LineEscape(message) + "\n" + NamesOptions::kTryHelp().toUtf8()
                             + "\n"));
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    // Before anything opens a file, which would otherwise take the place of
    // a closed standard descriptor and receive the records.
    const StandardDescriptors::Closed closed = StandardDescriptors::MakeSafe();
    QList<QByteArray> rawArguments;
    for (int i = 0; i < argc; ++i)
        rawArguments << QByteArray(argv[i]);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorvane-names"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVANE_VERSION));
    // The window's translations: the help, the reasons and the name check's
    // messages in the user's language.
    Translations::Install();

    OutputStream out(STDOUT_FILENO);
    OutputStream err(STDERR_FILENO, 0);

    NamesOptions options = NamesOptions::Parse(QCoreApplication::arguments(), QThread::idealThreadCount(),
                                               rawArguments);
    // What is printed must reach where the caller sent it; with nowhere to
    // go, the run fails before anything is read.
    if (closed.output && options.action != NamesOptions::Action::UsageError) {
        err.WriteText(QStringLiteral("quorvane-names: standard output: %1\n").arg(qt_error_string(EBADF)));
        return options.diff ? 2 : 1;
    }
    switch (options.action) {
    case NamesOptions::Action::Help:
    case NamesOptions::Action::Version:
        out.WriteText(options.message + QLatin1Char('\n'));
        if (!out.Flush()) {
            err.WriteText(QStringLiteral("quorvane-names: %1: %2\n").arg(NamesOptions::kStandardOutput(), out.Error()));
            return 1;
        }
        return 0;
    case NamesOptions::Action::UsageError:
        return UsageError(err, options.message);
    case NamesOptions::Action::Run:
        break;
    }

    if (options.diff) {
        const QString problem =
            DiffWalker::Problem(QFile::decodeName(options.paths.at(0)), QFile::decodeName(options.paths.at(1)));
        if (!problem.isEmpty())
            return UsageError(err, problem);
    }

    // The window would show an alert; here it is the one-line message. A
    // comparison that cannot read says so as diff(1) does, with 2.
    if (!AFDKO::FindSpot()) {
        err.WriteText(QStringLiteral("quorvane-names: %1\n").arg(AFDKO::NoSpotReason()));
        return options.diff ? 2 : 1;
    }

    if (options.diff) {
        DiffRunner diff(options, out, err);
        return Run(diff, out);
    }

    // Each spot run holds a few descriptors: more runs than the limit
    // allows would fail files for want of them.
    options.jobs = OpenFileLimit::JobsAllowed(options.jobs);
    BatchRunner batch(options, out, err);
    return Run(batch, out);
}

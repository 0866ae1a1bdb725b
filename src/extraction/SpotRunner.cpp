#include "SpotRunner.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

namespace {

// Standard error is only ever shown as one line of a message.
constexpr qsizetype kErrorOutputKept = 4096;

QString FirstLine(const QByteArray &text)
{
    const QList<QByteArray> lines = text.split('\n');
    for (const QByteArray &line : lines) {
        const QByteArray trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            return QString::fromLocal8Bit(trimmed);
    }
    return QString();
}

} // namespace

SpotRunner::SpotRunner(const QString &spotPath)
    : mSpotPath(spotPath)
{
}

QStringList SpotRunner::Arguments(const QString &fontPath)
{
    return {QStringLiteral("-t"), QStringLiteral("name=3"), QFileInfo(fontPath).absoluteFilePath()};
}

SpotRunner::Result SpotRunner::Run(const QString &fontPath) const
{
    Result result;
    QElapsedTimer clock;
    clock.start();

    QProcess process;
    process.setProgram(mSpotPath);
    process.setArguments(Arguments(fontPath));
    process.setStandardInputFile(QProcess::nullDevice());

    // Drained as it arrives (the wait functions below emit readyRead), so that
    // neither channel can pile up in QProcess's own buffers.
    bool overflow = false;
    const auto drainOutput = [&] {
        const QByteArray chunk = process.readAllStandardOutput();
        if (overflow)
            return;
        if (result.output.size() + chunk.size() > mOutputCap) {
            overflow = true;
            result.output = QByteArray();
            process.kill();
            return;
        }
        result.output += chunk;
    };
    const auto drainError = [&] {
        const QByteArray chunk = process.readAllStandardError();
        const qsizetype room = kErrorOutputKept - result.errorOutput.size();
        if (room > 0)
            result.errorOutput += chunk.left(room);
    };
    QObject::connect(&process, &QProcess::readyReadStandardOutput, drainOutput);
    QObject::connect(&process, &QProcess::readyReadStandardError, drainError);

    const QDeadlineTimer deadline(mTimeoutMs);
    process.start();
    if (!process.waitForStarted(int(qMax<qint64>(deadline.remainingTime(), 1)))) {
        result.failure = Failure::NotStarted;
        result.processError = process.errorString();
        process.kill();
        process.waitForFinished(1000);
        result.elapsedMs = clock.elapsed();
        return result;
    }

    bool timedOut = false;
    while (process.state() != QProcess::NotRunning) {
        const qint64 remaining = deadline.remainingTime();
        if (remaining == 0) {
            timedOut = true;
            process.kill();
            process.waitForFinished(2000);
            break;
        }
        process.waitForFinished(int(qMin<qint64>(remaining, 1000)));
    }
    // Whatever is still buffered after the end.
    drainOutput();
    drainError();
    result.elapsedMs = clock.elapsed();
    result.exitCode = process.exitCode();

    if (overflow)
        result.failure = Failure::TooMuchOutput;
    else if (timedOut)
        result.failure = Failure::TimedOut;
    else if (process.exitStatus() == QProcess::CrashExit)
        result.failure = Failure::Crashed;
    else if (process.exitCode() != 0)
        result.failure = Failure::ExitStatus;
    if (result.failure != Failure::None)
        result.output.clear();
    return result;
}

QString SpotRunner::Describe(const Result &result) const
{
    const QString words = FirstLine(result.errorOutput);
    switch (result.failure) {
    case Failure::None:
        return QString();
    case Failure::NotStarted:
        return QStringLiteral("spot could not be started: %1").arg(result.processError);
    case Failure::TimedOut:
        return QStringLiteral("spot did not finish within %1 s and was stopped")
            .arg(double(mTimeoutMs) / 1000.0);
    case Failure::TooMuchOutput:
        return QStringLiteral("spot printed more than %1 MiB and was stopped")
            .arg(double(mOutputCap) / (1024 * 1024));
    case Failure::Crashed:
        return words.isEmpty() ? QStringLiteral("spot crashed")
                               : QStringLiteral("spot crashed: %1").arg(words);
    case Failure::ExitStatus:
        return words.isEmpty() ? QStringLiteral("spot failed with exit status %1").arg(result.exitCode)
                               : words;
    }
    return QString();
}

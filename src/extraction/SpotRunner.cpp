#include "SpotRunner.h"

#include <QDeadlineTimer>
#include <QProcess>

namespace {

// Standard error is only ever shown as one line of a message.
constexpr qsizetype kErrorOutputKept = 4096;

// Real dumps are 1 KB to 1 MB.
constexpr qint64 kFirstReserve = 1024 * 1024;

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
    // The path stays as the user gave it: made absolute, a deep relative path
    // can pass PATH_MAX and fail although spot reads it fine. Only a name
    // that spot would take for an option gets "./" in front.
    const QString path = fontPath.startsWith(QLatin1Char('-')) ? QStringLiteral("./") + fontPath : fontPath;
    return {QStringLiteral("-t"), QStringLiteral("name=3"), path};
}

SpotRunner::Result SpotRunner::Run(const QString &fontPath) const
{
    Result result;

    QProcess process;
    process.setProgram(mSpotPath);
    process.setArguments(Arguments(fontPath));
    process.setStandardInputFile(QProcess::nullDevice());

    // Both channels are drained as data arrives (the wait functions below emit
    // readyRead), so that neither piles up in QProcess's own buffers. The dump
    // is read straight into one buffer, which past the first MiB takes the
    // whole cap at once: its pages only become resident as they are written,
    // and no growth step copies the dump or holds it twice.
    bool overflow = false;
    QByteArray &output = result.output;
    const auto drainOutput = [&] {
        const qint64 available = process.bytesAvailable();
        if (available <= 0)
            return;
        const qint64 size = output.size();
        if (overflow || size + available > mOutputCap) {
            process.readAllStandardOutput();
            if (!overflow) {
                overflow = true;
                output = QByteArray();
                process.kill();
            }
            return;
        }
        if (output.capacity() < size + available)
            output.reserve(size + available > kFirstReserve ? mOutputCap : kFirstReserve);
        output.resize(size + available);
        const qint64 got = process.read(output.data() + size, available);
        output.resize(size + qMax<qint64>(got, 0));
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
        result.output = QByteArray();
    else
        result.output.squeeze();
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

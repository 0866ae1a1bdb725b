// SPDX-License-Identifier: Apache-2.0
#include "SpotProcess.h"

#include "SchedulerTimes.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Standard error is only ever shown as one line of a message.
constexpr qsizetype kErrorOutputKept = 4096;

// Real dumps are 1 KB to 1 MB.
constexpr qint64 kFirstReserve = 1024 * 1024;

// After a kill, how long a reap may take: SIGKILL cannot be caught, so this
// is only ever reached by a process stuck in the kernel.
constexpr int kReapMs = 2000;

} // namespace

SpotProcess::SpotProcess(const QString &spotPath, QObject *parent)
    : QObject(parent)
    , mSpotPath(spotPath)
{
    connect(&mDeadline, &QTimer::timeout, this, &SpotProcess::Look);
}

SpotProcess::~SpotProcess()
{
    cancel();
    delete mSpent;
}

qint64 SpotProcess::processId() const
{
    return mProcess ? mProcess->processId() : 0;
}

void SpotProcess::start(const QByteArray &nativePath)
{
    const QString text = QFile::decodeName(nativePath);
    if (QFile::encodeName(text) == nativePath) {
        start(text);
        return;
    }
    // The file is opened here and its descriptor left open across spot's
    // exec alone: other children started meanwhile never see it.
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        start(text); // spot says why, in its words
        return;
    }
    const QString given = QStringLiteral("/dev/fd/%1").arg(fd);
    Launch(given, fd);
    mGivenName = given.toLatin1();
    mFileName = nativePath;
    ::close(fd);
}

void SpotProcess::start(const QString &fontPath)
{
    Launch(fontPath, -1);
}

void SpotProcess::Launch(const QString &fontPath, int passedFd)
{
    cancel();
    mResult = SpotRunner::Result();
    mStopped = SpotRunner::Failure::None;
    mGivenName.clear();
    mFileName.clear();

    mProcess = new QProcess(this);
    mProcess->setProgram(mSpotPath);
    mProcess->setArguments(SpotRunner::Arguments(fontPath));
    mProcess->setStandardInputFile(QProcess::nullDevice());
    if (passedFd >= 0)
        mProcess->setChildProcessModifier([passedFd] { ::fcntl(passedFd, F_SETFD, 0); });
    // Both channels are drained as data arrives, so that neither piles up in
    // QProcess's own buffers.
    connect(mProcess, &QProcess::readyReadStandardOutput, this, &SpotProcess::DrainOutput);
    connect(mProcess, &QProcess::readyReadStandardError, this, &SpotProcess::DrainError);
    connect(mProcess, &QProcess::finished, this, &SpotProcess::End);
    connect(mProcess, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // Every other error ends in finished(); this one never starts.
        if (error != QProcess::FailedToStart || !mProcess)
            return;
        mResult.failure = SpotRunner::Failure::NotStarted;
        mResult.processError = mProcess->errorString();
        End();
    });
    mBudget = RunBudget(mTimeoutMs);
    mOutputSeen = 0;
    mClock.start();
    mDeadline.start(RunBudget::kLookMs);
    mProcess->start();
}

void SpotProcess::Look()
{
    if (!mProcess || mStopped != SpotRunner::Failure::None)
        return;
    mBudget.Observe(mClock.elapsed(), SchedulerTimes::Of(processId()), mOutputSeen);
    if (mBudget.spent())
        Stop(SpotRunner::Failure::TimedOut);
}

qint64 SpotProcess::Remaining()
{
    Look();
    return mBudget.remaining();
}

void SpotProcess::cancel()
{
    if (!mProcess)
        return;
    mDeadline.stop();
    QProcess *process = mProcess;
    mProcess = nullptr;
    process->disconnect(this);
    process->kill();
    // Reaped here, so that no spot (not even a zombie) outlives the cancel.
    process->waitForFinished(kReapMs);
    delete process;
}

const SpotRunner::Result &SpotProcess::wait()
{
    if (mProcess && mProcess->state() == QProcess::Starting)
        mProcess->waitForStarted(int(qMax<qint64>(Remaining(), 1)));
    int reaps = 0;
    while (mProcess) {
        const qint64 remaining = Remaining();
        if (remaining == 0 && mStopped == SpotRunner::Failure::None)
            Stop(SpotRunner::Failure::TimedOut);
        if (mStopped != SpotRunner::Failure::None && ++reaps > 2) {
            End(); // killed and still not gone: give up waiting for it
            break;
        }
        const int slice = mStopped != SpotRunner::Failure::None ? kReapMs
                                                                : int(qMin<qint64>(remaining, RunBudget::kLookMs));
        mProcess->waitForFinished(slice);
        // A process that ended without finished() (it never started) ends here.
        if (mProcess && mProcess->state() == QProcess::NotRunning)
            End();
    }
    return mResult;
}

void SpotProcess::DrainOutput()
{
    if (!mProcess)
        return;
    const qint64 available = mProcess->bytesAvailable();
    if (available <= 0)
        return;
    mOutputSeen += available;
    QByteArray &output = mResult.output;
    const qint64 size = output.size();
    if (mStopped == SpotRunner::Failure::TooMuchOutput || size + available > mOutputCap) {
        mProcess->readAllStandardOutput();
        if (mStopped == SpotRunner::Failure::None) {
            output = QByteArray();
            Stop(SpotRunner::Failure::TooMuchOutput);
        }
        return;
    }
    // The dump is read straight into one buffer, which past the first MiB
    // takes the whole cap at once: its pages only become resident as they
    // are written, and no growth step copies the dump or holds it twice.
    if (output.capacity() < size + available)
        output.reserve(size + available > kFirstReserve ? mOutputCap : kFirstReserve);
    output.resize(size + available);
    const qint64 got = mProcess->read(output.data() + size, available);
    output.resize(size + qMax<qint64>(got, 0));
}

void SpotProcess::DrainError()
{
    if (!mProcess)
        return;
    const QByteArray chunk = mProcess->readAllStandardError();
    const qsizetype room = kErrorOutputKept - mResult.errorOutput.size();
    if (room > 0)
        mResult.errorOutput += chunk.left(room);
}

void SpotProcess::Stop(SpotRunner::Failure failure)
{
    if (mStopped == SpotRunner::Failure::None)
        mStopped = failure;
    mProcess->kill();
}

void SpotProcess::End()
{
    if (!mProcess)
        return;
    mDeadline.stop();
    // Whatever is still buffered after the end.
    DrainOutput();
    DrainError();
    if (!mGivenName.isEmpty())
        mResult.errorOutput.replace(mGivenName, mFileName);

    SpotRunner::Result &result = mResult;
    result.exitCode = mProcess->exitCode();
    if (result.failure != SpotRunner::Failure::NotStarted) {
        if (mStopped != SpotRunner::Failure::None)
            result.failure = mStopped;
        else if (mProcess->exitStatus() == QProcess::CrashExit)
            result.failure = SpotRunner::Failure::Crashed;
        else if (mProcess->exitCode() != 0)
            result.failure = SpotRunner::Failure::ExitStatus;
    }
    if (result.failure != SpotRunner::Failure::None)
        result.output = QByteArray();
    else
        result.output.squeeze();

    // This may run inside one of the process's own signals: it goes once the
    // next run has started, or with this object.
    mProcess->disconnect(this);
    delete mSpent;
    mSpent = mProcess;
    mProcess = nullptr;
    Q_EMIT Finished();
}

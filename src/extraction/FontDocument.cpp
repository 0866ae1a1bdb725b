// SPDX-License-Identifier: Apache-2.0
#include "FontDocument.h"

#include "AFDKO.h"
#include "FontTablesParser.h"
#include "NameDumpParser.h"
#include "NameRecord.h"
#include "SpotProcess.h"
#include "SpotRunner.h"

#include "common/FreedMemory.h"
#include "common/Localized.h"

#include <QCoreApplication>
#include <QFile>
#include <QFutureWatcher>
#include <QPromise>
#include <QThreadPool>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

namespace {

// The dump's fonts; with tables, what their head, OS/2 and maxp say, or,
// when spot could read only the names, why not.
NameTable Parse(const QByteArray &dump, bool tables, const QString &tablesFailure)
{
    NameTable table;
    NameDumpParser::Parse(QByteArrayView(dump), table);
    if (!tablesFailure.isEmpty()) {
        FontTables unreadable;
        unreadable.read = true;
        unreadable.failure = tablesFailure;
        table.setTables(QList<FontTables>(table.count(), unreadable));
    } else if (tables) {
        table.setTables(FontTablesParser::Parse(QByteArrayView(dump)));
    }
    return table;
}

} // namespace

FontDocument::FontDocument(QObject *parent)
    : QObject(parent)
    , mTimeoutMs(SpotRunner::kTimeoutMs)
    , mOutputCap(SpotRunner::kOutputCap)
{
    // Quitting ends a read at once: no spot is left to run on its own.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &FontDocument::cancel);
}

FontDocument::~FontDocument()
{
    cancel();
}

qint64 FontDocument::spotProcessId() const
{
    return mSpot ? mSpot->processId() : 0;
}

QString FontDocument::value(int font, int record, bool decode) const
{
    return mTable.font(font).records.value(record).shownValue(decode);
}

QString FontDocument::FileProblem(const QString &filePath)
{
    return FileProblem(QFile::encodeName(filePath));
}

QString FontDocument::FileProblem(const QByteArray &nativePath)
{
    // Opened, not only looked at, so that the answer is the system's own
    // (permission, a missing folder on the way); without blocking, so that a
    // FIFO with no writer answers at once.
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return qt_error_string(errno);
    struct stat info{};
    QString problem;
    if (::fstat(fd, &info) != 0)
        problem = qt_error_string(errno);
    else if (S_ISDIR(info.st_mode))
        problem = qt_error_string(EISDIR);
    else if (!S_ISREG(info.st_mode))
        problem = kNotARegularFile();
    // spot would call it no font at all, which says less than the truth.
    else if (info.st_size == 0)
        problem = kEmptyFile();
    ::close(fd);
    return problem;
}

void FontDocument::cancel()
{
    ++mGeneration;
    const bool wasReading = mReading;
    mReading = false;
    if (mSpot) {
        mSpot->disconnect(this);
        mSpot->cancel();
        mSpot->deleteLater();
        mSpot = nullptr;
    }
    StopParsing();
    if (wasReading) {
        mTable.removeAll();
        mFailure.clear();
    }
}

void FontDocument::StopParsing()
{
    // The worker finishes its parse on its own; its table is dropped.
    if (mParsing) {
        mParsing->disconnect(this);
        mParsing->deleteLater();
        mParsing = nullptr;
    }
}

QString FontDocument::Begin(const QByteArray &nativePath)
{
    cancel();
    mNativePath = nativePath;
    mFilePath = QFile::decodeName(nativePath);
    mTable.removeAll();
    mFailure.clear();
    mReading = true;
    mTablesFailure.clear();

    return SpotPath().isEmpty() ? AFDKO::kNoSpot() : FileProblem(nativePath);
}

QString FontDocument::SpotPath() const
{
    return mSpotPath.isEmpty() ? AFDKO::spot : mSpotPath;
}

SpotRunner FontDocument::Runner() const
{
    SpotRunner runner(SpotPath());
    runner.setTimeout(mTimeoutMs);
    runner.setOutputCap(mOutputCap);
    runner.setTables(mReadTables);
    return runner;
}

void FontDocument::read(const QString &filePath)
{
    readNative(QFile::encodeName(filePath));
}

void FontDocument::readNative(const QByteArray &nativePath)
{
    const QString problem = Begin(nativePath);
    if (!problem.isEmpty()) {
        // Reported as every outcome is, from the event loop: a caller can
        // rely on read() never finishing before it returns.
        const quint64 generation = mGeneration;
        QMetaObject::invokeMethod(this, [this, generation, problem] {
            if (generation == mGeneration)
                Complete(NameTable(), problem);
        }, Qt::QueuedConnection);
        return;
    }
    StartSpot(mReadTables);
}

void FontDocument::StartSpot(bool tables)
{
    mTablesInRun = tables;
    mSpot = new SpotProcess(SpotPath(), this);
    mSpot->setTimeout(mTimeoutMs);
    mSpot->setOutputCap(mOutputCap);
    mSpot->setTables(tables);
    connect(mSpot, &SpotProcess::Finished, this, &FontDocument::SpotFinished);
    mSpot->start(mNativePath);
}

bool FontDocument::readNow(const QString &filePath)
{
    const QString problem = Begin(QFile::encodeName(filePath));
    if (!problem.isEmpty()) {
        Complete(NameTable(), problem);
        return false;
    }
    SpotRunner runner = Runner();
    SpotRunner::Result result = runner.Run(filePath);
    QString tablesFailure;
    if (mReadTables && result.failure == SpotRunner::Failure::ExitStatus) {
        tablesFailure = runner.Describe(result);
        runner.setTables(false);
        result = runner.Run(filePath);
        if (result.failure != SpotRunner::Failure::None)
            tablesFailure.clear();
    }
    const bool ran = result.failure == SpotRunner::Failure::None;
    Complete(ran ? Parse(result.output, mReadTables, tablesFailure) : NameTable(), runner.Describe(result),
             result.output.size());
    return !mTable.isEmpty();
}

void FontDocument::SpotFinished()
{
    SpotProcess *spot = mSpot;
    mSpot = nullptr;
    spot->disconnect(this);
    spot->deleteLater();
    SpotRunner::Result result = spot->result();
    // spot gives up on the whole run when head or OS/2 is damaged: the names
    // it could still read are read again alone, and the tables' rules told
    // why they are skipped.
    if (mTablesInRun && result.failure == SpotRunner::Failure::ExitStatus) {
        mTablesFailure = Runner().Describe(result);
        StartSpot(false);
        return;
    }
    if (result.failure != SpotRunner::Failure::None) {
        Complete(NameTable(), Runner().Describe(result));
        return;
    }

    // A dump of many megabytes takes a while to parse: not on this thread,
    // which may be drawing a window.
    auto promise = std::make_shared<QPromise<NameTable>>();
    mParsing = new QFutureWatcher<NameTable>(this);
    const qint64 dumpSize = result.output.size();
    // The watcher goes with a cancel, and its finished() with it.
    connect(mParsing, &QFutureWatcherBase::finished, this, [this, dumpSize] {
        const NameTable table = mParsing->future().resultCount() > 0 ? mParsing->result() : NameTable();
        StopParsing();
        Complete(table, QString(), dumpSize);
    });
    mParsing->setFuture(promise->future());
    QThreadPool::globalInstance()->start([promise, dump = std::move(result.output), tables = mReadTables,
                                          failure = mTablesFailure] {
        promise->start();
        promise->addResult(Parse(dump, tables, failure));
        promise->finish();
    });
}

void FontDocument::ReleaseMemory(qint64 dumpSize)
{
    // A crafted font's dump and table can run to hundreds of megabytes that
    // the next small font would otherwise keep resident. Given back after a
    // large read (its dump is gone) and after the read that follows one (its
    // table is gone), once the listeners have let go of theirs: from the
    // event loop.
    if (dumpSize < FreedMemory::kWorthGivingBack)
        return;
    QMetaObject::invokeMethod(this, [] { FreedMemory::GiveBack(); }, Qt::QueuedConnection);
}

void FontDocument::Complete(const NameTable &table, const QString &failure, qint64 dumpSize)
{
    const qint64 previousDumpSize = mDumpSize;
    mReading = false;
    mDumpSize = dumpSize;
    mTable = table;
    mFailure = failure;
    if (mFailure.isEmpty() && mTable.isEmpty())
        mFailure = kNoNameTable();
    Q_EMIT Finished(mFailure.isEmpty());
    ReleaseMemory(qMax(previousDumpSize, dumpSize));
}

QString FontDocument::kNotARegularFile(const QString &languageCode)
{
    return Localized::GetLocalizedString("FontDocument.kNotARegularFile", QStringLiteral("not a regular file"),
                                         languageCode);
}

QString FontDocument::kEmptyFile(const QString &languageCode)
{
    return Localized::GetLocalizedString("FontDocument.kEmptyFile", QStringLiteral("the file is empty"),
                                         languageCode);
}

QString FontDocument::kNoNameTable(const QString &languageCode)
{
    return Localized::GetLocalizedString("FontDocument.kNoNameTable", QStringLiteral("no name table"), languageCode);
}

// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "NameTable.h"

#include <QObject>
#include <QString>

class SpotProcess;
class SpotRunner;
template <typename T> class QFutureWatcher;

// One font file as the application knows it, without any window: reading it
// through spot, its fonts and their name records, a record's value as shown,
// and, when a read fails, why, as one plain translated sentence.
//
// read() returns at once: spot runs beside the event loop and a large dump is
// parsed on a worker thread, then Finished reports the outcome. A new read,
// cancel(), the document's end and the application's quitting each end the
// read in progress and its spot at once.
class FontDocument : public QObject
{
    Q_OBJECT
public:
    explicit FontDocument(QObject *parent = nullptr);
    ~FontDocument() override;

    // The tool and the bounds of a read: AFDKO::spot and SpotRunner's
    // bounds unless set otherwise (tests narrow them).
    void setSpotPath(const QString &path) { mSpotPath = path; }
    void setTimeout(int milliseconds) { mTimeoutMs = milliseconds; }
    void setOutputCap(qint64 bytes) { mOutputCap = bytes; }
    // Whether a read also takes head, OS/2 and maxp, for the rules that
    // compare them with the names; off unless set.
    void setReadTables(bool tables) { mReadTables = tables; }

    // Empties the document and starts reading the file; Finished follows,
    // unless the read is cancelled first.
    void read(const QString &filePath);
    // The same for a path as the system holds it, which need not be UTF-8
    // (an old archive's Shift_JIS names): its bytes reach the file.
    void readNative(const QByteArray &nativePath);
    // The same read, to its end, before returning; answers whether at least
    // one font was read. For the command-line tools and tests.
    bool readNow(const QString &filePath);
    // Ends a read in progress, with no Finished; the document stays empty.
    void cancel();

    bool isReading() const { return mReading; }
    QString filePath() const { return mFilePath; }
    // The path's bytes, as the system holds them.
    QByteArray nativePath() const { return mNativePath; }
    // The size of spot's dump of the file last read; 0 when it failed.
    qint64 dumpSize() const { return mDumpSize; }
    // The fonts of the file last read; empty while reading and after a failure.
    const NameTable &table() const { return mTable; }
    // Why the last read failed; empty when it did not.
    QString failure() const { return mFailure; }
    // The process id of the spot now running, or 0; to check that none is
    // left behind.
    qint64 spotProcessId() const;

    // A record's value as a list shows it: raw as spot wrote it, or, with
    // decoding on, decoded where the decoding rule says so.
    QString value(int font, int record, bool decode) const;

    // Why the file cannot be read at all, or an empty string when it can be
    // opened for reading and is a regular file with something in it. Never
    // blocks, not even on a FIFO, which would make spot wait for a writer.
    static QString FileProblem(const QString &filePath);
    static QString FileProblem(const QByteArray &nativePath);

    static QString kNotARegularFile(const QString &languageCode = QString());
    static QString kEmptyFile(const QString &languageCode = QString());
    static QString kNoNameTable(const QString &languageCode = QString());

Q_SIGNALS:
    // A read has ended: ok when at least one font was read (table()),
    // otherwise failure() says why.
    void Finished(bool ok);

private:
    // Starts a read; answers why the file cannot be read, or nothing.
    QString Begin(const QByteArray &nativePath);
    // The spot this document runs, and a runner with its bounds.
    QString SpotPath() const;
    // Starts spot on the file being read, with or without the tables.
    void StartSpot(bool tables);
    SpotRunner Runner() const;
    void SpotFinished();
    void Complete(const NameTable &table, const QString &failure, qint64 dumpSize = 0);
    // Gives the memory a large dump and its table took back to the system.
    void ReleaseMemory(qint64 dumpSize);
    void StopParsing();

    QString mSpotPath;
    int mTimeoutMs;
    qint64 mOutputCap;
    bool mReadTables = false;
    // The run under way asks for the tables; and why a run with them failed
    // where the names alone were then read.
    bool mTablesInRun = false;
    QString mTablesFailure;

    QString mFilePath;
    QByteArray mNativePath;
    NameTable mTable;
    qint64 mDumpSize = 0;
    QString mFailure;
    bool mReading = false;
    // Counts reads and cancels: an outcome that arrives for an earlier one
    // is dropped.
    quint64 mGeneration = 0;

    SpotProcess *mSpot = nullptr;
    QFutureWatcher<NameTable> *mParsing = nullptr;
};

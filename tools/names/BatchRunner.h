// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "JsonFormatter.h"
#include "NamesFile.h"
#include "NamesOptions.h"
#include "PathWalker.h"
#include "TextFormatter.h"

#include <QList>
#include <QObject>

#include <map>

class NamesReader;
class OutputStream;

// Reads the files of a batch with up to --jobs readers at once and writes
// each file as soon as it and every file before it are done, so the output
// keeps the order of the command line whatever finishes first. Files done
// ahead of a slow one wait as parsed records, never as output, and no more
// than twice the number of jobs are under way: memory stays bounded by a few
// files' records.
class BatchRunner : public QObject
{
    Q_OBJECT
public:
    BatchRunner(const NamesOptions &options, OutputStream &out, OutputStream &err, QObject *parent = nullptr);

    void Start();
    // Ends the batch at once: spot runs are stopped, nothing more is written.
    void Stop(int exitStatus);

Q_SIGNALS:
    void Finished(int exitStatus);

private:
    void Fill();
    void Completed(qint64 sequence, const NamesFile &file);
    void WriteReady();
    void Write(NamesFile &file);
    // One line on standard error: the file and why it gave no output.
    void Report(const NamesFile &file, const QString &reason);
    void Finish(int exitStatus);

    NamesOptions mOptions;
    OutputStream &mOut;
    OutputStream &mErr;
    PathWalker mWalker;
    TextFormatter mText;
    JsonFormatter mJson;
    QList<NamesReader *> mReaders;
    std::map<qint64, NamesFile> mDone;
    qint64 mNextSequence = 0;
    qint64 mNextToWrite = 0;
    bool mWalkOver = false;
    bool mFinished = false;
    bool mSomeFailed = false;
};

// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "DiffFormatter.h"
#include "DiffPair.h"
#include "NamesOptions.h"

#include <QList>
#include <QObject>

class NamesReader;
class OutputStream;

// quorvane-names --diff: reads the pairs of files with up to --jobs pairs
// under way at once and writes each pair in order as soon as both its files
// and every pair before it are read. Ends as diff(1) does: 0 when nothing
// differs, 1 when something does, 2 when a file cannot be read or the
// output cannot be written.
class DiffRunner : public QObject
{
    Q_OBJECT
public:
    DiffRunner(const NamesOptions &options, OutputStream &out, OutputStream &err, QObject *parent = nullptr);

    void Start();
    // Ends at once: spot runs are stopped, nothing more is written.
    void Stop(int exitStatus);

Q_SIGNALS:
    void Finished(int exitStatus);

private:
    void Fill();
    void Completed(qint64 sequence, const NamesFile &file);
    void WriteReady();
    void Finish(int exitStatus);
    NamesFile &Side(qint64 sequence);

    DiffFormatter mFormatter;
    OutputStream &mOut;
    OutputStream &mErr;
    QList<DiffPair> mPairs;
    QList<int> mPending; // per pair, the sides still being read
    QList<NamesReader *> mReaders;
    qint64 mNextFile = 0; // 2 × pair + side
    qsizetype mNextToWrite = 0;
    bool mFinished = false;
    bool mDiffers = false;
    bool mTrouble = false;
};

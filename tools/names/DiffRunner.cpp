// SPDX-License-Identifier: Apache-2.0
#include "DiffRunner.h"

#include "DiffWalker.h"
#include "LineEscape.h"
#include "NamesReader.h"
#include "OutputStream.h"

#include <QFile>
#include <QTimer>

namespace {

// Paths 0 and 1 are the older and newer sides. withPath is set when DiffWalker takes both as
// folders, and the two roots fill the "Only in" lines.
DiffFormatter::Style FormatterStyle(const NamesOptions &options)
{
    const QString older = QFile::decodeName(options.paths.value(0));
    const QString newer = QFile::decodeName(options.paths.value(1));
    return {options.json, !options.raw, DiffWalker::Folders(older, newer), older, newer};
}

} // namespace

DiffRunner::DiffRunner(const NamesOptions &options, OutputStream &out, OutputStream &err, QObject *parent)
    : QObject(parent)
    , mFormatter(FormatterStyle(options))
    , mOut(out)
    , mErr(err)
    , mPairs(DiffWalker::Pairs(QFile::decodeName(options.paths.value(0)),
                               QFile::decodeName(options.paths.value(1))))
    , mPending(mPairs.size(), 0)
{
    // Both files of a pair are read at once: --jobs counts pairs.
    for (int i = 0; i < 2 * options.jobs; ++i) {
        auto *reader = new NamesReader(this);
        connect(reader, &NamesReader::Done, this, &DiffRunner::Completed);
        mReaders.append(reader);
    }
}

void DiffRunner::Start()
{
    QTimer::singleShot(0, this, &DiffRunner::Fill);
}

void DiffRunner::Stop(int exitStatus)
{
    for (NamesReader *reader : std::as_const(mReaders))
        reader->Cancel();
    Finish(exitStatus);
}

// Two sequences per pair: even is the older file, odd is the newer. Sequence 5 is pair 2's newer
// file.
NamesFile &DiffRunner::Side(qint64 sequence)
{
    DiffPair &pair = mPairs[sequence / 2];
    return sequence % 2 == 0 ? pair.older : pair.newer;
}

void DiffRunner::Fill()
{
    if (mFinished)
        return;
    // No more files under way than the readers hold twice over, so that
    // the tables waiting for a slow pair stay few.
    const qint64 mostUnderWay = 2 * qint64(mReaders.size());
    for (NamesReader *reader : std::as_const(mReaders)) {
        if (reader->Busy())
            continue;
        // mNextFile - 2 * mNextToWrite counts files handed out past the first unwritten pair,
        // which keeps waiting tables few.
        while (mNextFile < 2 * mPairs.size() && mNextFile - 2 * mNextToWrite < mostUnderWay) {
            const qint64 sequence = mNextFile++;
            const NamesFile &side = Side(sequence);
            // A side that is not there, or known to fail, needs no reading.
            if (side.path.isEmpty() || !side.error.isEmpty())
                continue;
            // Counted before the read starts, so WriteReady cannot write the pair while this side
            // is still being read.
            ++mPending[sequence / 2];
            reader->Start(sequence, NamesInput{side.path, QString()});
            break;
        }
    }
    WriteReady();
}

void DiffRunner::Completed(qint64 sequence, const NamesFile &file)
{
    // Only error and table are copied, so the side keeps the path it was given.
    NamesFile &side = Side(sequence);
    side.error = file.error;
    side.table = file.table;
    --mPending[sequence / 2];
    WriteReady();
    Fill();
}

void DiffRunner::WriteReady()
{
    // A pair is ready once its newer sequence has been handed out (2n+1 < mNextFile) and no read
    // of it is pending.
    while (!mFinished && mNextToWrite < mPairs.size() && 2 * mNextToWrite + 1 < mNextFile
           && mPending.at(mNextToWrite) == 0) {
        DiffPair &pair = mPairs[mNextToWrite];
        bool unreadable = false;
        for (const NamesFile *side : {&pair.older, &pair.newer}) {
            if (!side->path.isEmpty() && !side->error.isEmpty()) {
                unreadable = true;
                mErr.WriteText(QStringLiteral("quorvane-names: %1: %2\n").arg(QString::fromUtf8(LineEscapeBytes(side->path)), LineEscapeText(side->error)));
            }
        }
        if (unreadable) {
            mTrouble = true;
            mFormatter.WriteUnreadable(pair, mOut);
        } else if (mFormatter.Write(pair, mOut)) {
            mDiffers = true;
        }
        // Written pairs are not needed again.
        pair = DiffPair();
        ++mNextToWrite;
        if (mOut.Failed()) {
            // An output failure ends the run with 2 at once.
            Stop(2);
            return;
        }
    }
    if (mFinished || mOut.Stopped() || mNextToWrite < mPairs.size())
        return;
    // Trouble reading a file gives 2, any difference 1, and none 0, as diff(1) does.
    Finish(mTrouble ? 2 : mDiffers ? 1 : 0);
}

void DiffRunner::Finish(int exitStatus)
{
    if (mFinished)
        return;
    mFinished = true;
    // Statuses up to 2 flush the output, and a failed output turns any of them into 2.
    if (exitStatus <= 2) {
        if (!mOut.Flush() || mOut.Failed()) {
            mErr.WriteText(QStringLiteral("quorvane-names: standard output: %1\n").arg(mOut.Error()));
            exitStatus = 2;
        }
    }
    Q_EMIT Finished(exitStatus);
}

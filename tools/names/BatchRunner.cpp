// SPDX-License-Identifier: Apache-2.0
#include "BatchRunner.h"

#include "output/LineEscape.h"
#include "NamesReader.h"
#include "OutputStream.h"

#include "common/FreedMemory.h"
#include "names/FamilyChecker.h"
#include "names/NameChecker.h"

#include <QFileInfo>
#include <QTimer>

// Creates options.jobs readers, each owned by this runner and each with Done connected to
// Completed. With --check, readers also read the font tables that NameChecker gets in Write. The
// three formatters are set up once from the options.
BatchRunner::BatchRunner(const NamesOptions &options, OutputStream &out, OutputStream &err, QObject *parent)
    : QObject(parent)
    , mOptions(options)
    , mOut(out)
    , mErr(err)
    , mWalker(options.paths)
    , mText({PathWalker::ManyFiles(options.paths), !options.raw, options.explain, options.check})
    , mJson({!options.raw, options.explain, options.check})
    , mCsv({!options.raw, options.explain, options.check})
{
    for (int i = 0; i < options.jobs; ++i) {
        auto *reader = new NamesReader(this);
        reader->SetReadTables(options.check);
        connect(reader, &NamesReader::Done, this, &BatchRunner::Completed);
        mReaders.append(reader);
    }
}

// The CSV header goes out before any file. Fill is deferred to the event loop, so Finished, which
// Fill can reach through WriteReady, is emitted only after Start has returned.
void BatchRunner::Start()
{
    if (mOptions.csv)
        mOut.Write(QByteArrayView(mCsv.Header()));
    QTimer::singleShot(0, this, &BatchRunner::Fill);
}

// Every reader is cancelled before Finish. Results arriving afterwards are dropped, because Fill
// and WriteReady both return once mFinished is set.
void BatchRunner::Stop(int exitStatus)
{
    for (NamesReader *reader : std::as_const(mReaders))
        reader->Cancel();
    Finish(exitStatus);
}

// Each idle reader gets at most one file per call. An input that already carries an error takes a
// sequence number and goes straight into mDone, and the inner loop goes on looking for a real file
// for the same reader.
void BatchRunner::Fill()
{
    if (mFinished)
        return;
    const qint64 mostUnderWay = 2 * qint64(mReaders.size());
    for (NamesReader *reader : std::as_const(mReaders)) {
        if (reader->Busy())
            continue;
        // Stops handing out files once sequences given out minus sequences written reaches twice
        // the reader count. With 4 jobs, files 0 to 7 may be under way while file 0 is still
        // unwritten, but file 8 waits.
        while (!mWalkOver && mNextSequence - mNextToWrite < mostUnderWay) {
            NamesInput input;
            if (!mWalker.Next(input)) {
                mWalkOver = true;
                break;
            }
            const qint64 sequence = mNextSequence++;
            if (!input.error.isEmpty()) {
                // Known to fail before any reading: no reader needed.
                mDone.emplace(sequence, NamesFile{input.path, input.error, {}, {}, 0});
                continue;
            }
            reader->Start(sequence, input);
            break;
        }
    }
    // Called here too, because error inputs may already be next to write, or the walk may have
    // just ended with everything written.
    WriteReady();
}

// This reader is idle again, so after writing whatever is now in order, Fill can give it the next
// file.
void BatchRunner::Completed(qint64 sequence, const NamesFile &file)
{
    mDone.emplace(sequence, file);
    WriteReady();
    Fill();
}

void BatchRunner::WriteReady()
{
    // mDone is ordered, so begin() holds the lowest sequence, and files are written only while it
    // is exactly the next one. With {3, 4} done and 2 outstanding, nothing is written until 2
    // arrives; then 2, 3 and 4 go out in one pass.
    while (!mFinished && !mDone.empty() && mDone.begin()->first == mNextToWrite) {
        // Read before erase, since the entry is destroyed with it.
        const qint64 dumpSize = mDone.begin()->second.dumpSize;
        Write(mDone.begin()->second);
        mDone.erase(mDone.begin());
        if (dumpSize >= FreedMemory::kWorthGivingBack)
            FreedMemory::GiveBack();
        ++mNextToWrite;
        // A failed write ends the batch with 1 at once; no later file is written.
        if (mOut.Failed()) {
            Stop(1);
            return;
        }
    }
    // A stop signal cut a write short: its own handling, next in the event
    // loop, ends the batch with the signal's status.
    if (mFinished || mOut.Stopped() || !mWalkOver || mNextToWrite < mNextSequence)
        return;
    // Family problems need every member, so they are checked only after the last file is written.
    if (mOptions.check)
        WriteFamilyProblems();
    Finish(mSomeFailed ? 1 : 0);
}

// Any report makes the exit status 1. The path is escaped as bytes and the reason as text, so
// neither can break the one-line format.
void BatchRunner::Report(const NamesFile &file, const QString &reason)
{
    mSomeFailed = true;
    mErr.Write(QByteArrayView("quorvane-names: " + LineEscapeBytes(file.path) + ": " + LineEscape(reason) + '\n'));
}

void BatchRunner::Write(NamesFile &file)
{
    // A file with an error is still passed on to the chosen formatter after the report.
    if (!file.error.isEmpty())
        Report(file, file.error);
    // Checked only when its turn comes, so no more than one file's problems
    // are ever held.
    if (mOptions.check) {
        // canonicalFilePath is empty for a path that no longer resolves, so the given path stands
        // in as the key.
        QString canonical = QFileInfo(file.path).canonicalFilePath();
        if (canonical.isEmpty())
            canonical = file.path;
        for (const NameTable::Font &font : file.table.fonts()) {
            // One problem list per font, appended in font order, so last() is this font's list.
            file.problems.append(NameChecker::Check(font.records, font.tables));
            // A file reached twice (a link beside its target, a path given
            // twice) is one font, not two fonts of one name.
            if (!mFamilyFiles.contains(canonical))
                mMembers.append(FamilyMember::Of(file.path, font.index, font.records, font.tables));
            for (const NameProblem &problem : std::as_const(file.problems.last())) {
                if (problem.severity == NameProblem::Severity::Error)
                    mSomeFailed = true;
            }
        }
        // Inserted only after every font of the file, so all fonts of a file seen for the first
        // time become members.
        mFamilyFiles.insert(canonical);
    }
    if (mOptions.json) {
        mOut.Write(QByteArrayView(mJson.Line(file)));
        return;
    }
    if (mOptions.csv) {
        mCsv.Write(file, mOut);
        return;
    }
    // A nonempty refusal means nothing is written for the file, and it counts as a failure.
    const QString refusal = mText.Refusal(file);
    if (refusal.isEmpty())
        mText.Write(file, mOut);
    else
        Report(file, refusal);
}

void BatchRunner::WriteFamilyProblems()
{
    // All members are checked in one call, then dropped, since the batch is over.
    const QList<FamilyProblem> problems = FamilyChecker::Check(mMembers);
    mMembers.clear();
    for (const FamilyProblem &problem : problems) {
        if (problem.problem.severity == NameProblem::Severity::Error)
            mSomeFailed = true;
    }
    if (mOptions.json) {
        mOut.Write(QByteArrayView(mJson.FamilyLines(problems)));
    } else {
        mText.WriteFamilyProblems(problems, mOut);
    }
    if (mOut.Failed())
        Stop(1);
}

// Runs once. Only statuses 0 and 1 flush the output: a flush failure turns 0 into 1, and a failed
// output is reported as standard output and forces 1. Any other status is emitted unchanged.
void BatchRunner::Finish(int exitStatus)
{
    if (mFinished)
        return;
    mFinished = true;
    if (exitStatus == 0 || exitStatus == 1) {
        if (!mOut.Flush() && exitStatus == 0)
            exitStatus = 1;
        if (mOut.Failed()) {
            mErr.WriteText(
                QStringLiteral("quorvane-names: %1: %2\n").arg(NamesOptions::kStandardOutput(), mOut.Error()));
            exitStatus = 1;
        }
    }
    Q_EMIT Finished(exitStatus);
}

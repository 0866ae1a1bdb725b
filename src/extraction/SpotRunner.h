// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Runs spot on one font file and collects its name-table dump. The run is
// bounded: spot never returns on a FIFO or a stalled mount, and a crafted
// font can make it print gigabytes, so past the time-out or the output cap it
// is killed and the run fails like any other failure of the tool.
class SpotRunner
{
public:
    static constexpr int kTimeoutMs = 10 * 1000;
    static constexpr qint64 kOutputCap = qint64(64) * 1024 * 1024;

    enum class Failure {
        None,
        NotStarted,    // the tool could not be executed at all
        TimedOut,      // killed at the time-out
        TooMuchOutput, // killed at the output cap
        Crashed,       // ended by a signal we did not send
        ExitStatus,    // ended with a status other than 0
    };

    struct Result
    {
        Failure failure = Failure::None;
        QByteArray output;      // standard output; empty unless the run succeeded
        QByteArray errorOutput; // the start of standard error, for messages only
        int exitCode = 0;
        QString processError;   // the system's words when the tool could not start
    };

    explicit SpotRunner(const QString &spotPath);

    // Narrower bounds, for tests that must not wait the full time.
    void setTimeout(int milliseconds) { mTimeoutMs = milliseconds; }
    void setOutputCap(qint64 bytes) { mOutputCap = bytes; }
    void setTables(bool tables) { mTables = tables; }

    // The argument list spot is given for a font file: never a shell, the path
    // as given, with "./" before a relative name that starts with "-" so that
    // it is not read as an option. With tables, spot dumps head, OS/2 and
    // maxp as well, in the same run: one more process per font would cost
    // more than the lines it prints.
    static QStringList Arguments(const QString &fontPath, bool tables = false);

    // Runs spot to its end and answers what it did. Blocks: for the
    // command-line tools and tests; a window uses SpotProcess.
    Result Run(const QString &fontPath) const;

    // What went wrong, as one plain, translated sentence that a window can
    // show after the file's name; spot's own words where they say more.
    QString Describe(const Result &result) const;

    static QString kNotStarted(const QString &languageCode = QString());
    static QString kTookTooLong(const QString &languageCode = QString());
    static QString kPrintedTooMuch(const QString &languageCode = QString());
    static QString kCrashed(const QString &languageCode = QString());
    static QString kCrashedSaying(const QString &languageCode = QString());
    static QString kNotAFontFile(const QString &languageCode = QString());
    static QString kTruncated(const QString &languageCode = QString());
    static QString kExitStatus(const QString &languageCode = QString());
    static QString kSpotSays(const QString &languageCode = QString());

private:
    QString mSpotPath;
    int mTimeoutMs = kTimeoutMs;
    qint64 mOutputCap = kOutputCap;
    bool mTables = false;
};

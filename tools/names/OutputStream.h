// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Buffered writing to a file descriptor that remembers its first failure.
// stdio's fwrite would hide a full disk until fclose, and a tool whose output
// went nowhere must not end with status 0. Output that a stop cuts short ends
// at a line break.
class OutputStream
{
public:
    explicit OutputStream(int fd, qsizetype bufferSize = 64 * 1024);
    ~OutputStream();

    OutputStream(const OutputStream &) = delete;
    OutputStream &operator=(const OutputStream &) = delete;

    // Appends, writing out whenever the buffer is full. After a failure,
    // everything is dropped: the error stays the first one.
    void Write(QByteArrayView bytes);
    void WriteText(const QString &text) { Write(QByteArrayView(text.toUtf8())); }
    bool Flush();

    bool Failed() const { return !mError.isNull(); }

    // Asked between writes and when one is interrupted by a signal:
    // answering true ends the writing (everything further is dropped,
    // without an error), since the program is about to stop; a line already
    // begun is ended first, unless the reader has stopped reading. Otherwise
    // the write goes on.
    void SetStopCheck(bool (*stopRequested)()) { mStopRequested = stopRequested; }
    bool Stopped() const { return mStopped; }
    // The system's words for the failure ("No space left on device").
    QString Error() const { return mError; }

private:
    bool WriteOut(const char *data, qsizetype size);
    // Writes what is left of a line that a stop cut, when cut.
    void FinishLine(const char *data, qsizetype size, bool cut);

    int mFd;
    qsizetype mBufferSize;
    QByteArray mBuffer;
    QString mError;
    bool (*mStopRequested)() = nullptr;
    bool mStopped = false;
};

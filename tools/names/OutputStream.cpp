// SPDX-License-Identifier: Apache-2.0
#include "OutputStream.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <unistd.h>

namespace {

// How long the end of a cut line may take to go out once a stop was asked
// for: a reader that stopped reading gets no more than this.
constexpr int kLineEndWaitMs = 1000;

} // namespace

OutputStream::OutputStream(int fd, qsizetype bufferSize)
    : mFd(fd)
    , mBufferSize(bufferSize)
{
    mBuffer.reserve(bufferSize);
}

OutputStream::~OutputStream()
{
    Flush();
}

void OutputStream::Write(QByteArrayView bytes)
{
    if (Failed() || mStopped)
        return;
    if (mBufferSize == 0) {
        WriteOut(bytes.data(), bytes.size());
        return;
    }
    mBuffer.append(bytes);
    if (mBuffer.size() < mBufferSize)
        return;
    // Only whole lines leave the buffer before the end, so that output cut
    // short by a stop still ends with a line break; a single line longer
    // than the buffer goes out as it is.
    const qsizetype lineEnd = mBuffer.lastIndexOf('\n');
    const qsizetype size = lineEnd < 0 ? mBuffer.size() : lineEnd + 1;
    WriteOut(mBuffer.constData(), size);
    mBuffer.remove(0, size);
}

bool OutputStream::Flush()
{
    if (Failed() || mStopped)
        return false;
    const bool ok = WriteOut(mBuffer.constData(), mBuffer.size());
    mBuffer.clear();
    return ok;
}

bool OutputStream::WriteOut(const char *data, qsizetype size)
{
    const char *const start = data;
    while (size > 0) {
        // A signal that came during a partial write left no error to see.
        if (mStopRequested && mStopRequested()) {
            FinishLine(data, size, data != start && data[-1] != '\n');
            mStopped = true;
            return false;
        }
        const ssize_t written = ::write(mFd, data, size_t(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            mError = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

void OutputStream::FinishLine(const char *data, qsizetype size, bool cut)
{
    if (!cut)
        return;
    // The rest of the line already begun, so that a reader never gets half a
    // record; but never a wait on a reader that has stopped reading.
    const void *newline = std::memchr(data, '\n', size_t(size));
    qsizetype rest = newline ? static_cast<const char *>(newline) - data + 1 : size;
    while (rest > 0) {
        pollfd ready{mFd, POLLOUT, 0};
        const int polled = ::poll(&ready, 1, kLineEndWaitMs);
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled <= 0 || !(ready.revents & POLLOUT))
            return;
        const ssize_t written = ::write(mFd, data, size_t(rest));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        data += written;
        rest -= written;
    }
}

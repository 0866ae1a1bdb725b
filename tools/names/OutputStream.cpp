// SPDX-License-Identifier: Apache-2.0
#include "OutputStream.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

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
    if (mBuffer.size() + bytes.size() <= mBufferSize) {
        mBuffer.append(bytes);
        return;
    }
    if (!Flush())
        return;
    // A large piece goes straight out rather than through the buffer.
    if (bytes.size() >= mBufferSize)
        WriteOut(bytes.data(), bytes.size());
    else
        mBuffer.append(bytes);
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
    while (size > 0) {
        // A signal that came during a partial write left no error to see.
        if (mStopRequested && mStopRequested()) {
            mStopped = true;
            return false;
        }
        const ssize_t written = ::write(mFd, data, size_t(size));
        if (written < 0) {
            if (errno == EINTR) {
                if (mStopRequested && mStopRequested()) {
                    mStopped = true;
                    return false;
                }
                continue;
            }
            mError = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

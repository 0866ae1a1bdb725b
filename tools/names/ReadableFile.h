#pragma once

#include <QString>

// Whether a path can be given to spot: opened for reading first, so that a
// failure is told in the system's own words ("Permission denied", "Too many
// levels of symbolic links", ...) instead of spot's "bad file". Opening never
// blocks: a FIFO or a device is refused before anything waits on it.
class ReadableFile
{
public:
    // The reason the path cannot be read, or a null string when it can.
    static QString Check(const QString &path);
};

#pragma once

#include "NamesFile.h"
#include "NamesInput.h"

#include <QObject>

// Reads one file at a time into its fonts: the file is opened first (see
// ReadableFile), then spot runs on it. Done is emitted once per Start, also
// for a file that could not be read.
class NamesReader : public QObject
{
    Q_OBJECT
public:
    explicit NamesReader(QObject *parent = nullptr);

    void Start(qint64 sequence, const NamesInput &input);
    bool Busy() const { return mBusy; }
    // Stops the file in progress, spot included; Done is not emitted for it.
    void Cancel();

Q_SIGNALS:
    void Done(qint64 sequence, const NamesFile &file);

private:
    void Read();

    bool mBusy = false;
    qint64 mSequence = -1;
    NamesInput mInput;
};

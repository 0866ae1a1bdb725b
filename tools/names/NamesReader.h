// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "NamesFile.h"
#include "NamesInput.h"

#include <QObject>

class FontDocument;

// One reader of a batch: reads one file at a time through its own document,
// beside the event loop, so that several readers keep several spots busy.
// Done is emitted once per Start, also for a file that could not be read.
class NamesReader : public QObject
{
    Q_OBJECT
public:
    explicit NamesReader(QObject *parent = nullptr);

    // Whether reads take head, OS/2 and maxp too, which only the check needs.
    void SetReadTables(bool tables);

    void Start(qint64 sequence, const NamesInput &input);
    bool Busy() const { return mSequence >= 0; }
    // Ends the file in progress and kills its spot; Done is not emitted.
    void Cancel();

Q_SIGNALS:
    void Done(qint64 sequence, const NamesFile &file);

private:
    void Finished();

    FontDocument *mDocument;
    qint64 mSequence = -1;
};

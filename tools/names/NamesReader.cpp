// SPDX-License-Identifier: Apache-2.0
#include "NamesReader.h"

#include "extraction/FontDocument.h"

// The document is a child of the reader, so Qt deletes it along with the reader.
NamesReader::NamesReader(QObject *parent)
    : QObject(parent)
    , mDocument(new FontDocument(this))
{
    connect(mDocument, &FontDocument::Finished, this, &NamesReader::Finished);
}

void NamesReader::Start(qint64 sequence, const NamesInput &input)
{
    mSequence = sequence;
    mDocument->readNative(input.path);
}

void NamesReader::Cancel()
{
    mDocument->cancel();
    // Clearing the sequence makes Busy false at once, so the reader can be started again.
    mSequence = -1;
}

void NamesReader::Finished()
{
    const qint64 sequence = mSequence;
    // The sequence is cleared before Done is emitted, so a slot on Done sees the reader as free
    // and may Start it again from within the signal.
    mSequence = -1;
    // The problems list starts empty; the other fields come from the document as it ended.
    NamesFile file{mDocument->nativePath(), mDocument->failure(), mDocument->table(), {}, mDocument->dumpSize()};
    Q_EMIT Done(sequence, file);
}

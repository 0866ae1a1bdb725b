#include "NamesReader.h"

#include "ReadableFile.h"

#include "extraction/GetFontNames.h"

#include <QTimer>

NamesReader::NamesReader(QObject *parent)
    : QObject(parent)
{
}

void NamesReader::Start(qint64 sequence, const NamesInput &input)
{
    mBusy = true;
    mSequence = sequence;
    mInput = input;
    QTimer::singleShot(0, this, &NamesReader::Read);
}

void NamesReader::Cancel()
{
    mBusy = false;
    mSequence = -1;
}

void NamesReader::Read()
{
    if (!mBusy)
        return;
    NamesFile file;
    file.path = mInput.path;
    file.error = mInput.error;
    if (file.error.isNull())
        file.error = ReadableFile::Check(file.path);
    if (file.error.isNull()) {
        QString error;
        if (!GetFontNames(file.path, file.table, &error))
            file.error = error.isNull() ? QString(QLatin1String("")) : error;
    }
    mBusy = false;
    Q_EMIT Done(mSequence, file);
}

#include "TextFormatter.h"

#include "LineEscape.h"
#include "NamesFile.h"
#include "OutputStream.h"

#include "extraction/DecodeUnicode.h"

TextFormatter::TextFormatter(const Style &style)
    : mStyle(style)
{
}

void TextFormatter::Write(const NamesFile &file, OutputStream &out) const
{
    if (!file.error.isNull())
        return;
    const QByteArray path = mStyle.withPath ? (LineEscape(file.path) + QLatin1Char('\t')).toUtf8() : QByteArray();
    const QStringList keys = file.table.keys();
    QString line;
    for (const QString &key : keys) {
        const QByteArray fullName = LineEscape(key).toUtf8();
        const QStringList records = file.table.value(key);
        for (const QString &record : records) {
            QStringList cells = NameTable::Fields(record);
            if (cells.isEmpty())
                continue;
            if (mStyle.decode && cells.at(0).toInt() == 3)
                cells[4] = DecodeUnicode(cells.at(4));
            line.clear();
            for (const QString &cell : std::as_const(cells))
                line += QLatin1Char('\t') + LineEscape(cell);
            line += QLatin1Char('\n');
            out.Write(QByteArrayView(path));
            out.Write(QByteArrayView(fullName));
            out.WriteText(line);
            if (out.Failed())
                return;
        }
    }
}

#include "TextFormatter.h"

#include "LineEscape.h"
#include "NamesFile.h"
#include "OutputStream.h"

#include "extraction/NameRecord.h"

TextFormatter::TextFormatter(const Style &style)
    : mStyle(style)
{
}

void TextFormatter::Write(const NamesFile &file, OutputStream &out) const
{
    if (!file.error.isEmpty())
        return;
    const QByteArray path = mStyle.withPath ? (LineEscape(file.path) + QLatin1Char('\t')).toUtf8() : QByteArray();
    QString line;
    for (const NameTable::Font &font : file.table.fonts()) {
        const QByteArray fullName = LineEscape(font.fullName).toUtf8();
        for (const QString &record : font.lines) {
            QStringList cells = NameTable::Fields(record);
            if (cells.isEmpty())
                continue;
            cells[4] = NameRecord::ShownValue(NameRecord::HexID(cells.at(0)), cells.at(4), mStyle.decode);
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

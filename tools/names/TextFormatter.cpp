#include "TextFormatter.h"

#include "LineEscape.h"
#include "NamesFile.h"
#include "OutputStream.h"
#include "RecordCells.h"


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
            const QStringList cells = RecordCells::Cells(record, mStyle.decode, mStyle.explain);
            if (cells.isEmpty())
                continue;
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

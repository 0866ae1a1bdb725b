// SPDX-License-Identifier: Apache-2.0
#include "viewer/ListPaintRules.h"

#include <algorithm>

namespace ListPaintRules {

namespace {

// Only sets the opacity byte: 0x1F1F1F becomes 0xFF1F1F1F.
constexpr quint32 Opaque(quint32 rgb)
{
    return 0xFF000000u | rgb;
}

} // namespace

CellBackground Cell(qint64 row, bool selected, bool dark, const QSizeF &size)
{
    // A default CellBackground is unpainted, which is what a selected row gets back.
    CellBackground cell;
    if (selected)
        return cell;
    // Row 0 counts as even, so the first row is white in light mode and 0x1F1F1F in dark mode, and
    // row 1 is darker in both.
    const bool odd = row % 2 == 1;
    cell.painted = true;
    if (dark)
        cell.color = Opaque(odd ? 0x171717 : 0x1F1F1F);
    else
        cell.color = Opaque(odd ? 0xF1F2F2 : 0xFFFFFF);
    // One point short, so the grid line between rows stays visible.
    cell.fill = QRectF(0, 0, size.width(), size.height() - 1);
    return cell;
}

HeaderBackground Header(qint64 column, qint64 columnCount, bool dark, bool border,
                        qint64 systemVersion, const QSizeF &size)
{
    const qreal w = size.width();
    const qreal h = size.height();
    // The list's border runs over the heading's top point row.
    const qreal top = border ? 1 : 0;
    // With a border the separator sits two points in from the right edge, otherwise one; a heading
    // 80 points wide puts it at x 78 or 79.
    const qreal separatorX = border ? w - 2 : w - 1;

    HeaderBackground header;
    header.fill = QRectF(0, top, w, h);
    header.bottomLine = QLineF(0, h - 1, w, h - 1);
    // Only the last column has no separator.
    header.hasSeparator = column != columnCount - 1;

    qreal inset;
    // Any version below kFlatHeaderVersion, 0 included, gets the older style.
    if (systemVersion >= kFlatHeaderVersion) {
        header.background = Opaque(dark ? 0x171717 : 0xFFFFFF);
        header.bottomLineColor = Opaque(dark ? 0x383838 : (border ? 0xD5D5D5 : 0xDFDFDF));
        // Light separators are C0C0C0 at 40 % opacity.
        header.separatorColor = dark ? Opaque(0x303030) : 0x66C0C0C0u;
        inset = 5;
    } else {
        header.background = Opaque(dark ? 0x222222 : 0xFFFFFF);
        header.bottomLineColor = Opaque(dark ? 0x464646 : 0xE6E6E6);
        header.separatorColor = Opaque(dark ? 0x363636 : 0xD5D5D5);
        inset = 4;
    }
    // The separator stops inset points short of the top and the bottom: a flat heading 24 points
    // high draws it from y 5 to y 19.
    if (header.hasSeparator)
        header.separator = QLineF(separatorX, inset, separatorX, h - inset);
    return header;
}

bool IsDarkColor(quint32 rgb)
{
    const int r = (rgb >> 16) & 0xFF;
    const int g = (rgb >> 8) & 0xFF;
    const int b = rgb & 0xFF;
    // HSL lightness, the measure QColor::lightness() uses.
    const int lightness = (std::max({r, g, b}) + std::min({r, g, b})) / 2;
    return lightness < 128;
}

} // namespace ListPaintRules

// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <QtGlobal>

// How the record list paints its cell backgrounds and its column headings,
// decided from plain values so the rules hold without any window.
//
// Colours are 0xAARRGGBB with AA the opacity (FF opaque). Rectangles and lines
// are in points inside the area being painted, origin at its top left.
namespace ListPaintRules {

// Operating-system version from which the flatter heading style applies.
constexpr qint64 kFlatHeaderVersion = 110000;

struct CellBackground
{
    bool painted = false; // false: the view draws the row itself (selection)
    quint32 color = 0;
    QRectF fill;
};

struct HeaderBackground
{
    quint32 background = 0;
    QRectF fill;
    quint32 bottomLineColor = 0;
    QLineF bottomLine;
    bool hasSeparator = false;
    quint32 separatorColor = 0;
    QLineF separator;
};

// The background of one cell of the given row; size is the cell's area
// including the grid line below it.
CellBackground Cell(qint64 row, bool selected, bool dark, const QSizeF &size);

// The background, bottom line and right-hand separator of one column heading;
// size is the heading's area, whose top point row lies under the list's
// border when the list has one.
HeaderBackground Header(qint64 column, qint64 columnCount, bool dark, bool border,
                        qint64 systemVersion, const QSizeF &size);

// Whether a window colour (0xRRGGBB, any opacity byte ignored) belongs to a
// dark appearance.
bool IsDarkColor(quint32 rgb);

} // namespace ListPaintRules

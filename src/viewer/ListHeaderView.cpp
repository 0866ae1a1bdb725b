// SPDX-License-Identifier: Apache-2.0
#include "viewer/ListHeaderView.h"

#include "viewer/ListPaintRules.h"
#include "viewer/ListAppearance.h"

#include <QFrame>
#include <QPainter>
#include <QStyleOptionHeader>

ListHeaderView::ListHeaderView(QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
    , mSystemVersion([] { return qint64(0); })
{
    // Headings in a smaller type than the rows, as desktop lists set them;
    // it also lets the headings fit their 80-point columns in larger fonts.
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 11.0 / 13.0);
    setFont(small);
}

void ListHeaderView::SetSystemVersionReader(std::function<qint64()> reader)
{
    mSystemVersion = std::move(reader);
    viewport()->update();
}

bool ListHeaderView::ListHasBorder() const
{
    const auto *frame = qobject_cast<const QFrame *>(parentWidget());
    return frame && frame->frameShape() != QFrame::NoFrame && frame->frameWidth() > 0;
}

void ListHeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    if (!rect.isValid())
        return;
    const bool border = ListHasBorder();
    const bool dark = ListAppearance::IsDarkMode();

    // The rules count the list's border line above the heading as part of its
    // area; here the border belongs to the frame around the heading, so the
    // area starts one point higher when there is one.
    const int above = border ? 1 : 0;
    const QRect area = rect.adjusted(0, -above, 0, 0);
    const ListPaintRules::HeaderBackground rules = ListPaintRules::Header(
        logicalIndex, count(), dark, border, mSystemVersion(), area.size());

    painter->save();
    painter->setClipRect(rect, Qt::IntersectClip);
    painter->translate(area.topLeft());
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillRect(rules.fill, QColor::fromRgba(rules.background));
    painter->setPen(QColor::fromRgba(rules.bottomLineColor));
    painter->drawLine(rules.bottomLine);
    if (rules.hasSeparator) {
        painter->setPen(QColor::fromRgba(rules.separatorColor));
        painter->drawLine(rules.separator);
    }
    painter->restore();

    // The heading text and the sort arrow go over that background; a text
    // wider than its column ends in an ellipsis rather than run into the next.
    QStyleOptionHeaderV2 option;
    initStyleOption(&option);
    initStyleOptionForIndex(&option, logicalIndex);
    option.rect = rect;
    option.textElideMode = Qt::ElideRight;

    painter->save();
    if (option.sortIndicator != QStyleOptionHeader::None) {
        QStyleOptionHeader arrow = option;
        arrow.rect = style()->subElementRect(QStyle::SE_HeaderArrow, &option, this);
        style()->drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &arrow, painter, this);
        // Keep the text clear of the arrow in the narrow columns.
        if (arrow.rect.left() > rect.left() + rect.width() / 2)
            option.rect.setRight(arrow.rect.left() - 1);
    }
    style()->drawControl(QStyle::CE_HeaderLabel, &option, painter, this);
    painter->restore();
}

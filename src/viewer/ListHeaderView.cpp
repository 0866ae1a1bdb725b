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

    // The heading text and the sort arrow go over that background.
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = logicalIndex;
    option.text = model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
    const QVariant alignment =
        model() ? model()->headerData(logicalIndex, orientation(), Qt::TextAlignmentRole) : QVariant();
    if (alignment.isValid())
        option.textAlignment = Qt::Alignment(alignment.toInt());
    if (isSortIndicatorShown() && sortIndicatorSection() == logicalIndex)
        option.sortIndicator = sortIndicatorOrder() == Qt::AscendingOrder
            ? QStyleOptionHeader::SortDown
            : QStyleOptionHeader::SortUp;
    option.state |= QStyle::State_Enabled;
    if (isEnabled() && window()->isActiveWindow())
        option.state |= QStyle::State_Active;

    painter->save();
    style()->drawControl(QStyle::CE_HeaderLabel, &option, painter, this);
    if (option.sortIndicator != QStyleOptionHeader::None) {
        QStyleOptionHeader arrow = option;
        arrow.rect = style()->subElementRect(QStyle::SE_HeaderArrow, &option, this);
        style()->drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &arrow, painter, this);
    }
    painter->restore();
}

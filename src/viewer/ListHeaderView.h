// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QHeaderView>

#include <functional>

// The record list's column headings: a flat background with a bottom line and
// thin separators, in the colours of the light or dark appearance, under the
// heading texts and the sort arrow.
class ListHeaderView : public QHeaderView
{
    Q_OBJECT
public:
    explicit ListHeaderView(QWidget *parent = nullptr);

    // Which heading style to paint; asked at every paint.
    void SetSystemVersionReader(std::function<qint64()> reader);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    bool ListHasBorder() const;

    std::function<qint64()> mSystemVersion;
};

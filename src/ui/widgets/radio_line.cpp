#include "ui/widgets/radio_line.h"

#include <QStyleOptionButton>
#include <QStylePainter>

bool RadioLine::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

void RadioLine::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect indicator = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    const QRect text = contentsRect().adjusted(0, 0, -indicator.width() - 8, 0);
    p.drawItemText(text, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), option.text, QPalette::WindowText);
    QStyleOptionButton mark = option;
    mark.rect = QRect(QPoint(contentsRect().right() - indicator.width() + 1, indicator.top()), indicator.size());
    p.drawPrimitive(QStyle::PE_IndicatorRadioButton, mark);
    if (hasFocus()) {
        QStyleOptionFocusRect ring;
        ring.initFrom(this);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, ring);
    }
}

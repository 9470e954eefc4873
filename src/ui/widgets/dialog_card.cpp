/*
 * Lays a fixed-width card between two equal stretches on a dimming backdrop, and has the navigator
 * remove the whole screen on closing.
 */
#include "ui/widgets/dialog_card.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "ui/navigation/navigator.h"

DialogCard::DialogCard(int cardWidth, QWidget* parent)
    : Screen(parent) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 24, 24, 24);
    m_card = new QWidget(this);
    m_card->setObjectName(QStringLiteral("dialogCard"));
    m_card->setAttribute(Qt::WA_StyledBackground);
    // The id selector keeps the rule off the card's children, which would otherwise take on the
    // background and radius.
    m_card->setStyleSheet(QStringLiteral("#dialogCard { background: white; border-radius: 10px; }"));
    m_card->setFixedWidth(cardWidth);
    m_column = new QVBoxLayout(m_card);
    m_column->setContentsMargins(20, 18, 20, 18);
    m_column->setSpacing(12);
    outer->addStretch(1);
    outer->addWidget(m_card, 0, Qt::AlignHCenter);
    outer->addStretch(1);
}

void DialogCard::close() {
    if (Navigator* nav = navigator())
        nav->remove(this);
}

void DialogCard::mousePressEvent(QMouseEvent* event) {
    if (m_closesOnTapOutside && !m_card->geometry().contains(event->position().toPoint())) {
        event->accept();
        // Nothing touches the dialog after close(), since removal may destroy it; the press is
        // accepted beforehand.
        close();
        return;
    }
    Screen::mousePressEvent(event);
}

void DialogCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, 138));
}

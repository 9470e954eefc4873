/*
 * Makes a whole card behave as one button while its children do the drawing: paintEvent is empty,
 * and the focus ring and pressed shade come from an Overlay child kept on top. Press, release,
 * focus and enabled changes lead to refreshOverlay, which creates the overlay when first needed
 * and shows it while the card is down or has the focus. Mouse and keyboard both end in
 * QAbstractButton's clicked, which is passed on as tapped.
 */
#include "ui/widgets/tap_card.h"

#include <QChildEvent>
#include <QKeyEvent>
#include <QPainter>

#include "ui/look/theme.h"
#include "ui/widgets/accessible_parts.h"

bool isEnterKey(const QKeyEvent* event) {
    // The keypad's Enter carries KeypadModifier, so that bit is masked out before the comparison;
    // Shift or Ctrl remains and makes the result false.
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
           (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Draws the focus ring and the pressed shade above the card's children, letting every click through.
class TapCard::Overlay final : public QWidget {
public:
    explicit Overlay(TapCard* card)
        : QWidget(card)
        , m_card(card) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
        if (m_card->isDown()) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 24));
            p.drawRoundedRect(box, m_card->m_radius, m_card->m_radius);
        }
        if (m_card->hasFocus())
            Theme::drawFocusRing(p, rect(), m_card->m_ringColor, m_card->m_radius);
    }

private:
    TapCard* m_card;
};

TapCard::TapCard(QWidget* parent)
    : QAbstractButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // A card filled from its palette is filled as any other widget is, with Window, not the button face.
    setBackgroundRole(QPalette::Window);
    connect(this, &QAbstractButton::clicked, this, &TapCard::tapped);
    // A press dragged off the card emits released, and pressed again when it comes back, so the
    // shade follows the pointer.
    connect(this, &QAbstractButton::pressed, this, &TapCard::refreshOverlay);
    connect(this, &QAbstractButton::released, this, &TapCard::refreshOverlay);
}

void TapCard::setChoice(QAccessible::Role role) {
    exposeAsChoice(this, role);
}

void TapCard::setRadius(int radius) {
    m_radius = radius;
    refreshOverlay();
}

void TapCard::setRingColor(const QColor& color) {
    m_ringColor = color;
    if (m_overlay)
        m_overlay->update();
}

void TapCard::setRingMargins(const QMargins& margins) {
    m_ringMargins = margins;
    if (m_overlay)
        m_overlay->setGeometry(rect().marginsRemoved(margins));
}

// A card that was never focused or pressed gets no overlay; once made, it is hidden and reused.
void TapCard::refreshOverlay() {
    const bool shown = hasFocus() || isDown();
    if (!shown && !m_overlay)
        return;
    if (!m_overlay)
        m_overlay = new Overlay(this);
    // With margins of 4 on each side, a card of 200 by 100 gets an overlay of 192 by 92 at (4, 4).
    m_overlay->setGeometry(rect().marginsRemoved(m_ringMargins));
    m_overlay->setVisible(shown);
    // childEvent ignores children added while the overlay is hidden, so they may lie above it
    // until it is raised here.
    if (shown)
        m_overlay->raise();
    m_overlay->update();
}

void TapCard::paintEvent(QPaintEvent*) {
    // The children draw the card; the overlay draws its states.
}

void TapCard::keyPressEvent(QKeyEvent* event) {
    // click emits pressed, released and clicked in turn, so tapped follows as it does for the
    // mouse. Repeats of a held key do not come here, which keeps one long press from tapping again
    // and again.
    if (isEnterKey(event) && !event->isAutoRepeat())
        click();
    else
        QAbstractButton::keyPressEvent(event);
}

void TapCard::focusInEvent(QFocusEvent* event) {
    QAbstractButton::focusInEvent(event);
    refreshOverlay();
}

void TapCard::focusOutEvent(QFocusEvent* event) {
    QAbstractButton::focusOutEvent(event);
    refreshOverlay();
}

void TapCard::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    // The overlay is in no layout, so it has to be fitted to the card by hand.
    if (m_overlay)
        m_overlay->setGeometry(rect().marginsRemoved(m_ringMargins));
}

void TapCard::changeEvent(QEvent* event) {
    // The base class goes first because it clears the pressed state of a disabled button, which
    // refreshOverlay then reads through isDown.
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        refreshOverlay();
}

// The overlay's own arrival needs no raise: m_overlay is still null while its constructor adds it
// to the card.
void TapCard::childEvent(QChildEvent* event) {
    QAbstractButton::childEvent(event);
    // A child added later would cover the ring.
    if (event->added() && m_overlay && m_overlay->isVisible() && event->child() != m_overlay)
        m_overlay->raise();
}

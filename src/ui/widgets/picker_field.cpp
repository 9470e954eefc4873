/*
 * Draws a push button as a form field: setValue() stores the text and asks for a repaint, and
 * paintEvent() draws frame, text and mark by hand, so the button's own label is not used. Presses
 * still run through QPushButton, which emits clicked().
 */
#include "ui/widgets/picker_field.h"

#include <QKeyEvent>
#include <QPainter>

#include "ui/widgets/glyph.h"

PickerField::PickerField(const QString& hint, bool dropDown, QWidget* parent)
    : QPushButton(parent)
    , m_hint(hint)
    , m_dropDown(dropDown) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumHeight(38);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleDescription(hint);
}

void PickerField::setValue(const QString& value) {
    if (m_value == value)
        return;
    m_value = value;
    setToolTip(value);
    update();
}

void PickerField::keyPressEvent(QKeyEvent* event) {
    // A push button takes Enter by itself only as a default or auto-default button, so the key is
    // turned into a click here.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

QSize PickerField::sizeHint() const {
    return {200, 38};
}

void PickerField::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset centres a 1-pixel outline on the edge pixels, which keeps it sharp and
    // inside the widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(hasFocus() ? Qt::black : QColor(0xbd, 0xbd, 0xbd), hasFocus() ? 1.5 : 1));
    p.setBrush(isEnabled() ? Qt::white : QColor(0xf2, 0xf2, 0xf2));
    p.drawRoundedRect(box, 6, 6);
    const int markWidth = m_dropDown ? 28 : 0;
    // With the mark, a field 200 wide leaves 200 - 10 - 38 = 152 pixels for text.
    const QRect text = rect().adjusted(10, 0, -10 - markWidth, 0);
    const bool empty = m_value.isEmpty();
    p.setPen(empty ? QColor(0x9e, 0x9e, 0x9e) : Qt::black);
    p.setFont(font());
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
               fontMetrics().elidedText(empty ? m_hint : m_value, Qt::ElideRight, text.width()));
    if (m_dropDown)
        p.drawPixmap(QRect(width() - 8 - 20, (height() - 20) / 2, 20, 20),
                     Glyph::pixmap(Glyph::Kind::DropDown, Qt::black, 20));
}

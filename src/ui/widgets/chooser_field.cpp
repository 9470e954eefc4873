/*
 * Turns a read-only line edit into a button-like field. A left click, three keys and the
 * accessible action all end in the same tapped() signal; the field opens nothing itself. setMark()
 * reserves a right text margin, which sizeHint() counts and paintEvent() draws into, so the three
 * have to agree on the mark's measures.
 */
#include "ui/widgets/chooser_field.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionFrame>

#include "ui/widgets/accessible_parts.h"

namespace {

constexpr int kMarkSize = 20;
constexpr int kMarkMargin = 8;

QAccessibleInterface* chooserFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("ChooserField") || !object || !object->isWidgetType())
        return nullptr;
    // The interface can outlive the widget, so both lambdas go through a guarded pointer and fall
    // back to doing nothing or to an empty value.
    QPointer<ChooserField> field(static_cast<ChooserField*>(object));
    return new AccessibleButtonLike(
        field, QAccessible::ComboBox,
        [field] {
            if (field)
                emit field->tapped();
        },
        [field] { return field ? field->text() : QString(); });
}

} // namespace

ChooserField::ChooserField(const QString& hint, QWidget* parent)
    : QLineEdit(parent) {
    // A function-local static installs the factory once, with the first field, however many are
    // built.
    static const bool accessible = (QAccessible::installFactory(chooserFactory), true);
    (void)accessible;
    setReadOnly(true);
    setPlaceholderText(hint);
    setAccessibleName(hint);
    // setReadOnly() sets a cursor of its own, so the hand has to come after it.
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void ChooserField::setMark(const QIcon& icon) {
    m_mark = icon;
    setTextMargins(textMargins().left(), 0, icon.isNull() ? 0 : kMarkSize + kMarkMargin, 0);
    update();
}

QSize ChooserField::sizeHint() const {
    QSize hint = QLineEdit::sizeHint();
    const QFontMetrics fm = fontMetrics();
    const int longest = std::max(fm.horizontalAdvance(placeholderText()), fm.horizontalAdvance(text()));
    // The frame and the style's padding, measured on a wide probe, then the margins and two pixels either side.
    QStyleOptionFrame option;
    initStyleOption(&option);
    option.rect = QRect(0, 0, 1000, hint.height());
    // If the style leaves 990 of the 1000 pixels for text, chrome is 10; a 120-pixel hint with a
    // mark then needs 120 + 10 + 28 + 4 + 2 = 164.
    const int chrome = 1000 - style()->subElementRect(QStyle::SE_LineEditContents, &option, this).width();
    const QMargins m = textMargins();
    const int room = longest + chrome + m.left() + m.right() + 4 + 2;
    hint.setWidth(std::max(hint.width(), room));
    return hint;
}

void ChooserField::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (m_mark.isNull())
        return;
    QPainter p(this);
    const QRect at(width() - kMarkMargin - kMarkSize, (height() - kMarkSize) / 2, kMarkSize, kMarkSize);
    m_mark.paint(&p, at, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
}

void ChooserField::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    // A press dragged off the field and released outside it asks for nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit tapped();
}

void ChooserField::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit tapped();
        event->accept();
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

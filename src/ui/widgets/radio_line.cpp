/*
 * Makes a radio button that reports a choice without checking itself. The mouse, Enter, Space and
 * the accessible press all end in click(), whose clicked() signal is passed on as taken(). Arrow
 * keys are handled apart and just shift the focus, while paintEvent() puts the style's own
 * indicator at the right.
 */
#include "ui/widgets/radio_line.h"

#include <QKeyEvent>
#include <QPointer>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "ui/widgets/accessible_parts.h"

namespace {

class RadioLineAccessible final : public AccessibleButtonLike {
public:
    // The press holds a guarded pointer, so it does nothing once the line is gone.
    explicit RadioLineAccessible(RadioLine* line)
        : AccessibleButtonLike(line, QAccessible::RadioButton, [guard = QPointer(line)] {
            if (guard)
                guard->click();
        }) {}
    QAccessible::State state() const override {
        QAccessible::State s = AccessibleButtonLike::state();
        s.checkable = true;
        s.checked = static_cast<const QAbstractButton*>(widget())->isChecked();
        return s;
    }
    // The toggle a screen reader offers for a radio button takes the line, as the press does.
    QStringList actionNames() const override { return {pressAction(), toggleAction()}; }
    void doAction(const QString& name) override {
        AccessibleButtonLike::doAction(name == toggleAction() ? pressAction() : name);
    }
};

QAccessibleInterface* radioLineFactory(const QString& className, QObject* object) {
    // Qt offers each installed factory the class names of an object, and null lets it look
    // further. The string must match the class name, or the line loses this interface.
    if (className != QLatin1String("RadioLine") || !object || !object->isWidgetType())
        return nullptr;
    return new RadioLineAccessible(static_cast<RadioLine*>(object));
}

} // namespace

RadioLine::RadioLine(const QString& text, QWidget* parent)
    : QRadioButton(text, parent) {
    // The static makes the first line constructed install the factory, once for the whole program.
    static const bool accessible = (QAccessible::installFactory(radioLineFactory), true);
    (void)accessible;
    connect(this, &QAbstractButton::clicked, this, &RadioLine::taken);
}

bool RadioLine::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

void RadioLine::keyPressEvent(QKeyEvent* event) {
    // Enter and arrows from the keypad carry this modifier; without masking it they would not
    // count as plain keys.
    const auto mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && mods == Qt::NoModifier) {
        click();
        return;
    }
    const bool back = key == Qt::Key_Up || key == Qt::Key_Left;
    const bool on = key == Qt::Key_Down || key == Qt::Key_Right;
    if ((!back && !on) || mods != Qt::NoModifier) {
        QRadioButton::keyPressEvent(event);
        return;
    }
    // Qt's own move checks the line it lands on, and a screen acting on the choice would act on every step.
    event->accept();
    QList<RadioLine*> lines;
    // The line itself is kept in whatever its state, so that indexOf() finds it. Lines come in
    // child order.
    if (QWidget* p = parentWidget())
        for (RadioLine* line : p->findChildren<RadioLine*>(Qt::FindDirectChildrenOnly))
            if (line == this || (line->isVisible() && line->isEnabled()))
                lines << line;
    // There is no wrap at the ends: from the last of three lines, Down gives 3, which is out of
    // range, and the focus stays.
    const qsizetype at = lines.indexOf(this) + (on ? 1 : -1);
    if (at >= 0 && at < lines.size())
        lines.at(at)->setFocus(on ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void RadioLine::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect indicator = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    const QRect text = contentsRect().adjusted(0, 0, -indicator.width() - 8, 0);
    p.drawItemText(text, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), option.text, QPalette::WindowText);
    QStyleOptionButton mark = option;
    // QRect::right() is the last pixel inside, hence the + 1: in a width of 200, a mark of 16
    // covers 184 to 199.
    mark.rect = QRect(QPoint(contentsRect().right() - indicator.width() + 1, indicator.top()), indicator.size());
    p.drawPrimitive(QStyle::PE_IndicatorRadioButton, mark);
    if (hasFocus()) {
        QStyleOptionFocusRect ring;
        ring.initFrom(this);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, ring);
    }
}

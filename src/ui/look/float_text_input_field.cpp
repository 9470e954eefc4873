/*
 * Stacks a small label, a line edit and an error line, and keeps label and placeholder in step
 * with the edit's text and focus. Text changes, focus events and Return all end in refresh(),
 * which derives both from m_flag and the edit's state. Validation and saving run only when a
 * caller asks, through the functions given to the constructor.
 */
#include "ui/look/float_text_input_field.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/look/text_filter.h"
#include "ui/look/theme.h"

FloatTextInputField::FloatTextInputField(const QString& initialText, const QString& label, const QString& hint,
                                         Check check, Save save, QWidget* parent)
    : QWidget(parent)
    , m_floating(new QLabel(label, this))
    , m_edit(new QLineEdit(initialText, this))
    , m_error(new QLabel(this))
    , m_label(label)
    , m_hint(hint)
    , m_check(std::move(check))
    , m_save(std::move(save)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_floating->setFont(Theme::font(12));
    m_floating->setStyleSheet(QStringLiteral("color: rgba(0,0,0,150); background: transparent; padding-left: 8px;"));
    TextFilter::install(m_edit);
    m_edit->setAccessibleName(label);
    m_edit->setFont(Theme::font(16));
    m_edit->setMinimumHeight(44);
    m_edit->setStyleSheet(QStringLiteral(
        "QLineEdit { background: white; border: 0.8px solid grey; border-radius: 5px; padding: 10px 20px; }"
        "QLineEdit:focus { border: 1.5px solid black; }"
        "QLineEdit:disabled { border: 1px solid black; }"));
    m_error->setFont(Theme::font(12));
    m_error->setStyleSheet(QStringLiteral("color: #c62828; padding-left: 8px;"));
    m_error->setWordWrap(true);
    m_error->hide();
    layout->addWidget(m_floating);
    layout->addWidget(m_edit);
    layout->addWidget(m_error);
    // Focus given to this widget goes to the line edit, so another field may name this one in
    // setNextField() and Return lands in its edit.
    setFocusProxy(m_edit);
    m_edit->installEventFilter(this);
    connect(m_edit, &QLineEdit::textChanged, this, [this] { refresh(); });
    // A next field wins over a submit action. With neither, the focus leaves the edit for the
    // window itself.
    connect(m_edit, &QLineEdit::returnPressed, this, [this] {
        m_flag = false;
        refresh();
        if (m_next) {
            m_next->setFocus(Qt::TabFocusReason);
        } else if (m_submit) {
            m_submit();
        } else {
            m_edit->clearFocus();
            if (QWidget* page = window())
                page->setFocus(Qt::OtherFocusReason);
        }
    });
    // The initial text was set before textChanged was connected, so the first state has to be
    // worked out by hand.
    refresh();
}

QString FloatTextInputField::text() const {
    return m_edit->text();
}
void FloatTextInputField::setText(const QString& text) {
    m_edit->setText(text);
}
QString FloatTextInputField::errorText() const {
    // isHidden() tells only whether the error line itself was hidden, so the message can be read
    // even while the window is not shown.
    return m_error->isHidden() ? QString() : m_error->text();
}

// Without a check the message is empty, which counts as valid and hides an earlier error.
bool FloatTextInputField::validate() {
    const QString message = m_check ? m_check(text()) : QString();
    m_error->setText(message);
    m_error->setVisible(!message.isEmpty());
    return message.isEmpty();
}

void FloatTextInputField::save() {
    if (m_save)
        m_save(text());
}

bool FloatTextInputField::validateAll(const QList<FloatTextInputField*>& fields) {
    bool ok = true;
    // validate() stands left of &&, so it runs even after a failure; the other way round, the
    // fields after the first bad one would show no message.
    for (FloatTextInputField* f : fields)
        ok = f->validate() && ok;
    return ok;
}

// Only watches: the base class's result is returned, so the line edit still handles its focus
// events.
bool FloatTextInputField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_edit && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        m_flag = true;
        refresh();
    }
    return QWidget::eventFilter(watched, event);
}

void FloatTextInputField::refresh() {
    m_edit->setPlaceholderText(m_flag ? m_hint : m_label);
    // The label floats above while the field holds text or has the focus.
    const bool floating = !m_edit->text().isEmpty() || m_edit->hasFocus();
    // Emptied rather than hidden, so the label remains an item of the layout.
    m_floating->setText(floating ? m_label : QString());
}

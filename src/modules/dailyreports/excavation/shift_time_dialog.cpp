/*
 * Wraps a QTimeEdit in a dialog and hands the chosen time to a callback. The constructor builds
 * the editor and both buttons. The OK button and the Return key meet in pick(), which closes the
 * dialog before it reports, while CANCEL just closes.
 */
#include "modules/dailyreports/excavation/shift_time_dialog.h"

#include <QKeyEvent>
#include <QLocale>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "ui/look/theme.h"

ShiftTimeDialog::ShiftTimeDialog(const QTime& initial, bool twentyFourHour, std::function<void(const QTime&)> onPicked,
                                 QWidget* parent)
    : PlainDialog(tr("Select Time"), parent)
    , m_dial(new QTimeEdit)
    , m_onPicked(std::move(onPicked)) {
    setObjectName(QStringLiteral("shiftTimeDialog"));
    m_dial->setObjectName(QStringLiteral("timeDial"));
    m_dial->setAccessibleName(tr("Time"));
    m_dial->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    m_dial->setDisplayFormat(twentyFourHour ? QStringLiteral("HH:mm") : QStringLiteral("h:mm AP"));
    // Rebuilt from hour and minute to drop the seconds: 09:41:37 starts as 09:41:00.
    m_dial->setTime(QTime(initial.hour(), initial.minute()));
    m_dial->setFont(Theme::font(28));
    m_dial->setMinimumWidth(220);
    // Inset as the title and the buttons are, inside the card's rounded edges.
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(24, 0, 24, 0);
    column->addWidget(m_dial);
    setContent(content);
    addButton(tr("CANCEL"), [this] { closeDialog(); });
    addButton(tr("OK"), [this] { pick(); });
    setFocusProxy(m_dial);
}

void ShiftTimeDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        pick();
        return;
    }
    PlainDialog::keyPressEvent(event);
}

void ShiftTimeDialog::pick() {
    const QTime time = m_dial->time();
    // The time and the callback are copied to locals first, so nothing after closeDialog() touches
    // a member, even if closing destroys the dialog.
    auto onPicked = m_onPicked;
    closeDialog();
    if (onPicked)
        onPicked(time);
}

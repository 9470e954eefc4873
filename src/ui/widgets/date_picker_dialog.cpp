/*
 * Wraps a calendar in a dialog and hands the chosen day to a callback. Activating a day and the OK
 * button both go through pick(), while CANCEL closes without calling back. open() pushes a new
 * dialog on the navigator found from the given widget, and does nothing if there is none.
 */
#include "ui/widgets/date_picker_dialog.h"

#include <QCalendarWidget>
#include <QLocale>

#include "ui/navigation/navigator.h"

DatePickerDialog::DatePickerDialog(const QDate& initial, const QDate& first, const QDate& last, OnPicked onPicked,
                                   QWidget* parent)
    : PlainDialog(tr("Select Date"), parent)
    , m_calendar(new QCalendarWidget)
    , m_onPicked(std::move(onPicked)) {
    setObjectName(QStringLiteral("datePickerDialog"));
    m_calendar->setObjectName(QStringLiteral("datePicker"));
    m_calendar->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    m_calendar->setDateRange(first, last);
    // The calendar holds the date within its range: with a last day of 31 May, an initial 3 June
    // selects 31 May.
    m_calendar->setSelectedDate(initial);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setGridVisible(false);
    m_calendar->setMinimumSize(320, 260);
    m_calendar->setContentsMargins(16, 0, 16, 0);
    setContent(m_calendar);
    connect(m_calendar, &QCalendarWidget::activated, this, [this] { pick(); });
    addButton(tr("CANCEL"), [this] { closeDialog(); });
    addButton(tr("OK"), [this] { pick(); });
    setFocusProxy(m_calendar);
}

void DatePickerDialog::pick() {
    const QDate date = m_calendar->selectedDate();
    // Date and callback are copied out first, so no member is read after closeDialog(), even if
    // closing ends the dialog.
    OnPicked onPicked = m_onPicked;
    closeDialog();
    if (onPicked)
        onPicked(date);
}

void DatePickerDialog::open(QWidget* from, const QDate& initial, const QDate& first, const QDate& last,
                            OnPicked onPicked) {
    if (Navigator* nav = Navigator::of(from))
        nav->pushDialog(new DatePickerDialog(initial, first, last, std::move(onPicked)));
}

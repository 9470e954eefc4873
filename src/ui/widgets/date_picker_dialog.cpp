#include "ui/widgets/date_picker_dialog.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLocale>
#include <QVBoxLayout>

#include "ui/shared/buttons.h"

DatePickerDialog::DatePickerDialog(const QDate& initial, const QDate& first, const QDate& last,
                                   std::function<void(const QDate&)> onPicked, QWidget* parent)
    : DialogCard(420, parent)
    , m_onPicked(std::move(onPicked)) {
    setObjectName(QStringLiteral("datePicker"));
    m_calendar = new QCalendarWidget(card());
    m_calendar->setObjectName(QStringLiteral("datePickerCalendar"));
    m_calendar->setAccessibleName(tr("Calendar"));
    m_calendar->setLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    m_calendar->setGridVisible(false);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setDateRange(first, last);
    m_calendar->setSelectedDate(initial);
    m_calendar->setMinimumHeight(280);
    connect(m_calendar, &QCalendarWidget::activated, this, [this](const QDate& d) { pick(d); });
    cardColumn()->addWidget(m_calendar);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new AlertButton(QStringLiteral("CANCEL"), [this] { close(); });
    cancel->setObjectName(QStringLiteral("datePickerCancel"));
    auto* ok = new AlertButton(QStringLiteral("OK"), [this] { pick(m_calendar->selectedDate()); });
    ok->setObjectName(QStringLiteral("datePickerOk"));
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    cardColumn()->addLayout(buttons);
    setFocusProxy(m_calendar);
}

void DatePickerDialog::pick(const QDate& date) {
    auto onPicked = m_onPicked;
    close();
    if (onPicked && date.isValid())
        onPicked(date);
}

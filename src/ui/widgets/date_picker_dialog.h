#pragma once

#include <QDate>
#include <functional>

#include "ui/widgets/plain_dialog.h"

class QCalendarWidget;

// A calendar in a dialog: "OK" (or Return, or a double click on a day) picks the day shown, "CANCEL" or a tap
// outside picks nothing.
class DatePickerDialog final : public PlainDialog {
    Q_OBJECT
public:
    using OnPicked = std::function<void(const QDate&)>;
    DatePickerDialog(const QDate& initial, const QDate& first, const QDate& last, OnPicked onPicked,
                     QWidget* parent = nullptr);
    QCalendarWidget* calendar() const { return m_calendar; }

    // Opens the picker over the window of `from`.
    static void open(QWidget* from, const QDate& initial, const QDate& first, const QDate& last, OnPicked onPicked);

private:
    void pick();
    QCalendarWidget* m_calendar;
    OnPicked m_onPicked;
};

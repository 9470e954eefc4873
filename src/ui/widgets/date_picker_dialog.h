#pragma once

#include <QDate>
#include <functional>

#include "ui/widgets/dialog_card.h"

class QCalendarWidget;

// A date dialog over a calendar from `first` to `last`. "OK" (or Enter, or a double click on a day) picks the
// shown date; "CANCEL", Escape or a tap outside closes it without a date.
class DatePickerDialog final : public DialogCard {
    Q_OBJECT
public:
    DatePickerDialog(const QDate& initial, const QDate& first, const QDate& last,
                     std::function<void(const QDate&)> onPicked, QWidget* parent = nullptr);

    QCalendarWidget* calendar() const { return m_calendar; }

private:
    void pick(const QDate& date);
    QCalendarWidget* m_calendar;
    std::function<void(const QDate&)> m_onPicked;
};

#pragma once

#include <QDate>
#include <functional>

#include "ui/frame/plain_dialog.h"

class AppText;
class QCalendarWidget;
class QDateEdit;

// A calendar in a dialog under an entry that shows the day in the field's pattern and takes a typed date: arrows
// move by days and weeks, Page Up/Down by months, digits start a typed date; "OK" (or Enter, or a double click on
// a day) picks the day shown, "CANCEL" (or Escape, or a tap outside) picks nothing. Days outside the range are
// painted in the disabled grey and take neither a click nor the keys' cursor; a date typed within the range is
// taken even where the digits typed so far made one outside it; one typed outside it leaves the calendar on the
// day it showed before the typing and says why, and neither "OK" nor Enter picks it.
class DatePickerDialog final : public PlainDialog {
    Q_OBJECT
public:
    using OnPicked = std::function<void(const QDate&)>;
    DatePickerDialog(const QDate& initial, const QDate& first, const QDate& last, OnPicked onPicked,
                     const QString& pattern = QStringLiteral("dd-MM-yyyy"), QWidget* parent = nullptr);
    QCalendarWidget* calendar() const { return m_calendar; }

    // Opens the picker over the window of `from`.
    static void open(QWidget* from, const QDate& initial, const QDate& first, const QDate& last, OnPicked onPicked,
                     const QString& pattern = QStringLiteral("dd-MM-yyyy"));

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool typingSection() const;
    void selectSection(int index);
    void pick();
    void followEntry(const QDate& date);
    QCalendarWidget* m_calendar;
    QDateEdit* m_entry;
    AppText* m_outside;
    QDate m_beforeTyping; // the calendar's day before a typed date began moving it
    bool m_following = false;
    OnPicked m_onPicked;
};

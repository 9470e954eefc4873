/*
 * Shows an optional date as text in the field's pattern and opens the date picker on a tap,
 * limited to the field's range. setDate stores and shows a date silently; dateChanged is emitted
 * when a pick differs from the date held.
 */
#include "ui/frame/date_field.h"

#include <QPointer>

#include "core/date_format.h"
#include "ui/frame/date_picker_dialog.h"
#include "ui/widgets/glyph.h"

DateField::DateField(const QString& hint, const QString& pattern, QWidget* parent)
    : ChooserField(hint, parent)
    , m_pattern(pattern) {
    setMark(Glyph::icon(Glyph::Kind::Calendar, Qt::black, 20));
    connect(this, &ChooserField::tapped, this, &DateField::openPicker);
}

void DateField::setDate(const std::optional<QDate>& date) {
    m_date = date;
    setText(date ? DateFormat::format(*date, m_pattern) : QString());
}

void DateField::setRange(const QDate& first, const QDate& last) {
    m_first = first;
    m_last = last;
}

void DateField::openPicker() {
    DatePickerDialog::open(
        this, m_date.value_or(QDate::currentDate()), m_first, m_last,
        [self = QPointer<DateField>(this)](const QDate& picked) {
            // The field may be destroyed while the picker is open. With no date set, m_date equals
            // no day, so accepting today still counts as a change.
            if (!self || picked == self->m_date)
                return;
            self->setDate(picked);
            emit self->dateChanged(picked);
        },
        m_pattern);
}

#pragma once

#include <QDate>
#include <optional>

#include "ui/widgets/chooser_field.h"

// A date shown in a pattern, chosen with the date picker (typed there, never in the field itself). The picker opens on
// the date set, or today when none is; picking another date sets it and reports the change.
class DateField : public ChooserField {
    Q_OBJECT
public:
    DateField(const QString& hint, const QString& pattern, QWidget* parent = nullptr);

    std::optional<QDate> date() const { return m_date; }
    void setDate(const std::optional<QDate>& date);
    // The days the picker offers; 1 January 2000 to 1 January 2101 unless set.
    void setRange(const QDate& first, const QDate& last);

signals:
    void dateChanged(const QDate& date);

private:
    void openPicker();
    QString m_pattern;
    std::optional<QDate> m_date;
    QDate m_first{2000, 1, 1};
    QDate m_last{2101, 1, 1};
};

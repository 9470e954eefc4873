#pragma once

#include <QDate>
#include <QWidget>
#include <optional>

class DateField;
class QPushButton;

// "Filter", a from date and a to date picked independently, "Submit" and "Reset". Submit asks only when both
// dates are set; Reset clears both and asks.
class DateRangeFilter final : public QWidget {
    Q_OBJECT
public:
    explicit DateRangeFilter(const QString& pattern, QWidget* parent = nullptr);

    std::optional<QDate> from() const;
    std::optional<QDate> to() const;
    // Empties both dates without asking for anything.
    void clear();

signals:
    void submitted();
    void resetRequested();

private:
    DateField* m_from;
    DateField* m_to;
};

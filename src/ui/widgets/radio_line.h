#pragma once

#include <QRadioButton>

// One line of a list of choices: its name at the left, its round mark at the right end, the whole line taking the
// click. Assistive technology sees an exclusive radio button, checked for the chosen line.
class RadioLine final : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent* event) override;
};

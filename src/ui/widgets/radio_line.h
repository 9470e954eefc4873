#pragma once

#include <QRadioButton>

// One line of a list of choices: its name at the left, its round mark at the right end, the whole line taking the
// click. Assistive technology sees an exclusive radio button, checked for the chosen line. The arrow keys only move
// the focus among the lines beside it; a line is taken by a click, Space, Enter or the assistive press. Taking a
// line marks nothing by itself: the screen marks the line whose choice holds (once the service took it).
class RadioLine final : public QRadioButton {
    Q_OBJECT
public:
    explicit RadioLine(const QString& text, QWidget* parent = nullptr);

signals:
    // The user chose this line (never a move of the focus onto it).
    void taken();

protected:
    bool hitButton(const QPoint& pos) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void nextCheckState() override {}
    void paintEvent(QPaintEvent* event) override;
};

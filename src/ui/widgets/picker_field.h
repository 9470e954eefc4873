#pragma once

#include <QPushButton>

// A read-only form field that shows its value, or its hint while it has none, with an optional drop-down mark.
// A click, Space or Enter opens whatever chooser its owner connects to clicked().
class PickerField final : public QPushButton {
    Q_OBJECT
public:
    PickerField(const QString& hint, bool dropDown, QWidget* parent = nullptr);

    QString value() const { return m_value; }
    void setValue(const QString& value);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    QSize sizeHint() const override;

private:
    QString m_hint;
    QString m_value;
    bool m_dropDown;
};

#pragma once

#include <QAbstractButton>

// An on/off switch: a track, green when on and grey when off, with a round knob. Clicked, Space, Enter or
// Return turn it; `toggled` tells the new position.
class ToggleSwitch final : public QAbstractButton {
    Q_OBJECT
public:
    // `name` is what it switches ("GST"): its accessible name.
    explicit ToggleSwitch(const QString& name, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

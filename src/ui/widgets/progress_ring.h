#pragma once

#include <QColor>
#include <QWidget>

// A circular progress ring: the share of its value in colour on a grey track, with an optional text in the
// middle. Indeterminate, it spins as a busy sign.
class ProgressRing final : public QWidget {
    Q_OBJECT
public:
    explicit ProgressRing(QWidget* parent = nullptr);

    // Kept between 0 and 1.
    void setValue(double fraction);
    double value() const { return m_value; }
    void setText(const QString& text);
    QString text() const { return m_text; }
    void setColor(const QColor& color);
    void setIndeterminate(bool on);
    bool isIndeterminate() const { return m_spinTimer != 0; }
    QSize sizeHint() const override { return {24, 24}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    double m_value = 0;
    QString m_text;
    QColor m_color{0x2e, 0x7d, 0x32};
    bool m_indeterminate = false;
    int m_spinTimer = 0;
    int m_angle = 0;
};

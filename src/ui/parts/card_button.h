#pragma once

#include <QAbstractButton>
#include <QColor>

// A clickable card or row: a tap on release inside it, Space, Enter or Return, a focus ring, Tab focus.
// Texts and pictures inside it pass their clicks on to it; buttons inside it take their own.
class CardButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit CardButton(QWidget* parent = nullptr);
    // The ring's colour: black unless the card is dark.
    void setRingColor(const QColor& color) { m_ring = color; }

signals:
    void tapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QColor m_ring = Qt::black;
};

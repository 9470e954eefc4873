#pragma once

#include "ui/navigation/screen.h"

class QVBoxLayout;

// A dialog route: a dimmed backdrop over the page and a white card in its middle. It closes itself (and tells
// whoever pushed it) on close(), on Escape, and, where allowed, on a press outside the card.
class DialogCard : public Screen {
    Q_OBJECT
public:
    explicit DialogCard(int cardWidth, QWidget* parent = nullptr);

    QWidget* card() const { return m_card; }
    QVBoxLayout* cardColumn() const { return m_column; }
    void setClosesOnTapOutside(bool closes) { m_closesOnTapOutside = closes; }
    void close();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_card;
    QVBoxLayout* m_column;
    bool m_closesOnTapOutside = true;
};

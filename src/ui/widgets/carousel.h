#pragma once

#include <QList>
#include <QWidget>

class QTimer;
class QVariantAnimation;

// Slides side by side, the current one centred, each taking a share of the width; moves on by itself and
// wraps from the last slide to the first. Dots along the bottom mark the current slide. Only the slides in the centre
// (the current one, and the next while it moves in) are shown.
class Carousel final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Carousel)
public:
    explicit Carousel(QWidget* parent = nullptr);

    void addSlide(QWidget* slide);
    int count() const { return static_cast<int>(m_slides.size()); }
    int currentIndex() const { return m_current; }
    QWidget* slide(int index) const;
    // The share of the width one slide takes (0.8 by default).
    void setViewportFraction(double fraction);
    // Moves on every intervalMs with a move of moveMs; 0 stops it.
    void setAutoPlay(int intervalMs, int moveMs);
    // Moves to the next slide, the first after the last.
    void next();

signals:
    void currentChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void placeSlides();
    QRect slideArea() const;

    QList<QWidget*> m_slides;
    int m_current = 0;
    double m_position = 0; // the slide at the centre, fractional while moving
    double m_fraction = 0.8;
    QTimer* m_timer;
    QVariantAnimation* m_move;
};

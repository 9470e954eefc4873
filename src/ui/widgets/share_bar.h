#pragma once

#include <QColor>
#include <QVariantAnimation>
#include <QWidget>

// A share as a bar 200 by 18 with round ends: black from the left for the share, the rest red when the figure
// is over its estimate and light grey (black at 26 %) otherwise. A new share is reached linearly in 2 seconds.
class ShareBar final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ShareBar)
public:
    explicit ShareBar(QWidget* parent = nullptr);

    // fraction: 0 to 1 (anything else, NaN included, is clamped; NaN counts as 0).
    void setShare(double fraction, bool over);
    // The share the bar moves to, and the one it shows now.
    double share() const { return m_target; }
    double shown() const { return m_shown; }
    QColor restColour() const;

    QSize sizeHint() const override { return {200, 18}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVariantAnimation m_animation;
    double m_target = 0;
    double m_shown = 0;
    bool m_over = false;
};

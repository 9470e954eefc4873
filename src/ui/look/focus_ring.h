#pragma once

#include <QWidget>

// A ring over the whole of `target` while it has the focus, for a widget that shows no focus of its own (a view a
// keyboard user scrolls or zooms, a flat picture) or one whose own mark would hardly change. It lies above the
// widget's children and lets every click through.
class FocusRing final : public QWidget {
public:
    // `ink`: a colour that stands out against what the ring lies on; `radius`: the widget's corners'; `inset`: how
    // far in from the edge the ring lies (clear of a border the widget draws there).
    static FocusRing* attach(QWidget* target, const QColor& ink = Qt::black, qreal radius = 0, int inset = 0);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    FocusRing(QWidget* target, const QColor& ink, qreal radius, int inset);
    QWidget* m_target;
    QColor m_ink;
    qreal m_radius;
    int m_inset;
};

#pragma once

#include <QWidget>

// A ring over the whole of `target` while it has the focus, for a view a keyboard user scrolls or zooms, which
// shows no focus of its own. It lies above the view's children and lets every click through.
class FocusRing final : public QWidget {
public:
    // `ink`: a colour that stands out against what the ring lies on.
    static FocusRing* attach(QWidget* target, const QColor& ink = Qt::black);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    FocusRing(QWidget* target, const QColor& ink);
    QWidget* m_target;
    QColor m_ink;
};

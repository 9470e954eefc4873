#pragma once

#include <QStringList>
#include <QWidget>

class QPainter;
class QVariantAnimation;

// A row of segments with a thumb that slides to the selected one. Only a user's choice emits segmentTapped.
// Assistive technology sees a tab list whose tabs are the segments, each named by its label and chosen by its
// default action; the keyboard moves between them with the arrow keys.
class SegmentedControl final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SegmentedControl)
public:
    // Pill: a grey pill whose white thumb slides under the chosen label. Halves: the segments share the whole
    // width, the chosen one black with white text, the others black text on the page.
    enum class Look { Pill, Halves };
    // What frames the halves. None: the chosen one is a black box of its own. Rules: thin black lines above and
    // below the bar, the chosen half filled from line to line. Border: a black outline with round corners, the
    // chosen half filled inside it.
    enum class Frame { None, Rules, Border };
    explicit SegmentedControl(QWidget* parent = nullptr);

    void setLook(Look look);
    // Halves only; `radius` is the Border's corner radius (no more than half the height is drawn).
    void setFrame(Frame frame, int radius = 0);
    Frame frame() const { return m_frame; }
    // Framed halves on a dark bar: the frame white, the chosen half white with black text, the others showing the
    // bar through them with white text.
    void setOnDark(bool onDark);

    // Keeps the selected index when it is still in range, else selects the first segment.
    void setSegments(const QStringList& labels);
    QStringList segments() const { return m_labels; }
    int currentIndex() const { return m_index; }
    // Selects without emitting; the thumb slides there.
    void setCurrentIndex(int index);
    QRect segmentRect(int index) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void segmentTapped(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class SegmentedControlAccessible;
    int segmentAt(const QPoint& pos) const;
    void choose(int index);
    int segmentWidth() const;
    int inset() const;
    void paintFramed(QPainter& p);

    QStringList m_labels;
    int m_index = 0;
    int m_pressed = -1;
    qreal m_thumb = 0; // thumb position in segments
    Look m_look = Look::Pill;
    Frame m_frame = Frame::None;
    int m_radius = 0;
    bool m_onDark = false;
    QVariantAnimation* m_slide;
};

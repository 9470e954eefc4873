#pragma once

#include <QImage>
#include <QWidget>
#include <memory>

class QTimer;
namespace rlottie {
class Animation;
}

// Plays a Lottie JSON animation from the resources in a loop, scaled to fit the widget. The animation is read
// when first shown: most pages build one for their loading state and never show it.
class LottieView final : public QWidget {
    Q_OBJECT
public:
    explicit LottieView(const QString& resourcePath, QWidget* parent = nullptr);
    ~LottieView() override;

    bool isLoaded() const { return load(); }
    int frameCount() const;
    int currentFrame() const { return m_frame; }
    // The size it asks a layout for in place of the animation's own (an invalid size: the animation's own).
    void setPreferredSize(const QSize& size);
    // Read and played only once it has been shown this long (a loading sign: a wait too short to see reads and
    // draws nothing, and starts none of the renderer's threads).
    void setStartDelay(int ms) { m_startDelay = ms; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void advance();
    bool load() const;
    QString m_path;
    mutable bool m_tried = false;
    mutable std::unique_ptr<rlottie::Animation> m_animation;
    QTimer* m_timer;
    QImage m_buffer;
    int m_frame = 0;
    QSize m_preferred;
    int m_startDelay = 0;
};

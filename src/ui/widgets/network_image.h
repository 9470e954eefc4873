#pragma once

#include <QPixmap>
#include <QUrl>
#include <QWidget>

class NetworkHandler;

// A picture from the service: a spinner while it loads, an error icon when it fails. Pictures are shared
// through one cache, so a card built again shows at once.
class NetworkImage final : public QWidget {
    Q_OBJECT
public:
    enum class Fit { Cover, Contain, FitWidth };
    enum class State { Loading, Loaded, Failed };

    explicit NetworkImage(QWidget* parent = nullptr);
    void setFit(Fit fit);
    // Starts loading through `network`; an invalid or empty URL shows the error icon.
    void load(NetworkHandler& network, const QUrl& url);
    State state() const { return m_state; }
    QPixmap pixmap() const { return m_pixmap; }
    QUrl url() const { return m_url; }
    QSize sizeHint() const override;
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return m_fit == Fit::FitWidth; }
    static void clearCache();

signals:
    void stateChanged(NetworkImage::State state);

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void setState(State state);
    QUrl m_url;
    QPixmap m_pixmap;
    State m_state = State::Loading;
    Fit m_fit = Fit::Cover;
    int m_spinTimer = 0;
    int m_angle = 0;
};

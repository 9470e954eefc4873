#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QUrl>
#include <QWidget>

class NetworkHandler;
class PictureService;

// A picture from the service: a spinner while it loads, an error icon when it fails. The picture is decoded
// off the user-interface thread at the size it is shown and drawn without scaling. The downloaded bytes and
// the decoded pictures are shared through one cache, so a card built or bound again shows at once.
class NetworkImage final : public QWidget {
    Q_OBJECT
public:
    // Cover crops to fill the box, Contain shows it whole inside, FitWidth takes the width, Fill stretches it to
    // the box whatever its shape.
    enum class Fit { Cover, Contain, FitWidth, Fill };
    enum class State { Loading, Loaded, Failed };

    explicit NetworkImage(QWidget* parent = nullptr);
    ~NetworkImage() override;
    void setFit(Fit fit);
    // Rounds the picture's corners (drawn into it once, not on every paint).
    void setRadius(int radius);
    // Starts loading through `network`; an invalid or empty URL shows the error icon. Loaded means the
    // picture arrived and is readable; it is drawn once decoded for the size shown.
    void load(NetworkHandler& network, const QUrl& url);
    State state() const { return m_state; }
    // The picture as drawn (null until decoded for the size shown).
    QPixmap pixmap() const;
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
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    friend class PictureService;
    void setState(State state);
    // Asks for the picture at the size shown, when it is shown and not drawn at that size yet.
    void requestDecode();
    QString decodeKey() const;
    QSize devicePixels() const;

    QUrl m_url;
    QByteArray m_bytes;
    QSize m_sourceSize;
    QImage m_image;     // the picture as decoded for m_imageKey
    QString m_imageKey; // what m_image was decoded for
    QSize m_imageFor;   // the widget's size in device pixels when it was
    QString m_pending;  // the decode asked for and not delivered yet
    State m_state = State::Loading;
    Fit m_fit = Fit::Cover;
    int m_radius = 0;
    int m_spinTimer = 0;
    int m_angle = 0;
};

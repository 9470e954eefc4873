#include "ui/widgets/network_image.h"

#include <QBuffer>
#include <QCache>
#include <QCoreApplication>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <QTimerEvent>

#include "core/network_handler.h"
#include "ui/look/pictures.h"

namespace {

struct Download {
    QByteArray bytes;
    QSize size; // the picture's own size, read from its header
};

int kib(qsizetype bytes) {
    return int(std::max<qsizetype>(1, bytes / 1024));
}

// The bytes as they came and the pictures as decoded, each bounded by its cost in KiB.
QCache<QString, Download>& downloads() {
    static QCache<QString, Download> c(8 * 1024);
    return c;
}
QCache<QString, QImage>& decoded() {
    static QCache<QString, QImage> c(16 * 1024);
    return c;
}

struct DecodeJob {
    QByteArray bytes;
    QSize source;
    QSize target; // device pixels of the widget
    NetworkImage::Fit fit;
    int radius; // device pixels
    qreal dpr;
};

// Runs on a pool thread: decodes at the size shown, cut to the widget for Cover, corners rounded.
QImage decodeFor(const DecodeJob& job) {
    QSize size = job.target;
    if (job.fit == NetworkImage::Fit::Cover)
        size = Pictures::fitted(job.source, job.target, true);
    else if (job.fit == NetworkImage::Fit::Contain)
        size = Pictures::fitted(job.source, job.target, false);
    else if (job.fit == NetworkImage::Fit::FitWidth && !job.source.isEmpty())
        size = QSize(job.target.width(), int(qint64(job.target.width()) * job.source.height() / job.source.width()));
    QImage image = Pictures::decode(job.bytes, size);
    if (image.isNull())
        return image;
    if (job.fit == NetworkImage::Fit::Cover && image.size() != job.target) {
        const QRect middle((image.width() - job.target.width()) / 2, (image.height() - job.target.height()) / 2,
                           job.target.width(), job.target.height());
        image = image.copy(middle);
    }
    if (job.radius > 0) {
        QImage rounded(image.size(), QImage::Format_ARGB32_Premultiplied);
        rounded.fill(Qt::transparent);
        QPainter p(&rounded);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rounded.rect()), job.radius, job.radius);
        p.setClipPath(path);
        p.drawImage(0, 0, image);
        p.end();
        image = rounded;
    }
    image.setDevicePixelRatio(job.dpr);
    return image;
}

constexpr int kSpinnerSide = 30; // the 24 px arc with its 3 px pen

// The waiting arc at one of its twelve angles, stroked once per angle and pixel ratio for every picture that
// waits: stroking it anew for each picture on every turn was most of the cost of painting a page of cards.
QPixmap spinnerFrame(int angle, qreal dpr) {
    const QString key = QStringLiteral("networkImageSpinner:%1@%2").arg(angle).arg(dpr);
    QPixmap frame;
    if (QPixmapCache::find(key, &frame))
        return frame;
    frame = QPixmap(QSize(kSpinnerSide, kSpinnerSide) * dpr);
    frame.setDevicePixelRatio(dpr);
    frame.fill(Qt::transparent);
    QPainter p(&frame);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(Qt::black, 3);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawArc(QRect(3, 3, 24, 24), -angle * 16, 270 * 16);
    p.end();
    QPixmapCache::insert(key, frame);
    return frame;
}

QRect spinnerRect(const QRect& widget) {
    const QPoint c = widget.center();
    return {c.x() - kSpinnerSide / 2, c.y() - kSpinnerSide / 2, kSpinnerSide, kSpinnerSide};
}

} // namespace

// Fetches and decodes for every NetworkImage of the program; lives as long as the application.
// Fetches: one per address however many widgets wait, at most a few at a time, the latest asked first, and
// skipped when nobody wants that picture any more by its turn (a card scrolled by and was bound anew); the
// bytes are kept whoever asked. Decoding runs in a small pool of its own; its result comes back to this
// thread, where the widget that asked takes it if it still exists and still wants it.
class PictureService final : public QObject {
public:
    static PictureService& instance() {
        static auto* service = new PictureService(QCoreApplication::instance());
        return *service;
    }

    void fetch(NetworkImage* widget, NetworkHandler& network, const QUrl& url) {
        const QString key = url.toString();
        QList<QPointer<NetworkImage>>& waiting = m_fetchWaiting[key];
        waiting.append(widget);
        if (waiting.size() == 1)
            m_queue.append({key, url, &network});
        // A handler that goes (a test's) takes its requests with it: they no longer hold a place.
        connect(&network, &QObject::destroyed, this, &PictureService::pump, Qt::UniqueConnection);
        // Requests start once the frame that asked for them is drawn, the latest first.
        if (!m_pumpQueued) {
            m_pumpQueued = true;
            QTimer::singleShot(0, this, [this] {
                m_pumpQueued = false;
                pump();
            });
        }
    }

    void decode(NetworkImage* widget, const QString& key, const DecodeJob& job) {
        QList<QPointer<NetworkImage>>& waiting = m_decodeWaiting[key];
        waiting.append(widget);
        if (waiting.size() > 1)
            return; // the same picture at the same size is under way already
        // The pool is a member: its destructor waits for the work, before this object's own end.
        m_pool.start([this, key, job] {
            const QImage image = decodeFor(job);
            QMetaObject::invokeMethod(
                this, [this, key, image] { delivered(key, image); }, Qt::QueuedConnection);
        });
    }

private:
    struct Fetch {
        QString key;
        QUrl url;
        QPointer<NetworkHandler> network;
    };
    static constexpr int kParallel = 6;

    explicit PictureService(QObject* parent)
        : QObject(parent) {
        m_pool.setMaxThreadCount(2);
    }

    static bool wanted(const QList<QPointer<NetworkImage>>& waiting, const QUrl& url) {
        for (const QPointer<NetworkImage>& w : waiting)
            if (w && w->m_url == url)
                return true;
        return false;
    }

    void pump() {
        m_running.removeIf([this](const Fetch& f) {
            if (f.network)
                return false;
            m_fetchWaiting.remove(f.key);
            return true;
        });
        while (m_running.size() < kParallel && !m_queue.isEmpty()) {
            const Fetch next = m_queue.takeLast();
            if (!next.network || !wanted(m_fetchWaiting.value(next.key), next.url)) {
                m_fetchWaiting.remove(next.key);
                continue;
            }
            m_running.append(next);
            next.network->get(next.url, this, [this, key = next.key](const HttpResponse& r) {
                m_running.removeIf([&key](const Fetch& f) { return f.key == key; });
                fetched(key, r);
                pump();
            });
        }
    }

    void fetched(const QString& key, const HttpResponse& r) {
        if (r.status != 200) {
            settle(key, {}, {});
            return;
        }
        // The header too is read in the pool: the first picture of the process loads its format's decoder, which
        // would otherwise cost the frame it arrives in.
        m_pool.start([this, key, bytes = r.bytes] {
            QByteArray copy = bytes;
            QBuffer buffer(&copy);
            buffer.open(QIODevice::ReadOnly);
            QImageReader reader(&buffer);
            Pictures::chooseDecoder(reader);
            reader.setAutoTransform(true);
            const QSize size = reader.size(); // the header only
            QMetaObject::invokeMethod(
                this, [this, key, bytes, size] { settle(key, bytes, size); }, Qt::QueuedConnection);
        });
    }

    // A fetched picture's bytes and size (empty when it came to nothing) go to the widgets waiting for it.
    void settle(const QString& key, QByteArray bytes, const QSize& size) {
        // Kept while the picture may be decoded again, without the slack of the reading (a 25 KiB picture arrives
        // in a 64 KiB buffer) that the cache's bound, counted in bytes held, would not see.
        if (size.isEmpty()) {
            bytes.clear();
        } else {
            bytes.squeeze();
            downloads().insert(key, new Download{bytes, size}, kib(bytes.size()));
        }
        for (const QPointer<NetworkImage>& widget : m_fetchWaiting.take(key)) {
            if (!widget || widget->m_url.toString() != key)
                continue;
            if (size.isEmpty()) {
                widget->setState(NetworkImage::State::Failed);
            } else {
                widget->m_bytes = bytes;
                widget->m_sourceSize = size;
                widget->setState(NetworkImage::State::Loaded);
            }
        }
    }

    void delivered(const QString& key, const QImage& image) {
        if (!image.isNull())
            decoded().insert(key, new QImage(image), kib(image.sizeInBytes()));
        for (const QPointer<NetworkImage>& widget : m_decodeWaiting.take(key)) {
            if (!widget || widget->m_pending != key)
                continue;
            widget->m_pending.clear();
            if (image.isNull()) {
                widget->setState(NetworkImage::State::Failed);
                continue;
            }
            widget->m_image = image;
            widget->m_imageKey = key;
            widget->m_imageFor = widget->devicePixels();
            widget->update();
        }
    }

    QList<Fetch> m_queue; // the newest last
    QList<Fetch> m_running;
    bool m_pumpQueued = false;
    QHash<QString, QList<QPointer<NetworkImage>>> m_fetchWaiting;
    QHash<QString, QList<QPointer<NetworkImage>>> m_decodeWaiting;
    QThreadPool m_pool;
};

NetworkImage::NetworkImage(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("networkImage"));
}

NetworkImage::~NetworkImage() = default;

void NetworkImage::clearCache() {
    downloads().clear();
    decoded().clear();
}

void NetworkImage::setFit(Fit fit) {
    m_fit = fit;
    updateGeometry();
    requestDecode();
    update();
}

void NetworkImage::setRadius(int radius) {
    m_radius = radius;
    requestDecode();
}

void NetworkImage::load(NetworkHandler& network, const QUrl& url) {
    m_url = url;
    m_bytes.clear();
    m_sourceSize = {};
    m_image = {};
    m_imageKey.clear();
    m_pending.clear();
    if (!url.isValid() || url.isEmpty() || url.path().endsWith(u'/')) {
        setState(State::Failed);
        return;
    }
    if (const Download* hit = downloads().object(url.toString())) {
        m_bytes = hit->bytes;
        m_sourceSize = hit->size;
        setState(State::Loaded);
        return;
    }
    setState(State::Loading);
    PictureService::instance().fetch(this, network, url);
}

QPixmap NetworkImage::pixmap() const {
    return QPixmap::fromImage(m_image);
}

QSize NetworkImage::devicePixels() const {
    return (QSizeF(size()) * devicePixelRatioF()).toSize();
}

QString NetworkImage::decodeKey() const {
    const qreal dpr = devicePixelRatioF();
    return QStringLiteral("%1|%2x%3|%4|%5|%6")
        .arg(m_url.toString())
        .arg(width())
        .arg(height())
        .arg(int(m_fit))
        .arg(m_radius)
        .arg(dpr);
}

void NetworkImage::requestDecode() {
    if (m_state != State::Loaded || !isVisible() || width() <= 0 || height() <= 0)
        return;
    const QString key = decodeKey();
    if (key == m_imageKey || key == m_pending)
        return;
    if (const QImage* hit = decoded().object(key)) {
        m_image = *hit;
        m_imageKey = key;
        m_imageFor = devicePixels();
        m_pending.clear();
        update();
        return;
    }
    m_pending = key;
    const qreal dpr = devicePixelRatioF();
    const QSize target = devicePixels();
    PictureService::instance().decode(this, key,
                                      DecodeJob{m_bytes, m_sourceSize, target, m_fit, qRound(m_radius * dpr), dpr});
}

void NetworkImage::setState(State state) {
    m_state = state;
    if (state == State::Loading && !m_spinTimer)
        m_spinTimer = startTimer(50);
    if (state != State::Loading && m_spinTimer) {
        killTimer(m_spinTimer);
        m_spinTimer = 0;
    }
    if (state != State::Loaded) {
        m_image = {};
        m_imageKey.clear();
    }
    updateGeometry();
    requestDecode();
    update();
    emit stateChanged(state);
}

QSize NetworkImage::sizeHint() const {
    return {200, 150};
}

int NetworkImage::heightForWidth(int width) const {
    if (m_sourceSize.isEmpty())
        return 150;
    return int(qint64(width) * m_sourceSize.height() / m_sourceSize.width());
}

void NetworkImage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    requestDecode();
}

void NetworkImage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    requestDecode();
}

void NetworkImage::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_spinTimer) {
        m_angle = (m_angle + 30) % 360;
        update(spinnerRect(rect()));
    }
}

void NetworkImage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (m_state == State::Loaded && !m_image.isNull()) {
        const QSizeF shown = QSizeF(m_image.size()) / m_image.devicePixelRatio();
        const QPointF at((width() - shown.width()) / 2, (height() - shown.height()) / 2);
        if (m_imageFor == devicePixels()) {
            p.drawImage(at, m_image);
        } else {
            // Resized since it was decoded: a scaled stand-in until the picture for this size arrives.
            QSizeF s = shown;
            s.scale(size(), m_fit == Fit::Cover  ? Qt::KeepAspectRatioByExpanding
                            : m_fit == Fit::Fill ? Qt::IgnoreAspectRatio
                                                 : Qt::KeepAspectRatio);
            p.setClipRect(rect());
            p.drawImage(QRectF(QPointF((width() - s.width()) / 2, (height() - s.height()) / 2), s), m_image);
        }
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    if (m_state == State::Loaded)
        return; // decoding; the picture follows in a moment
    p.fillRect(rect(), QColor(240, 240, 240));
    const QPoint c = rect().center();
    if (m_state == State::Loading) {
        p.drawPixmap(spinnerRect(rect()).topLeft(), spinnerFrame(m_angle, devicePixelRatioF()));
    } else {
        // A broken-picture mark.
        p.setPen(QPen(QColor(0, 0, 0, 140), 2));
        const QRect box(c.x() - 14, c.y() - 11, 28, 22);
        p.drawRoundedRect(box, 3, 3);
        p.drawLine(box.topLeft() + QPoint(4, 4), box.bottomRight() - QPoint(4, 4));
        p.drawLine(box.topRight() + QPoint(-4, 4), box.bottomLeft() + QPoint(4, -4));
    }
}

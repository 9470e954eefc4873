#include "ui/widgets/network_image.h"

#include <QCache>
#include <QPainter>
#include <QPainterPath>
#include <QTimerEvent>

#include "utils/api_network_call.h"

namespace {
QCache<QString, QPixmap>& cache() {
    static QCache<QString, QPixmap> c(64 * 1024); // cost in KiB
    return c;
}
int costOf(const QPixmap& p) {
    return std::max(1, int(qint64(p.width()) * p.height() * 4 / 1024));
}
} // namespace

NetworkImage::NetworkImage(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("networkImage"));
}

void NetworkImage::clearCache() {
    cache().clear();
}

void NetworkImage::setFit(Fit fit) {
    m_fit = fit;
    updateGeometry();
    update();
}

void NetworkImage::load(NetworkHandler& network, const QUrl& url) {
    m_url = url;
    m_pixmap = {};
    if (!url.isValid() || url.isEmpty() || url.path().endsWith(u'/')) {
        setState(State::Failed);
        return;
    }
    const QString key = url.toString();
    if (QPixmap* hit = cache().object(key)) {
        m_pixmap = *hit;
        setState(State::Loaded);
        return;
    }
    setState(State::Loading);
    network.get(url, this, [this, key, url](const HttpResponse& r) {
        if (url != m_url)
            return; // a newer picture was asked for meanwhile
        QPixmap p;
        if (r.status == 200 && p.loadFromData(r.bytes)) {
            cache().insert(key, new QPixmap(p), costOf(p));
            m_pixmap = p;
            setState(State::Loaded);
        } else {
            setState(State::Failed);
        }
    });
}

void NetworkImage::setState(State state) {
    m_state = state;
    if (state == State::Loading && !m_spinTimer)
        m_spinTimer = startTimer(50);
    if (state != State::Loading && m_spinTimer) {
        killTimer(m_spinTimer);
        m_spinTimer = 0;
    }
    updateGeometry();
    update();
    emit stateChanged(state);
}

QSize NetworkImage::sizeHint() const {
    return {200, 150};
}

int NetworkImage::heightForWidth(int width) const {
    if (m_pixmap.isNull() || m_pixmap.width() == 0)
        return 150;
    return int(qint64(width) * m_pixmap.height() / m_pixmap.width());
}

void NetworkImage::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_spinTimer) {
        m_angle = (m_angle + 30) % 360;
        update();
    }
}

void NetworkImage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_state == State::Loaded && !m_pixmap.isNull()) {
        QSize s = m_pixmap.size();
        if (m_fit == Fit::Cover)
            s.scale(size(), Qt::KeepAspectRatioByExpanding);
        else if (m_fit == Fit::Contain)
            s.scale(size(), Qt::KeepAspectRatio);
        else
            s = QSize(width(), heightForWidth(width()));
        const QRect target((width() - s.width()) / 2, (height() - s.height()) / 2, s.width(), s.height());
        p.setClipRect(rect());
        p.drawPixmap(target, m_pixmap);
        return;
    }
    p.fillRect(rect(), QColor(240, 240, 240));
    const QPoint c = rect().center();
    if (m_state == State::Loading) {
        QPen pen(Qt::black, 3);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.drawArc(QRect(c.x() - 12, c.y() - 12, 24, 24), -m_angle * 16, 270 * 16);
    } else {
        // A broken-picture mark.
        p.setPen(QPen(QColor(0, 0, 0, 140), 2));
        const QRect box(c.x() - 14, c.y() - 11, 28, 22);
        p.drawRoundedRect(box, 3, 3);
        p.drawLine(box.topLeft() + QPoint(4, 4), box.bottomRight() - QPoint(4, 4));
        p.drawLine(box.topRight() + QPoint(-4, 4), box.bottomLeft() + QPoint(4, -4));
    }
}

#include "ui/widgets/glyph.h"

#include <QPainter>
#include <QPainterPath>

namespace {
// Draws on a 128 x 128 canvas.
void draw(QPainter& p, Glyph::Kind kind, const QColor& c) {
    QPen pen(c, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (kind) {
    case Glyph::Kind::Back:
        p.drawLine(QPointF(22, 64), QPointF(108, 64));
        p.drawPolyline(QPolygonF({QPointF(58, 28), QPointF(22, 64), QPointF(58, 100)}));
        break;
    case Glyph::Kind::Download:
        p.drawLine(QPointF(64, 14), QPointF(64, 82));
        p.drawPolyline(QPolygonF({QPointF(36, 56), QPointF(64, 84), QPointF(92, 56)}));
        p.drawPolyline(QPolygonF({QPointF(18, 88), QPointF(18, 112), QPointF(110, 112), QPointF(110, 88)}));
        break;
    case Glyph::Kind::ZoomIn:
    case Glyph::Kind::ZoomOut:
        p.drawEllipse(QPointF(54, 54), 36, 36);
        p.drawLine(QPointF(82, 82), QPointF(114, 114));
        p.drawLine(QPointF(38, 54), QPointF(70, 54));
        if (kind == Glyph::Kind::ZoomIn)
            p.drawLine(QPointF(54, 38), QPointF(54, 70));
        break;
    case Glyph::Kind::People:
        p.drawEllipse(QPointF(46, 42), 18, 18);
        p.drawArc(QRectF(14, 70, 64, 64), 0, 180 * 16);
        p.drawEllipse(QPointF(88, 36), 14, 14);
        p.drawArc(QRectF(72, 58, 48, 52), 0, 180 * 16);
        break;
    case Glyph::Kind::Warning: {
        p.drawPolygon(QPolygonF({QPointF(64, 12), QPointF(120, 112), QPointF(8, 112)}));
        p.drawLine(QPointF(64, 48), QPointF(64, 80));
        p.setBrush(c);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(64, 96), 6, 6);
        break;
    }
    case Glyph::Kind::Info: {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(QPointF(64, 64), 58, 58);
        p.setPen(QPen(Qt::white, 14, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(64, 58), QPointF(64, 94));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(64, 36), 8, 8);
        break;
    }
    case Glyph::Kind::ChevronRight:
        p.drawPolyline(QPolygonF({QPointF(46, 22), QPointF(88, 64), QPointF(46, 106)}));
        break;
    }
}
} // namespace

QPixmap Glyph::pixmap(Kind kind, const QColor& color, int size, qreal devicePixelRatio) {
    const int px = qRound(size * devicePixelRatio);
    QPixmap pm(px, px);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(px / 128.0, px / 128.0);
    draw(p, kind, color);
    p.end();
    pm.setDevicePixelRatio(devicePixelRatio);
    return pm;
}

QIcon Glyph::icon(Kind kind, const QColor& color, int size) {
    return QIcon(pixmap(kind, color, size));
}

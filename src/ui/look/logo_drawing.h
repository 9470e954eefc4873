#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

// The logo, a tower with a crane jib over it and a K cut out of its face, drawn on a transparent 512 x 512
// square (scale the painter for other sizes). The asset tool draws the stored icon with it; the start-up pages
// draw it directly, so their first frame reads no picture.
inline void drawLogo(QPainter& p, const QColor& ink) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    auto stroke = [&ink](qreal width) { return QPen(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); };
    // crane: mast on the left, jib over the tower, hook line
    p.drawRect(QRectF(70, 92, 34, 380));
    p.drawRect(QRectF(40, 80, 420, 26));
    p.drawPolygon(QPolygonF({QPointF(70, 80), QPointF(87, 34), QPointF(104, 80)}));
    p.setPen(stroke(8));
    p.drawLine(QPointF(87, 36), QPointF(452, 84));
    p.drawLine(QPointF(87, 36), QPointF(44, 82));
    p.drawLine(QPointF(410, 106), QPointF(410, 170));
    p.setPen(stroke(12));
    p.drawArc(QRectF(394, 162, 32, 32), 150 * 16, 240 * 16);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(30, 110, 34, 26)); // counterweight
    // lattice of the mast
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    for (int i = 0; i < 8; ++i) {
        const qreal y = 118 + i * 44;
        p.drawPolygon(QPolygonF({QPointF(80, y), QPointF(94, y), QPointF(94, y + 30)}));
        p.drawPolygon(QPolygonF({QPointF(80, y + 8), QPointF(80, y + 38), QPointF(94, y + 38)}));
    }
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // tower
    p.drawRoundedRect(QRectF(150, 200, 240, 272), 10, 10);
    p.drawRect(QRectF(24, 462, 464, 18));
    // the K, cut out of the tower
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.drawRect(QRectF(200, 246, 40, 180));
    QPainterPath arms;
    arms.moveTo(240, 336);
    arms.lineTo(300, 246);
    arms.lineTo(348, 246);
    arms.lineTo(274, 350);
    arms.lineTo(350, 426);
    arms.lineTo(300, 426);
    arms.lineTo(240, 364);
    arms.closeSubpath();
    p.drawPath(arms);
    p.restore();
}

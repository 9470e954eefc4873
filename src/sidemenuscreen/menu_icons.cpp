/*
 * Draws the menu icons as vector outlines at run time, so no image files are needed. The icon
 * function prepares a transparent pixmap, a scale and a round-ended pen, and draw then strokes the
 * shape for the chosen kind in a 24 by 24 box. Shapes depend on that set-up: draw sets no pen or
 * scale itself.
 */
#include "sidemenuscreen/menu_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace MenuIcons {

namespace {

// Drawn in a 24 x 24 box, scaled up for the pixmap.
void draw(QPainter& p, Kind kind) {
    // Has no default, so a compiler can warn when a new Kind lacks a drawing.
    switch (kind) {
    case Kind::Home: {
        QPainterPath roof;
        roof.moveTo(3, 11);
        roof.lineTo(12, 3.5);
        roof.lineTo(21, 11);
        p.drawPath(roof);
        p.drawPolyline(QPolygonF{{5.5, 9.5}, {5.5, 20.5}, {18.5, 20.5}, {18.5, 9.5}});
        p.drawRect(QRectF(10, 14, 4, 6.5));
        break;
    }
    case Kind::DocumentPen:
        // The outline is left open at the lower right, from (17.5, 11) to (14, 20.5), to make room
        // for the pen.
        p.drawPolyline(QPolygonF{{14, 20.5}, {4.5, 20.5}, {4.5, 3.5}, {13, 3.5}, {17.5, 8}, {17.5, 11}});
        p.drawLine(QPointF(8, 9), QPointF(12, 9));
        p.drawLine(QPointF(8, 13), QPointF(14, 13));
        p.drawPolygon(QPolygonF{{15, 20.5}, {15.5, 17.5}, {20, 13}, {22, 15}, {17.5, 19.5}});
        break;
    case Kind::Ballot:
        p.drawRoundedRect(QRectF(3.5, 3.5, 17, 17), 2, 2);
        p.drawPolyline(QPolygonF{{6.5, 8.5}, {8, 10}, {10.5, 7}});
        p.drawLine(QPointF(12.5, 8.5), QPointF(17.5, 8.5));
        p.drawRect(QRectF(6.5, 14, 3.5, 3.5));
        p.drawLine(QPointF(12.5, 15.75), QPointF(17.5, 15.75));
        break;
    case Kind::Truck:
        p.drawRect(QRectF(2.5, 6.5, 11, 10));
        p.drawPolyline(QPolygonF{{13.5, 9.5}, {18, 9.5}, {21.5, 13}, {21.5, 16.5}, {13.5, 16.5}});
        // The white fill hides the body lines behind the wheels, so the wheels must come after the
        // body. The other shapes stay unfilled.
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(7, 17.5), 2, 2);
        p.drawEllipse(QPointF(17.5, 17.5), 2, 2);
        break;
    case Kind::Bell: {
        QPainterPath bell;
        bell.moveTo(5, 17);
        bell.lineTo(6.5, 15);
        bell.lineTo(6.5, 10.5);
        bell.cubicTo(6.5, 7, 9, 4.5, 12, 4.5);
        bell.cubicTo(15, 4.5, 17.5, 7, 17.5, 10.5);
        bell.lineTo(17.5, 15);
        bell.lineTo(19, 17);
        bell.closeSubpath();
        p.drawPath(bell);
        // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock; starting
        // at 180 and turning 180 draws the lower half, the clapper.
        p.drawArc(QRectF(10, 17.5, 4, 3.5), 180 * 16, 180 * 16);
        p.drawLine(QPointF(12, 2.5), QPointF(12, 4.5));
        break;
    }
    case Kind::List:
        for (int i = 0; i < 3; ++i) {
            // Gives rows at 6.5, 12 and 17.5, evenly spaced about the middle of the box.
            const qreal y = 6.5 + i * 5.5;
            // A point drawn with the round pen comes out as a dot as wide as the lines.
            p.drawPoint(QPointF(4.5, y));
            p.drawLine(QPointF(8.5, y), QPointF(20, y));
        }
        break;
    case Kind::Information:
        p.drawEllipse(QPointF(12, 12), 9, 9);
        p.drawLine(QPointF(12, 11), QPointF(12, 16.5));
        p.drawPoint(QPointF(12, 7.75));
        break;
    case Kind::Exit:
        // The frame is open at the right between 7.5 and 16.5, and the arrow leaves through that
        // gap at 12.
        p.drawPolyline(QPolygonF{{13.5, 7.5}, {13.5, 3.5}, {3.5, 3.5}, {3.5, 20.5}, {13.5, 20.5}, {13.5, 16.5}});
        p.drawLine(QPointF(9, 12), QPointF(21, 12));
        p.drawPolyline(QPolygonF{{17.5, 8.5}, {21, 12}, {17.5, 15.5}});
        break;
    }
}

} // namespace

QIcon icon(Kind kind) {
    constexpr int size = 48;
    QPixmap pixmap(size, size);
    // A new QPixmap has undefined content, so it is cleared before drawing.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // 48 / 24 doubles the coordinates and the pen alike: the 1.8 line becomes 3.6 pixels wide.
    p.scale(size / 24.0, size / 24.0);
    QPen pen(Qt::black, 1.8);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    draw(p, kind);
    // Painting is finished before the pixmap is handed to the icon.
    p.end();
    return QIcon(pixmap);
}

} // namespace MenuIcons

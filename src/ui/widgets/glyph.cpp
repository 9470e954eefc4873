/*
 * Draws an icon by code into a transparent square pixmap, anew on every call. pixmap() works out
 * the real pixel size and scales the painter so that 128 units span the square, whatever that size
 * is. draw() then picks the strokes by kind and passes any kind it has no case for to drawThin(),
 * which scales again to 24 units. icon() wraps one such pixmap.
 */
#include "ui/widgets/glyph.h"

#include <QPainter>
#include <QPainterPath>

namespace {
// The side menu's thinner icons, drawn in a 24 x 24 box.
void drawThin(QPainter& p, Glyph::Kind kind, const QColor& c) {
    p.save();
    // Multiplies the scale pixmap() has set. For a 24 pixel icon at ratio 2 that is 48 / 128 times
    // 128 / 24, so one unit here covers 2 device pixels.
    p.scale(128 / 24.0, 128 / 24.0);
    // The width is scaled too: 1.8 units here come to 9.6 on the 128 canvas.
    p.setPen(QPen(c, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    switch (kind) {
    case Glyph::Kind::Home: {
        QPainterPath roof;
        roof.moveTo(3, 11);
        roof.lineTo(12, 3.5);
        roof.lineTo(21, 11);
        p.drawPath(roof);
        p.drawPolyline(QPolygonF{{5.5, 9.5}, {5.5, 20.5}, {18.5, 20.5}, {18.5, 9.5}});
        p.drawRect(QRectF(10, 14, 4, 6.5));
        break;
    }
    case Glyph::Kind::DocumentPen:
        p.drawPolyline(QPolygonF{{14, 20.5}, {4.5, 20.5}, {4.5, 3.5}, {13, 3.5}, {17.5, 8}, {17.5, 11}});
        p.drawLine(QPointF(8, 9), QPointF(12, 9));
        p.drawLine(QPointF(8, 13), QPointF(14, 13));
        p.drawPolygon(QPolygonF{{15, 20.5}, {15.5, 17.5}, {20, 13}, {22, 15}, {17.5, 19.5}});
        break;
    case Glyph::Kind::Ballot:
        p.drawRoundedRect(QRectF(3.5, 3.5, 17, 17), 2, 2);
        p.drawPolyline(QPolygonF{{6.5, 8.5}, {8, 10}, {10.5, 7}});
        p.drawLine(QPointF(12.5, 8.5), QPointF(17.5, 8.5));
        p.drawRect(QRectF(6.5, 14, 3.5, 3.5));
        p.drawLine(QPointF(12.5, 15.75), QPointF(17.5, 15.75));
        break;
    case Glyph::Kind::Truck:
        p.drawRect(QRectF(2.5, 6.5, 11, 10));
        p.drawPolyline(QPolygonF{{13.5, 9.5}, {18, 9.5}, {21.5, 13}, {21.5, 16.5}, {13.5, 16.5}});
        p.setBrush(Qt::white); // the wheels cover the body line
        // Centred one unit below the body's lower edge at 16.5, so each wheel spans 15.5 to 19.5
        // and its fill hides the part of that edge it crosses.
        p.drawEllipse(QPointF(7, 17.5), 2, 2);
        p.drawEllipse(QPointF(17.5, 17.5), 2, 2);
        break;
    case Glyph::Kind::Bell: {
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
        // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock: starting at
        // 180 and sweeping 180 gives the lower half, the clapper.
        p.drawArc(QRectF(10, 17.5, 4, 3.5), 180 * 16, 180 * 16);
        p.drawLine(QPointF(12, 2.5), QPointF(12, 4.5));
        break;
    }
    case Glyph::Kind::List:
        for (int i = 0; i < 3; ++i) {
            // Rows at 6.5, 12 and 17.5, so the middle one is centred in the box.
            const qreal y = 6.5 + i * 5.5;
            // A point takes the pen's round cap and so shows as a dot 1.8 across.
            p.drawPoint(QPointF(4.5, y));
            p.drawLine(QPointF(8.5, y), QPointF(20, y));
        }
        break;
    case Glyph::Kind::Information:
        p.drawEllipse(QPointF(12, 12), 9, 9);
        p.drawLine(QPointF(12, 11), QPointF(12, 16.5));
        p.drawPoint(QPointF(12, 7.75));
        break;
    case Glyph::Kind::Exit:
        p.drawPolyline(QPolygonF{{13.5, 7.5}, {13.5, 3.5}, {3.5, 3.5}, {3.5, 20.5}, {13.5, 20.5}, {13.5, 16.5}});
        p.drawLine(QPointF(9, 12), QPointF(21, 12));
        p.drawPolyline(QPolygonF{{17.5, 8.5}, {21, 12}, {17.5, 15.5}});
        break;
    // A new kind with a case in neither switch ends here and gives a fully transparent icon,
    // without any error.
    default:
        break;
    }
    p.restore();
}

// Draws on a 128 x 128 canvas.
void draw(QPainter& p, Glyph::Kind kind, const QColor& c) {
    // Scales with the icon: 10 of 128 is just under 2 pixels at size 24. The cases below change
    // pen, brush and mode without restoring them, which works because the painter draws a single
    // glyph.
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
        // Both lenses share the horizontal bar; the upright one turns the minus into a plus.
        if (kind == Glyph::Kind::ZoomIn)
            p.drawLine(QPointF(54, 38), QPointF(54, 70));
        break;
    case Glyph::Kind::People:
        p.drawEllipse(QPointF(46, 42), 18, 18);
        // Only the upper half is drawn, from y 70 to 102, so it doesn't matter that the rectangle
        // reaches 134, past the canvas.
        p.drawArc(QRectF(14, 70, 64, 64), 0, 180 * 16);
        p.drawEllipse(QPointF(88, 36), 14, 14);
        p.drawArc(QRectF(72, 58, 48, 52), 0, 180 * 16);
        break;
    case Glyph::Kind::Warning: {
        p.drawPolygon(QPolygonF({QPointF(64, 12), QPointF(120, 112), QPointF(8, 112)}));
        p.drawLine(QPointF(64, 48), QPointF(64, 80));
        p.setBrush(c);
        // Without a pen the dot keeps its radius of 6; the outline would add 5 all round.
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(64, 96), 6, 6);
        break;
    }
    case Glyph::Kind::Info: {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(QPointF(64, 64), 58, 58);
        // The "i" is cut out of the disc: what it sits on shows through, so it reads against a disc of any
        // colour that reads on that background.
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        // Clearing ignores the colour and goes by coverage alone, so black only has to be opaque.
        p.setPen(QPen(Qt::black, 14, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(64, 58), QPointF(64, 94));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(64, 36), 8, 8);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        break;
    }
    case Glyph::Kind::ChevronRight:
        p.drawPolyline(QPolygonF({QPointF(46, 22), QPointF(88, 64), QPointF(46, 106)}));
        break;
    case Glyph::Kind::Calendar:
        p.drawRoundedRect(QRectF(14, 24, 100, 90), 10, 10);
        p.drawLine(QPointF(14, 52), QPointF(114, 52));
        p.drawLine(QPointF(40, 12), QPointF(40, 34));
        p.drawLine(QPointF(88, 12), QPointF(88, 34));
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        // Squares start at x 32, 58 and 84 and at y 66 and 88, so the last ends at 96, 100, within
        // the frame.
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 3; ++col)
                p.drawRect(QRectF(32 + col * 26, 66 + row * 22, 12, 12));
        break;
    case Glyph::Kind::VideoCamera:
        p.drawRoundedRect(QRectF(10, 34, 78, 60), 10, 10);
        p.drawPolygon(QPolygonF({QPointF(88, 56), QPointF(118, 38), QPointF(118, 90), QPointF(88, 72)}));
        break;
    case Glyph::Kind::Circle:
        // Half of 8 added to the radius of 52 gives an outer edge of 56, the same as the
        // CircleTicked disc, so a mark doesn't change size when one replaces the other.
        p.setPen(QPen(c, 8));
        p.drawEllipse(QPointF(64, 64), 52, 52);
        break;
    case Glyph::Kind::CircleTicked:
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(QPointF(64, 64), 56, 56);
        // The brush is still set, but a polyline is never filled, so only the white stroke
        // appears.
        p.setPen(QPen(Qt::white, 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(38, 66), QPointF(56, 84), QPointF(92, 46)}));
        break;
    case Glyph::Kind::CircleTick:
        p.setPen(QPen(c, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawEllipse(QPointF(64, 64), 52, 52);
        p.drawPolyline(QPolygonF({QPointF(40, 66), QPointF(57, 83), QPointF(90, 48)}));
        break;
    case Glyph::Kind::Plus:
        p.drawLine(QPointF(64, 20), QPointF(64, 108));
        p.drawLine(QPointF(20, 64), QPointF(108, 64));
        break;
    case Glyph::Kind::Minus:
        p.drawEllipse(QPointF(64, 64), 50, 50);
        p.drawLine(QPointF(40, 64), QPointF(88, 64));
        break;
    case Glyph::Kind::Close:
        p.drawLine(QPointF(30, 30), QPointF(98, 98));
        p.drawLine(QPointF(98, 30), QPointF(30, 98));
        break;
    case Glyph::Kind::Search:
        p.drawEllipse(QPointF(54, 54), 36, 36);
        p.drawLine(QPointF(82, 82), QPointF(114, 114));
        break;
    case Glyph::Kind::DropDown:
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPolygon(QPolygonF({QPointF(32, 48), QPointF(96, 48), QPointF(64, 84)}));
        break;
    case Glyph::Kind::Phone: {
        // A handset in a circle.
        p.drawEllipse(QPointF(64, 64), 56, 56);
        QPainterPath handset;
        handset.moveTo(44, 34);
        handset.lineTo(54, 50);
        handset.lineTo(48, 58);
        handset.quadTo(58, 76, 70, 80);
        handset.lineTo(78, 74);
        handset.lineTo(94, 84);
        handset.quadTo(88, 98, 76, 96);
        handset.quadTo(40, 86, 32, 50);
        handset.quadTo(32, 38, 44, 34);
        // Set after the circle is drawn, so that the circle stays hollow. The pen still strokes
        // the handset and widens it by 5 on each side.
        p.setBrush(c);
        p.drawPath(handset);
        break;
    }
    case Glyph::Kind::Print:
        // A printer: the paper going in at the top, the body, and a printed sheet coming out below.
        p.drawRect(QRectF(40, 18, 48, 26));
        p.drawRoundedRect(QRectF(16, 44, 96, 46), 10, 10);
        // The sheet overlaps the body from y 72 to 90; drawn later and filled, it hides the body's
        // lower edge behind it.
        p.setBrush(Qt::white);
        p.drawRect(QRectF(36, 72, 56, 40));
        p.drawLine(QPointF(48, 88), QPointF(80, 88));
        p.drawLine(QPointF(48, 100), QPointF(72, 100));
        break;
    default:
        drawThin(p, kind, c);
        break;
    }
}
} // namespace

QPixmap Glyph::pixmap(Kind kind, const QColor& color, int size, qreal devicePixelRatio) {
    // `size` is in logical pixels: 24 at a ratio of 2 makes a pixmap of 48.
    const int px = qRound(size * devicePixelRatio);
    QPixmap pm(px, px);
    // A new pixmap's contents are undefined. This fill also gives it the alpha channel that Info
    // needs to cut its "i" out.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Uses the real pixels because the pixmap has no ratio yet; if it were set before painting,
    // the painter would apply it a second time.
    p.scale(px / 128.0, px / 128.0);
    draw(p, kind, color);
    // Painting has to be over before the pixmap is changed and returned.
    p.end();
    // Makes the 48 pixels count as 24 logical ones when shown.
    pm.setDevicePixelRatio(devicePixelRatio);
    return pm;
}

QIcon Glyph::icon(Kind kind, const QColor& color, int size) {
    // Takes the default ratio of 2, so the icon holds one pixmap of twice `size`, whatever the
    // screen's own ratio.
    return QIcon(pixmap(kind, color, size));
}

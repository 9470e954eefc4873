// Draws the program's pictures (logo, icons, sign-in slides) and the sample service's
// media (project pictures, profile picture, drawing PDF, site picture) with QPainter.
//
// Build: g++ -std=c++20 -fPIC make_images.cpp -o make_images \
//            $(pkg-config --cflags --libs Qt6Gui Qt6Svg)
// Use:   QT_QPA_PLATFORM=offscreen ./make_images <repository root>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <QSvgRenderer>
#include <QTextStream>

#include "../../src/ui/look/logo_drawing.h"

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// The folder in front of the output paths, set by main() before anything is drawn. The make
// functions paint into memory and hand the result to saveImage() or writeBytes(), which create
// folders, report sizes and end the program on failure; the sample PDF goes straight to its file.
// No make function reads what another has written, so their order is free.
QString g_root;

// The greys shared by the icons and slides, from black to near white. kPaper is also the slides'
// background, so details drawn in it look like holes cut through a shape.
const QColor kInk(0, 0, 0);
const QColor kDark(0x2b, 0x2b, 0x2b);
const QColor kMid(0x77, 0x77, 0x77);
const QColor kLight(0xbb, 0xbb, 0xbb);
const QColor kPale(0xe4, 0xe4, 0xe4);
const QColor kPaper(0xf5, 0xf5, 0xf5);

void ensureDir(const QString& file) {
    QDir().mkpath(QFileInfo(file).absolutePath());
}

// The file name's ending selects the format, and a quality of -1 leaves the setting to Qt. A
// failed write stops the program with status 1, so a script notices and the later pictures are not
// made.
void saveImage(const QImage& img, const QString& rel, int quality = -1) {
    const QString file = g_root + QLatin1Char('/') + rel;
    ensureDir(file);
    if (!img.save(file, nullptr, quality)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        std::exit(1);
    }
    std::printf("%-70s %6lld bytes\n", qPrintable(rel), QFileInfo(file).size());
}

// Straight (not premultiplied) pixels for saving; opaque drawings lose the alpha channel.
QImage compact(const QImage& img) {
    // The choice goes by the image's format, not by its pixels. A slide painted in RGB32 stays
    // without alpha, while an icon on a premultiplied canvas becomes ARGB32 and keeps its
    // transparency.
    return img.convertToFormat(img.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

// A transparent square of `side` holding a rounded tile of `colour`, `inset` in from its edges.
QImage roundedTile(int side, const QColor& colour, qreal inset, qreal radius) {
    // A new QImage holds undefined pixels, hence the transparent fill before drawing. Side 512
    // with inset 16 gives a tile of 480; inset 0 fills the square and leaves just the rounded
    // corners clear.
    QImage img(side, side, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(inset, inset, side - 2 * inset, side - 2 * inset), radius, radius);
    return img;
}

// Round caps reach half the width past the end points, so an 8-wide line drawn to x = 120 touches
// 124. Coordinates close to the edge of the 128 box have to leave room for that.
QPen pen(const QColor& c, qreal w) {
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Removes what is under a shape, so that a foreground outline does not cross a
// background outline (icons have transparent backgrounds).
void clearShape(QPainter& p, const QPainterPath& path, qreal grow = 6) {
    // Save and restore bring back the caller's pen, brush and composition mode, so an outline can
    // follow directly. Call it after the background and before the foreground shape.
    p.save();
    // Clear mode sets the covered pixels to transparent whatever the brush colour, so the black
    // below never shows. The image needs an alpha channel for this to appear as a hole.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    QPainterPathStroker st;
    // Half of a stroke falls inside the path, so twice the growth is needed to widen the shape by
    // that amount: grow 6 means a stroke of 12, of which 6 lie outside. For a bare line, which has
    // no inside, the stroke alone is cleared.
    st.setWidth(grow * 2);
    st.setJoinStyle(Qt::RoundJoin);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(path.united(st.createStroke(path)));
    p.restore();
}

QPainterPath circlePath(QPointF c, qreal r) {
    QPainterPath path;
    path.addEllipse(c, r, r);
    return path;
}

QPainterPath rectPath(QRectF r, qreal rad = 0) {
    QPainterPath path;
    path.addRoundedRect(r, rad, rad);
    return path;
}

// ---------------------------------------------------------------------------
// Line icons, drawn in a 128 x 128 box with an 8-wide pen.

using IconDraw = std::function<void(QPainter&, const QColor&)>;

// Runs clockwise from just right of the top left corner. Three corners are rounded by 6 and the
// top right one is cut at an angle by fold. For the rectangle (18, 10, 76, 104) the cut goes from
// (72, 10) to (94, 32).
void document(QPainter& p, QRectF r, qreal fold = 22) {
    QPainterPath path;
    path.moveTo(r.left() + 6, r.top());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.right(), r.bottom() - 6);
    path.quadTo(r.right(), r.bottom(), r.right() - 6, r.bottom());
    path.lineTo(r.left() + 6, r.bottom());
    path.quadTo(r.left(), r.bottom(), r.left(), r.bottom() - 6);
    path.lineTo(r.left(), r.top() + 6);
    path.quadTo(r.left(), r.top(), r.left() + 6, r.top());
    p.drawPath(path);
    // Adds the two inner edges of the fold; together with the slanted cut they form the
    // turned-down corner.
    p.drawPolyline(QPolygonF({QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold),
                              QPointF(r.right(), r.top() + fold)}));
}

// The last line stops halfway, like the end of a paragraph, so n = 1 gives one half line. With x0
// = 32, x1 = 78, y0 = 46 and n = 2, the first runs to 78 and the second, at y = 62, to 55.
void docLines(QPainter& p, qreal x0, qreal x1, qreal y0, int n, qreal gap = 16) {
    for (int i = 0; i < n; ++i)
        p.drawLine(QPointF(x0, y0 + i * gap), QPointF(i == n - 1 ? (x0 + x1) / 2 : x1, y0 + i * gap));
}

// Works in shares of the rectangle, so the same house serves an icon of its own and the small one
// on a document. The roof takes 42% of the height, and the walls stand in by 14% of the width at
// both sides.
void house(QPainter& p, QRectF r) {
    const qreal roof = r.height() * 0.42;
    QPolygonF poly(
        {QPointF(r.left(), r.top() + roof), QPointF(r.center().x(), r.top()), QPointF(r.right(), r.top() + roof)});
    p.drawPolyline(poly);
    const qreal inset = r.width() * 0.14;
    // The walls start a little above the eaves to meet the sloping roof. In a square of 96 the
    // inset is 13.4 and the walls begin 8.1 above the eaves, about 3 below the roof's centre line,
    // which the thick pen covers.
    p.drawPolyline(
        QPolygonF({QPointF(r.left() + inset, r.top() + roof - inset * 0.6), QPointF(r.left() + inset, r.bottom()),
                   QPointF(r.right() - inset, r.bottom()), QPointF(r.right() - inset, r.top() + roof - inset * 0.6)}));
}

// Coordinates are fixed for the 128 box. The caller's brush decides the look: the plain filter
// icon has no brush and gets an outline, while the applied state sets a white one and gets a solid
// funnel.
void funnel(QPainter& p) {
    QPainterPath path;
    path.moveTo(14, 22);
    path.lineTo(114, 22);
    path.lineTo(74, 66);
    path.lineTo(74, 106);
    path.lineTo(54, 94);
    path.lineTo(54, 66);
    path.closeSubpath();
    p.drawPath(path);
}

// Must come after the vehicle's body, because it first removes the lines behind the wheel. For
// radius 11 the hole reaches 16 and the ring's outer edge 15, which leaves a thin gap between tyre
// and body.
void wheel(QPainter& p, QPointF c, qreal r) {
    clearShape(p, circlePath(c, r), 5);
    p.drawEllipse(c, r, r);
}

// Pairs a file name with its drawing; the list is built on the first call and kept. The drawings
// expect a painter scaled to the 128 box, with the pen set and no brush, as lineIcon() prepares
// it. They may leave pen, brush or mode changed, since each icon gets a new painter.
const QList<std::pair<QString, IconDraw>>& lineIcons() {
    static const QList<std::pair<QString, IconDraw>> icons = {
        // R.C.C structure: columns and slabs of a frame.
        {QStringLiteral("icon1"),
         [](QPainter& p, const QColor&) {
             for (qreal y : {24.0, 56.0, 88.0})
                 p.drawLine(QPointF(12, y), QPointF(116, y));
             for (qreal x : {24.0, 64.0, 104.0})
                 p.drawLine(QPointF(x, 24), QPointF(x, 112));
             p.drawLine(QPointF(6, 114), QPointF(122, 114));
         }},
        // Masonry: a brick wall.
        {QStringLiteral("icon8"),
         [](QPainter& p, const QColor&) {
             p.drawRoundedRect(QRectF(10, 26, 108, 78), 4, 4);
             p.drawLine(QPointF(10, 52), QPointF(118, 52));
             p.drawLine(QPointF(10, 78), QPointF(118, 78));
             // Joints of the first and third courses stand at 46 and 82, those of the middle
             // course at 28, 64 and 100. The shift of 18 is half a brick of 36, which gives the
             // bond.
             for (qreal x : {46.0, 82.0}) {
                 p.drawLine(QPointF(x, 26), QPointF(x, 52));
                 p.drawLine(QPointF(x, 78), QPointF(x, 104));
             }
             for (qreal x : {28.0, 64.0, 100.0})
                 p.drawLine(QPointF(x, 52), QPointF(x, 78));
         }},
        // Permissions: a document with a seal.
        {QStringLiteral("icon2"),
         [](QPainter& p, const QColor& c) {
             document(p, QRectF(18, 10, 76, 104));
             docLines(p, 32, 78, 46, 2);
             // The hole reaches 28 from the centre and the seal's ring 26, so the sheet's outline
             // stops just short of the seal. Clearing later would remove the ring too.
             clearShape(p, circlePath(QPointF(90, 90), 24), 4);
             p.drawEllipse(QPointF(90, 90), 22, 22);
             p.setPen(pen(c, 7));
             p.drawPolyline(QPolygonF({QPointF(80, 90), QPointF(87, 98), QPointF(101, 82)}));
         }},
        // Plans and elevation: a floor plan sheet with two doorways.
        {QStringLiteral("icon6"),
         [](QPainter& p, const QColor& c) {
             p.drawRoundedRect(QRectF(10, 16, 108, 96), 4, 4);
             p.drawLine(QPointF(60, 16), QPointF(60, 40));
             p.drawLine(QPointF(60, 72), QPointF(60, 112));
             p.drawLine(QPointF(88, 64), QPointF(118, 64));
             p.setPen(pen(c, 4));
             p.drawLine(QPointF(88, 64), QPointF(88, 92));
             // Angles are in sixteenths of a degree, counter-clockwise from the right. Starting at
             // 180 and sweeping 90 leads from (60, 64) on the wall to (88, 92), the free end of
             // the door leaf drawn above.
             p.drawArc(QRectF(88 - 28, 64 - 28, 56, 56), 180 * 16, 90 * 16);
         }},
        // Status of supplies: a delivery truck.
        {QStringLiteral("icon25"),
         [](QPainter& p, const QColor&) {
             p.drawRoundedRect(QRectF(8, 30, 70, 58), 3, 3);
             p.drawPolyline(
                 QPolygonF({QPointF(78, 46), QPointF(100, 46), QPointF(118, 66), QPointF(118, 88), QPointF(78, 88)}));
             // The wheels come last so that they cut their openings into the load box and the cab.
             wheel(p, QPointF(32, 94), 11);
             wheel(p, QPointF(98, 94), 11);
         }},
        // Account management: a ballot box.
        {QStringLiteral("icon12"),
         [](QPainter& p, const QColor& c) {
             p.drawRoundedRect(QRectF(38, 12, 52, 60), 3, 3);
             p.setPen(pen(c, 7));
             p.drawPolyline(QPolygonF({QPointF(52, 40), QPointF(60, 48), QPointF(76, 30)}));
             p.setPen(pen(c, 8));
             // Cuts away the lower end of the paper, which reaches down to y = 72, so that it
             // seems to stand in the box. The front is then drawn in the emptied area.
             clearShape(p, rectPath(QRectF(14, 60, 100, 54)), 4);
             p.drawRoundedRect(QRectF(14, 60, 100, 52), 4, 4);
             p.drawLine(QPointF(34, 60), QPointF(94, 60));
             p.drawLine(QPointF(14, 84), QPointF(114, 84));
         }},
        // Task manager: a clipboard with a checklist.
        {QStringLiteral("icon27"),
         [](QPainter& p, const QColor& c) {
             p.drawRoundedRect(QRectF(22, 18, 84, 98), 8, 8);
             // A filled clip covers the board's top edge; the brush is then removed so that later
             // shapes are outlines again.
             p.setBrush(c);
             p.drawRoundedRect(QRectF(44, 10, 40, 18), 4, 4);
             p.setBrush(Qt::NoBrush);
             // Three rows at y = 50, 72 and 94. The tick uses a thinner pen than the bar beside
             // it, so both pens are set again in each turn.
             for (int i = 0; i < 3; ++i) {
                 const qreal y = 50 + i * 22;
                 p.setPen(pen(c, 6));
                 p.drawPolyline(QPolygonF({QPointF(36, y), QPointF(41, y + 5), QPointF(50, y - 5)}));
                 p.setPen(pen(c, 8));
                 p.drawLine(QPointF(60, y), QPointF(92, y));
             }
         }},
        // My contracts: a document with a pen.
        {QStringLiteral("icon32"),
         [](QPainter& p, const QColor&) {
             document(p, QRectF(14, 10, 76, 106));
             docLines(p, 28, 74, 46, 3);
             p.save();
             // Below, the pen stands upright around the origin, with its barrel from -44 to 26 and
             // its tip at 44. The shift and turn of 35 degrees apply to the clearing as well,
             // because it paints through the same painter.
             p.translate(94, 74);
             p.rotate(35);
             QPainterPath penBody = rectPath(QRectF(-9, -44, 18, 70), 3);
             // Adds the tip as a second figure of the path, so that the sheet's lines are cleared
             // behind the point and not just behind the barrel.
             penBody.moveTo(-9, 26);
             penBody.lineTo(0, 44);
             penBody.lineTo(9, 26);
             clearShape(p, penBody, 5);
             p.drawRoundedRect(QRectF(-9, -44, 18, 70), 3, 3);
             p.drawPolyline(QPolygonF({QPointF(-9, 26), QPointF(0, 44), QPointF(9, 26)}));
             p.restore();
         }},
        // Request purchase order: a shopping cart.
        {QStringLiteral("icon33"),
         [](QPainter& p, const QColor&) {
             p.drawPolyline(QPolygonF({QPointF(8, 22), QPointF(24, 22), QPointF(38, 84), QPointF(106, 84)}));
             p.drawPolyline(QPolygonF({QPointF(28, 38), QPointF(118, 38), QPointF(106, 70), QPointF(35, 70)}));
             p.drawEllipse(QPointF(46, 104), 9, 9);
             p.drawEllipse(QPointF(98, 104), 9, 9);
         }},
        // Request work order: a hard hat.
        {QStringLiteral("icon35"),
         [](QPainter& p, const QColor&) {
             QPainterPath dome;
             dome.moveTo(20, 84);
             // The curve's highest point is y = 37.5, a quarter of the ends' 84 plus three
             // quarters of the control points' 22. The middle rib therefore starts at 38, right at
             // the crown.
             dome.cubicTo(20, 22, 108, 22, 108, 84);
             p.drawPath(dome);
             p.drawRoundedRect(QRectF(8, 84, 112, 16), 7, 7);
             p.drawLine(QPointF(64, 38), QPointF(64, 84));
             p.drawLine(QPointF(46, 50), QPointF(46, 84));
             p.drawLine(QPointF(82, 50), QPointF(82, 84));
         }},
        // Sales management: a house and its key.
        {QStringLiteral("icon38"),
         [](QPainter& p, const QColor&) {
             house(p, QRectF(8, 12, 96, 96));
             // A rough outline of the key, used just for clearing: ring and shank in one path, so
             // the house is cut once and the gap runs evenly round both.
             QPainterPath key = circlePath(QPointF(86, 78), 14);
             key.addRect(QRectF(84, 92, 4, 30));
             clearShape(p, key, 7);
             p.drawEllipse(QPointF(86, 76), 12, 12);
             p.drawLine(QPointF(86, 88), QPointF(86, 120));
             p.drawLine(QPointF(86, 110), QPointF(98, 110));
         }},
        // Accounts: a calculator.
        {QStringLiteral("icon37"),
         [](QPainter& p, const QColor& c) {
             p.drawRoundedRect(QRectF(26, 10, 76, 108), 10, 10);
             p.drawRoundedRect(QRectF(40, 24, 48, 22), 3, 3);
             // Without a pen the buttons keep their radius of 5.5; an outline of 8 would make
             // neighbours, 18 apart, run together.
             p.setPen(Qt::NoPen);
             p.setBrush(c);
             for (int r = 0; r < 3; ++r)
                 for (int k = 0; k < 3; ++k)
                     p.drawEllipse(QPointF(44 + k * 20, 64 + r * 18), 5.5, 5.5);
         }},
        // Budget: a balance.
        {QStringLiteral("scale"),
         [](QPainter& p, const QColor&) {
             p.drawLine(QPointF(64, 18), QPointF(64, 108));
             p.drawLine(QPointF(38, 110), QPointF(90, 110));
             p.drawLine(QPointF(18, 32), QPointF(110, 32));
             // The two pans mirror each other about the post at x = 64. Cords and pan are placed
             // relative to x, so moving a scale arm means changing one number.
             for (qreal x : {22.0, 106.0}) {
                 p.drawPolyline(QPolygonF({QPointF(x - 16, 72), QPointF(x, 32), QPointF(x + 16, 72)}));
                 QPainterPath pan;
                 pan.moveTo(x - 20, 72);
                 pan.lineTo(x + 20, 72);
                 pan.cubicTo(x + 16, 92, x - 16, 92, x - 20, 72);
                 p.drawPath(pan);
             }
         }},
        // Tenant management: a resident at a door.
        {QStringLiteral("tenant_icon"),
         [](QPainter& p, const QColor& c) {
             p.drawPolyline(QPolygonF({QPointF(66, 116), QPointF(66, 14), QPointF(116, 14), QPointF(116, 116)}));
             p.setBrush(c);
             p.drawEllipse(QPointF(104, 66), 3, 3);
             p.setBrush(Qt::NoBrush);
             // The cleared figure is wider than the curve drawn later. Its box reaches x = 71 with
             // the growth, past the door's left post at 62 to 70, so the post disappears behind
             // the person from y = 65 down.
             QPainterPath person = circlePath(QPointF(36, 46), 15);
             person.addRect(QRectF(8, 70, 58, 48));
             clearShape(p, person, 5);
             p.drawEllipse(QPointF(36, 46), 14, 14);
             QPainterPath body;
             body.moveTo(10, 116);
             body.cubicTo(10, 78, 62, 78, 62, 116);
             p.drawPath(body);
         }},
        // CMS: a screen with page blocks.
        {QStringLiteral("iconcms"),
         [](QPainter& p, const QColor&) {
             p.drawRoundedRect(QRectF(8, 16, 112, 76), 6, 6);
             p.drawLine(QPointF(64, 92), QPointF(64, 110));
             p.drawLine(QPointF(40, 112), QPointF(88, 112));
             p.drawLine(QPointF(24, 34), QPointF(104, 34));
             p.drawRect(QRectF(24, 50, 30, 26));
             p.drawLine(QPointF(68, 52), QPointF(104, 52));
             p.drawLine(QPointF(68, 74), QPointF(92, 74));
         }},
        // Legal, profit and loss: a gavel.
        {QStringLiteral("legal_icon"),
         [](QPainter& p, const QColor&) {
             p.drawRoundedRect(QRectF(56, 100, 62, 14), 4, 4);
             p.save();
             p.translate(54, 50);
             // The hammer is drawn level and then turned about its head. The handle, straight down
             // in these coordinates, ends near (108, 104) in the icon, over the block.
             p.rotate(-45);
             p.drawRoundedRect(QRectF(-30, -14, 60, 28), 5, 5);
             p.drawLine(QPointF(-34, -20), QPointF(-34, 20));
             p.drawLine(QPointF(34, -20), QPointF(34, 20));
             p.drawLine(QPointF(0, 14), QPointF(0, 76));
             p.restore();
         }},
        // Finishings: a paint roller.
        {QStringLiteral("finishing_icon"),
         [](QPainter& p, const QColor& c) {
             p.drawRoundedRect(QRectF(12, 12, 84, 30), 8, 8);
             p.drawPolyline(
                 QPolygonF({QPointF(96, 27), QPointF(114, 27), QPointF(114, 60), QPointF(64, 60), QPointF(64, 76)}));
             p.setBrush(c);
             p.drawRoundedRect(QRectF(56, 76, 16, 42), 4, 4);
         }},
        // Any other module: four tiles.
        {QStringLiteral("icon4"),
         [](QPainter& p, const QColor&) {
             // Tiles of 44 start at 14 and 70 and end at 58 and 114, which leaves 14 at the outer
             // edges and 12 between them.
             for (int r = 0; r < 2; ++r)
                 for (int k = 0; k < 2; ++k)
                     p.drawRoundedRect(QRectF(14 + k * 56, 14 + r * 56, 44, 44), 8, 8);
         }},
        // Buyer documents: sale allotment (a document with a house).
        {QStringLiteral("saleallotment"),
         [](QPainter& p, const QColor& c) {
             document(p, QRectF(18, 10, 92, 108));
             p.setPen(pen(c, 7));
             house(p, QRectF(38, 40, 52, 48));
             p.drawLine(QPointF(34, 102), QPointF(80, 102));
         }},
        // Custom charges: a document with a per-cent sign.
        {QStringLiteral("custom3"),
         [](QPainter& p, const QColor& c) {
             document(p, QRectF(18, 10, 92, 108));
             p.setPen(pen(c, 7));
             p.drawEllipse(QPointF(48, 54), 8, 8);
             p.drawEllipse(QPointF(80, 88), 8, 8);
             p.drawLine(QPointF(82, 46), QPointF(46, 96));
         }},
        // Demand notes: a document with a notice mark.
        {QStringLiteral("demandnote"),
         [](QPainter& p, const QColor& c) {
             document(p, QRectF(14, 10, 80, 106));
             docLines(p, 28, 78, 46, 3);
             clearShape(p, circlePath(QPointF(92, 90), 24), 4);
             p.drawEllipse(QPointF(92, 90), 22, 22);
             p.drawLine(QPointF(92, 78), QPointF(92, 92));
             p.setBrush(c);
             p.setPen(Qt::NoPen);
             p.drawEllipse(QPointF(92, 102), 4.5, 4.5);
         }},
        // Invoices: a receipt with a torn edge.
        {QStringLiteral("invoices"),
         [](QPainter& p, const QColor&) {
             // Starts at the bottom left and goes round by the top to the bottom right, so the
             // loop can add the torn edge from right to left and finish where the outline began.
             QPolygonF poly({QPointF(26, 110), QPointF(26, 12), QPointF(102, 12), QPointF(102, 110)});
             // Six teeth of 76 / 6, about 12.7, alternate between 104 and 116 around the base line
             // of 110. The first one peaks at x = 95.7 and returns to the line at 89.3; the sixth
             // returns at 26.
             for (int i = 0; i < 6; ++i)
                 poly << QPointF(102 - 76.0 / 6 * (i + 0.5), i % 2 ? 116 : 104)
                      << QPointF(102 - 76.0 / 6 * (i + 1), 110);
             p.drawPolygon(poly);
             docLines(p, 40, 88, 34, 3);
             p.drawLine(QPointF(64, 86), QPointF(88, 86));
         }},
        // Bank letter: a bank front.
        {QStringLiteral("bankletter"),
         [](QPainter& p, const QColor&) {
             p.drawPolygon(QPolygonF({QPointF(12, 44), QPointF(64, 14), QPointF(116, 44)}));
             for (qreal x : {28.0, 52.0, 76.0, 100.0})
                 p.drawLine(QPointF(x, 56), QPointF(x, 94));
             p.drawLine(QPointF(14, 106), QPointF(114, 106));
             p.drawLine(QPointF(20, 56), QPointF(108, 56));
         }},
        // Ready-mix concrete: a mixer truck.
        {QStringLiteral("rmc_icon"),
         [](QPainter& p, const QColor&) {
             p.drawLine(QPointF(8, 88), QPointF(120, 88));
             p.drawPolyline(
                 QPolygonF({QPointF(86, 88), QPointF(86, 50), QPointF(106, 50), QPointF(120, 68), QPointF(120, 88)}));
             // The tilt applies to the drum and its stripes; it is undone before the wheels, which
             // are placed in icon coordinates.
             p.save();
             p.translate(46, 58);
             p.rotate(-14);
             p.drawEllipse(QPointF(0, 0), 36, 24);
             p.drawLine(QPointF(-14, -20), QPointF(4, 20));
             p.drawLine(QPointF(8, -22), QPointF(24, 16));
             p.restore();
             wheel(p, QPointF(30, 98), 10);
             wheel(p, QPointF(100, 98), 10);
         }},
        // Steel: an I-beam.
        {QStringLiteral("stell_icon"),
         [](QPainter& p, const QColor&) {
             p.drawPolygon(QPolygonF({QPointF(20, 16), QPointF(108, 16), QPointF(108, 36), QPointF(74, 36),
                                      QPointF(74, 92), QPointF(108, 92), QPointF(108, 112), QPointF(20, 112),
                                      QPointF(20, 92), QPointF(54, 92), QPointF(54, 36), QPointF(20, 36)}));
         }},
        // Cement: a tied sack.
        {QStringLiteral("cement_icon"),
         [](QPainter& p, const QColor&) {
             QPainterPath sack;
             sack.moveTo(34, 26);
             sack.cubicTo(18, 50, 16, 104, 30, 114);
             sack.lineTo(98, 114);
             sack.cubicTo(112, 104, 110, 50, 94, 26);
             sack.closeSubpath();
             p.drawPath(sack);
             p.drawPolyline(QPolygonF({QPointF(34, 26), QPointF(44, 14), QPointF(54, 24), QPointF(64, 12),
                                       QPointF(74, 24), QPointF(84, 14), QPointF(94, 26)}));
             p.drawLine(QPointF(40, 64), QPointF(88, 64));
             p.drawLine(QPointF(40, 84), QPointF(88, 84));
         }},
        // Drawing files: a sheet with a set square.
        {QStringLiteral("dwg"),
         [](QPainter& p, const QColor& c) {
             document(p, QRectF(16, 8, 96, 112));
             p.setPen(pen(c, 7));
             p.drawPolygon(QPolygonF({QPointF(34, 96), QPointF(34, 44), QPointF(86, 96)}));
             p.drawLine(QPointF(70, 44), QPointF(94, 44));
         }},
        // PDF documents: a sheet with a label band.
        {QStringLiteral("pdf"),
         [](QPainter& p, const QColor& c) {
             document(p, QRectF(22, 8, 86, 112));
             p.setPen(Qt::NoPen);
             p.setBrush(c);
             // A solid band over the sheet's left edge. It has to be painted before the letters,
             // which are taken out of it.
             p.drawRoundedRect(QRectF(10, 56, 86, 38), 5, 5);
             QFont f(QStringLiteral("Liberation Sans"));
             f.setBold(true);
             f.setPixelSize(28);
             QPainterPath text;
             text.addText(0, 0, f, QStringLiteral("PDF"));
             const QRectF b = text.boundingRect();
             // The letters are cut out as transparent holes, so the background shows through in
             // any theme. Centring goes by the outline's real bounds: their middle is moved to
             // (53, 75), the middle of the band, whatever the font's own spacing.
             p.setCompositionMode(QPainter::CompositionMode_Clear);
             p.drawPath(text.translated(53 - b.center().x(), 75 - b.center().y()));
         }},
        // Filters.
        {QStringLiteral("filter-sort-icon"), [](QPainter& p, const QColor&) { funnel(p); }},
        // Picture missing: a struck-out landscape.
        {QStringLiteral("noimage"),
         [](QPainter& p, const QColor&) {
             p.drawRoundedRect(QRectF(12, 20, 104, 88), 8, 8);
             p.drawPolyline(
                 QPolygonF({QPointF(12, 92), QPointF(44, 60), QPointF(66, 82), QPointF(82, 68), QPointF(116, 100)}));
             p.drawEllipse(QPointF(86, 44), 8, 8);
             // Clears a strip of 12 along the diagonal for an 8-wide stroke, which leaves 2 free
             // on both sides and keeps the stroke apart from the landscape it crosses.
             clearShape(
                 p,
                 [] {
                     QPainterPath l;
                     l.moveTo(14, 118);
                     l.lineTo(114, 10);
                     return l;
                 }(),
                 6);
             p.drawLine(QPointF(14, 118), QPointF(114, 10));
         }},
        // Brochure: a folded leaflet.
        {QStringLiteral("planbrocher"),
         [](QPainter& p, const QColor&) {
             p.drawPolygon(QPolygonF({QPointF(10, 28), QPointF(46, 16), QPointF(82, 28), QPointF(118, 16),
                                      QPointF(118, 100), QPointF(82, 112), QPointF(46, 100), QPointF(10, 112)}));
             p.drawLine(QPointF(46, 16), QPointF(46, 100));
             p.drawLine(QPointF(82, 28), QPointF(82, 112));
         }},
    };
    return icons;
}

// Scales the painter so that the 128-unit drawings fill a picture of another size. The pen scales
// with them: at size 64, a width of 8 becomes 4 pixels.
QImage lineIcon(const IconDraw& draw, const QColor& c, int size = 128, qreal width = 8) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 128.0, size / 128.0);
    p.setPen(pen(c, width));
    draw(p, c);
    // Painting is finished before the image is handed out, so the result has no active painter on
    // it.
    p.end();
    return img;
}

void makeIcons() {
    // Most icons are saved once in black under their list name. The brochure is saved in white
    // instead, and the filter in both colours.
    for (const auto& [name, draw] : lineIcons()) {
        const QString dir = QStringLiteral("assets/images/projectmanagement/");
        if (name == QLatin1String("planbrocher")) // shown on the black app bar
            saveImage(compact(lineIcon(draw, Qt::white)), dir + name + QStringLiteral(".png"));
        else
            saveImage(compact(lineIcon(draw, kInk)), dir + name + QStringLiteral(".png"));
        if (name == QLatin1String("filter-sort-icon"))
            saveImage(compact(lineIcon(draw, Qt::white)), dir + QStringLiteral("filter-sort-icon-white.png"));
    }

    // Filter in its applied state: a white funnel on a black square.
    {
        QImage img = roundedTile(128, kInk, 0, 14);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // Shrinks the funnel about the picture's centre: move the centre to the origin, scale,
        // move back. The left end at 14 lands on 28 and the right end at 114 on 100; without the
        // two moves it would slide towards the top left corner.
        p.translate(64, 64);
        p.scale(0.72, 0.72);
        p.translate(-64, -64);
        p.setPen(pen(Qt::white, 9));
        p.setBrush(Qt::white);
        funnel(p);
        p.end();
        saveImage(compact(img), QStringLiteral("assets/images/projectmanagement/filter_black.png"));
    }

    // Red flag.
    {
        QImage img(128, 128, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(pen(kInk, 8));
        // The pole goes first, so the flag's coloured edge lies over it where they meet.
        p.drawLine(QPointF(28, 14), QPointF(28, 118));
        QPainterPath flag;
        flag.moveTo(32, 18);
        // Top and bottom edges are the same wave, 52 apart, the lower one drawn backwards to close
        // the cloth. Changing one set of control points without the other makes the flag uneven.
        flag.cubicTo(58, 6, 80, 30, 110, 18);
        flag.lineTo(110, 70);
        flag.cubicTo(80, 82, 58, 58, 32, 70);
        flag.closeSubpath();
        p.setPen(pen(QColor(0xd3, 0x2f, 0x2f), 6));
        p.setBrush(QColor(0xe5, 0x39, 0x35));
        p.drawPath(flag);
        p.end();
        saveImage(compact(img), QStringLiteral("assets/images/projectmanagement/red_flagI_icon.png"));
    }

    // Add a picture: a dashed tile with a camera and a plus.
    {
        QImage img(256, 256, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QPen dash = pen(kMid, 6);
        // Dash lengths count in pen widths: 3 and 2.5 at width 6 are 18 drawn and 15 free. The
        // round caps then take 3 at each end, so the eye sees about 24 and 9.
        dash.setDashPattern({3, 2.5});
        p.setPen(dash);
        p.setBrush(QColor(0xf4, 0xf4, 0xf4));
        p.drawRoundedRect(QRectF(6, 6, 244, 244), 20, 20);
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(kInk, 12));
        p.drawRoundedRect(QRectF(58, 86, 140, 96), 14, 14);
        p.drawPolyline(QPolygonF({QPointF(92, 86), QPointF(104, 66), QPointF(152, 66), QPointF(164, 86)}));
        p.drawEllipse(QPointF(128, 134), 26, 26);
        // The badge is filled and lies over the camera's lower right corner, so nothing has to be
        // cleared beneath it. The plus is then drawn on top in white.
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawEllipse(QPointF(194, 186), 30, 30);
        p.setPen(pen(Qt::white, 9));
        p.drawLine(QPointF(194, 172), QPointF(194, 200));
        p.drawLine(QPointF(180, 186), QPointF(208, 186));
        p.end();
        saveImage(compact(img), QStringLiteral("assets/images/projectmanagement/img5.png"));
    }

    // Default profile picture.
    {
        QImage img(256, 256, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath disc = circlePath(QPointF(128, 128), 124);
        p.setPen(Qt::NoPen);
        p.setBrush(kPale);
        p.drawPath(disc);
        // Keeps the shoulders, an ellipse reaching down to y = 330, inside the round picture.
        p.setClipPath(disc);
        p.setBrush(kMid);
        p.drawEllipse(QPointF(128, 100), 46, 46);
        p.drawEllipse(QRectF(40, 160, 176, 170));
        // Clipping has to end before the rim is drawn, or the outer half of its stroke would be
        // cut off. The brush is removed too, so the rim does not paint over the figure.
        p.setClipping(false);
        p.setPen(pen(kLight, 4));
        p.setBrush(Qt::NoBrush);
        p.drawPath(disc);
        p.end();
        saveImage(compact(img), QStringLiteral("assets/images/profile-icon.png"));
    }
}

// Writes `bytes` to `rel` below the root and returns the file's path; a failure ends the program.
QString writeBytes(const QString& rel, const QByteArray& bytes) {
    const QString file = g_root + QLatin1Char('/') + rel;
    ensureDir(file);
    // The file closes when the function returns, so callers can measure or parse it straight away.
    QFile f(file);
    // A short write counts as a failure as well as a file that cannot be opened: write() gives the
    // number of bytes taken, or -1, and both are compared with the full size.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        std::exit(1);
    }
    return file;
}

// Reads the written file back through Qt's SVG parser, so a slip in the markup below stops the
// build of the pictures instead of showing up as an empty icon in the program.
void writeText(const QString& rel, const QByteArray& text) {
    const QString file = writeBytes(rel, text);
    QSvgRenderer check(file);
    if (!check.isValid()) {
        std::fprintf(stderr, "%s does not parse as SVG\n", qPrintable(file));
        std::exit(1);
    }
    std::printf("%-70s %6lld bytes\n", qPrintable(rel), QFileInfo(file).size());
}

void makeSvgIcons() {
    const QString dir = QStringLiteral("assets/images/projectmanagement/");
    // The literals join into one text. Where a tag goes on in the next literal there is no line
    // break, and the leading space there is needed to separate two attributes. Later elements
    // paint over earlier ones, so the tick follows the disc.
    writeText(dir + QStringLiteral("check_icon.svg"),
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"48\" height=\"48\" viewBox=\"0 0 48 48\">\n"
              "  <circle cx=\"24\" cy=\"24\" r=\"22\" fill=\"#000\"/>\n"
              "  <path d=\"M13 25 L21 33 L35 16\" fill=\"none\" stroke=\"#fff\" stroke-width=\"5\""
              " stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n"
              "</svg>\n");
    writeText(dir + QStringLiteral("emailIcon.svg"),
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"48\" height=\"48\" viewBox=\"0 0 48 48\">\n"
              "  <g fill=\"none\" stroke=\"#000\" stroke-width=\"3.5\" stroke-linecap=\"round\""
              " stroke-linejoin=\"round\">\n"
              "    <rect x=\"5\" y=\"10\" width=\"38\" height=\"28\" rx=\"3\"/>\n"
              "    <path d=\"M6 12 L24 26 L42 12\"/>\n"
              "  </g>\n"
              "</svg>\n");
    // A message box holding a telephone handset (messaging by phone number).
    writeText(dir + QStringLiteral("whatsappIcon.svg"),
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"48\" height=\"48\" viewBox=\"0 0 48 48\">\n"
              "  <path d=\"M10 6 H38 A5 5 0 0 1 43 11 V31 A5 5 0 0 1 38 36 H19 L9 44 V36"
              " A5 5 0 0 1 5 31 V11 A5 5 0 0 1 10 6 Z\" fill=\"none\" stroke=\"#000\""
              " stroke-width=\"3.5\" stroke-linejoin=\"round\"/>\n"
              "  <path d=\"M17 12.5 C15.5 12.5 14 14.5 14 16.5 C14 22.5 21.5 30 27.5 30"
              " C29.5 30 31.5 28.5 31.5 27 L31.5 25 L27 23 L25 25 C22.5 24 20 21.5 19 19"
              " L21 17 L19 12.5 Z\" fill=\"#000\"/>\n"
              "</svg>\n");
}

// ---------------------------------------------------------------------------
// Logo: a tower with a crane jib over it and a K on its face.

void makeLogo() {
    // The canvas begins fully transparent, because new pixels are undefined and the parts the logo
    // does not cover should stay see-through.
    QImage img(512, 512, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    drawLogo(p, kInk);
    p.end();
    saveImage(compact(img), QStringLiteral("assets/images/Icon-512.png"));
}

// The program's icon for the desktop and the Windows executable: the logo in white on a dark rounded tile, so it
// reads on light and dark desktops alike. The logo clears its K, so it is drawn on its own layer first.
QImage appIcon(int size) {
    // If the logo were drawn directly on the tile, clearing the K would cut through the tile and
    // let the desktop show. On its own layer the hole stays in the logo and the dark tile shows
    // through it.
    QImage logo(512, 512, QImage::Format_ARGB32_Premultiplied);
    logo.fill(Qt::transparent);
    QPainter lp(&logo);
    drawLogo(lp, Qt::white);
    lp.end();

    QImage img = roundedTile(512, kDark, 16, 96);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Shrinks the logo from 512 to 368, with 72 free on both sides. The top margin is 64 and the
    // bottom one 80, so it sits slightly above the middle.
    p.drawImage(QRectF(72, 64, 368, 368), logo);
    p.end();
    // Sizes are made from one 512 master by smooth scaling, so the proportions are the same from
    // 16 to 256 pixels.
    return compact(img.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// An .ico of PNG entries (read by Windows Vista and later): the header, one directory entry a size, the PNGs.
void saveIco(const QList<int>& sizes, const QString& rel) {
    // The PNGs are encoded first, because the directory in front of them has to state their
    // lengths and positions.
    QList<QByteArray> pngs;
    for (int size : sizes) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // The format is named because a memory buffer has no file name from which Qt could take
        // it.
        appIcon(size).save(&buffer, "PNG");
        pngs.append(png);
    }
    QByteArray ico;
    // The format is little-endian, so the low byte goes first: 256 is written as 00 01. Building
    // the bytes by hand keeps the result independent of the machine's own byte order.
    auto put16 = [&ico](quint16 v) { ico.append(char(v & 0xff)).append(char(v >> 8)); };
    auto put32 = [&put16](quint32 v) { put16(quint16(v & 0xffff)), put16(quint16(v >> 16)); };
    // The header is three 16-bit numbers: a reserved zero, type 1 for an icon, and the number of
    // pictures.
    put16(0);
    put16(1);
    put16(quint16(sizes.size()));
    // The first picture starts after the 6-byte header and 16 bytes for each directory entry; five
    // sizes give 6 + 80 = 86.
    quint32 offset = 6 + 16 * quint32(sizes.size());
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        const int size = sizes[i];
        // Width and height have one byte each, so 256 is stored as 0 by the rule of the format.
        // The next two zeros mean no colour palette and a reserved byte.
        ico.append(char(size >= 256 ? 0 : size)).append(char(size >= 256 ? 0 : size)).append('\0').append('\0');
        // One colour plane and 32 bits a pixel, followed by the length and the position of the
        // PNG.
        put16(1);
        put16(32);
        put32(quint32(pngs[i].size()));
        put32(offset);
        // Moves on after the position is written, so the entry holds the start of its own picture.
        // The loop below must append the PNGs in the same order, or the entries would point into
        // the wrong ones.
        offset += quint32(pngs[i].size());
    }
    for (const QByteArray& png : pngs)
        ico.append(png);
    std::printf("%-70s %6lld bytes\n", qPrintable(rel), QFileInfo(writeBytes(rel, ico)).size());
}

void makeAppIcon() {
    for (int size : {48, 128, 256})
        saveImage(appIcon(size), QStringLiteral("packaging/icons/kelmaren-%1.png").arg(size));
    // The largest size is 256, the most that the directory's single byte can express.
    saveIco({16, 24, 32, 48, 256}, QStringLiteral("packaging/windows/kelmaren.ico"));
}

// ---------------------------------------------------------------------------
// Sign-in slides: 900 x 600 flat illustrations.

struct Slide {
    // Must stay declared before the painter: members are destroyed in reverse order, so the
    // painter goes first and does not outlive the image it paints on.
    QImage img{900, 600, QImage::Format_RGB32};
    QPainter p;
    // Gives the slides a common stage and leaves the painter open for the scene. The ground bar's
    // top edge is y = 516, which the buildings, walls and cranes below use as their foot line.
    Slide() {
        img.fill(kPaper);
        p.begin(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // soft backdrop disc and ground
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xea, 0xea, 0xea));
        p.drawEllipse(QPointF(450, 330), 330, 250);
        p.setBrush(kLight);
        p.drawRoundedRect(QRectF(60, 516, 780, 14), 7, 7);
    }
    // Leaves the painter without a pen and with brush c. Code that draws outlines afterwards has
    // to set both again, which is why the scenes do so often. It follows the painter's current
    // shift and turn.
    void fillRect(QRectF r, const QColor& c, qreal rad = 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRoundedRect(r, rad, rad);
    }
    void line(QPointF a, QPointF b, const QColor& c, qreal w) {
        p.setPen(pen(c, w));
        p.drawLine(a, b);
    }
    // A slide reaches the disk by this call alone; a scene that leaves it out produces no file.
    // The painter is ended before the image is read, so nothing can be drawn afterwards.
    void finish(int n) {
        p.end();
        saveImage(compact(img), QStringLiteral("assets/images/tutorials/construction_%1.png").arg(n));
    }
};

// Draws a tilted page; rot is in degrees, clockwise when positive. Zero lines give an empty page
// on which the caller puts its own content, and the painter is back in its old state afterwards.
void sheet(Slide& s, QRectF r, int lines, qreal rot = 0) {
    s.p.save();
    // Moving to the centre, turning and moving back makes the page tilt in place. Turned about the
    // picture's origin, it would swing away from where r puts it.
    s.p.translate(r.center());
    s.p.rotate(rot);
    s.p.translate(-r.center());
    // The shadow goes under the page and is shifted in the page's own directions, so it tilts
    // along with it.
    s.fillRect(r.translated(6, 8), kLight, 6);
    s.fillRect(r, Qt::white, 6);
    s.p.setPen(pen(kDark, 3));
    s.p.setBrush(Qt::NoBrush);
    s.p.drawRoundedRect(r, 6, 6);
    for (int i = 0; i < lines; ++i) {
        const qreal y = r.top() + 40 + i * 26;
        // Every third line ends at the middle of the page. For a page from 120 to 320 the lines
        // start at 144 and end at 296, the third and sixth at 220. The first line is darker and
        // thicker and reads as a heading.
        const qreal right = i % 3 == 2 ? r.center().x() : r.right() - 24;
        s.line(QPointF(r.left() + 24, y), QPointF(right, y), i == 0 ? kDark : kLight, i == 0 ? 10 : 8);
    }
    s.p.restore();
}

// The point is the box's top left corner. The box is 28 wide and the bar ends 150 to the right, so
// a row needs about 155 of width at normal scale.
void checkRow(Slide& s, QPointF at, bool done) {
    s.p.setPen(pen(kDark, 4));
    s.p.setBrush(done ? kDark : Qt::white);
    s.p.drawRoundedRect(QRectF(at, QSizeF(28, 28)), 5, 5);
    if (done) {
        s.p.setPen(pen(Qt::white, 5));
        // The tick's points are offsets from the corner and stay within the box of 28, drawn in
        // white because a done box is filled dark.
        s.p.drawPolyline(QPolygonF({at + QPointF(6, 14), at + QPointF(12, 21), at + QPointF(23, 7)}));
    }
    s.line(at + QPointF(46, 14), at + QPointF(150, 14), kLight, 9);
}

// The arms are lengths measured from the mast at x, but the hook's place is given in slide
// coordinates and should lie between the ends of the jib. On the second slide the mast's top is
// 516 - 400 = 116, the jib runs from 380 to 670 and the hook hangs at 620.
void crane(Slide& s, qreal x, qreal ground, qreal height, qreal jibLeft, qreal jibRight, qreal hookX, qreal hookY) {
    const qreal top = ground - height;
    s.fillRect(QRectF(x - 14, top, 28, height), kDark);
    s.p.setPen(pen(kPaper, 3));
    // Crosses of 22 high every 26, in the background colour, make the solid mast look like a
    // lattice. Stopping 24 above the ground keeps the last cross inside the mast.
    for (qreal y = top + 8; y < ground - 24; y += 26) {
        s.p.drawLine(QPointF(x - 9, y), QPointF(x + 9, y + 22));
        s.p.drawLine(QPointF(x + 9, y), QPointF(x - 9, y + 22));
    }
    s.fillRect(QRectF(x - jibLeft, top - 14, jibLeft + jibRight, 16), kInk);
    s.p.setPen(pen(kDark, 4));
    s.p.drawPolyline(
        QPolygonF({QPointF(x - jibLeft + 6, top - 14), QPointF(x, top - 60), QPointF(x + jibRight - 6, top - 14)}));
    s.fillRect(QRectF(x - jibLeft + 4, top + 2, 40, 30), kMid, 3);
    s.fillRect(QRectF(x + 14, top + 2, 30, 26), kMid, 3);
    s.line(QPointF(hookX, top + 2), QPointF(hookX, hookY), kDark, 3);
    s.p.setPen(pen(kInk, 6));
    s.p.setBrush(Qt::NoBrush);
    // The arc sweeps 240 degrees from the upper left round the bottom to the upper right, so the
    // hook is open at the top.
    s.p.drawArc(QRectF(hookX - 10, hookY - 4, 20, 20), 150 * 16, 240 * 16);
}

void towerBlock(Slide& s, QRectF r, const QColor& body, const QColor& win, int cols, int rows) {
    s.fillRect(r, body, 4);
    // Cells divide the block evenly after 20 of the height are kept free, so cols and rows must
    // not be 0. A window fills 56% of a cell's width, with 22% at both sides. For 170 x 346 with 3
    // columns and 8 rows, it is about 32 x 22.
    const qreal gw = r.width() / cols, gh = (r.height() - 20) / rows;
    for (int i = 0; i < rows; ++i)
        for (int k = 0; k < cols; ++k)
            s.fillRect(QRectF(r.left() + k * gw + gw * 0.22, r.top() + 14 + i * gh + gh * 0.2, gw * 0.56, gh * 0.55),
                       win, 2);
}

// The point c is the middle of the dome's lower edge, and the brim reaches 10 times the scale
// below it. At y = 500 and scale 1 the hat ends at 510, just above the ground bar.
void helmet(Slide& s, QPointF c, qreal scale, const QColor& col) {
    s.p.save();
    s.p.translate(c);
    s.p.scale(scale, scale);
    QPainterPath dome;
    dome.moveTo(-40, 0);
    dome.cubicTo(-40, -54, 40, -54, 40, 0);
    dome.closeSubpath();
    s.p.setPen(Qt::NoPen);
    s.p.setBrush(col);
    s.p.drawPath(dome);
    s.p.drawRoundedRect(QRectF(-54, -4, 108, 14), 7, 7);
    s.p.setBrush(kPaper);
    s.p.drawRoundedRect(QRectF(-6, -44, 12, 36), 4, 4);
    s.p.restore();
}

void makeSlides() {
    // 1: construction progress: pouring a slab on a frame, with a drawing and checks.
    {
        Slide s;
        for (int lvl = 0; lvl < 3; ++lvl) {
            // A storey is 96: a slab of 16 and columns of 80. The slabs lie at 420, 324 and 228,
            // so the lowest columns end exactly on the ground at 516.
            const qreal y = 516 - (lvl + 1) * 96;
            s.fillRect(QRectF(220, y, 380, 16), kDark);
            for (qreal x : {232.0, 340.0, 460.0, 572.0})
                s.fillRect(QRectF(x, y + 16, 18, 80), kMid);
        }
        // fresh slab being cast, grey, with formwork props
        s.fillRect(QRectF(220, 212, 250, 16), kLight);
        for (qreal x : {240.0, 300.0, 360.0, 420.0})
            s.line(QPointF(x, 230), QPointF(x, 306), kLight, 6);
        s.p.save(); // the crane faces left: mirror it around its mast
        // Mirroring maps x to 1380 - x, and 1380 is twice the mast's 690, so the mast stays where
        // it is. The long arm then reaches left to 330. The hook is passed as 1380 - 420 so that
        // it lands on 420.
        s.p.translate(1380, 0);
        s.p.scale(-1, 1);
        crane(s, 690, 516, 390, 120, 360, 1380 - 420, 170);
        s.p.restore();
        // Drawn after the mirroring is undone, in slide coordinates: it is centred on 420 and its
        // top is at 170, exactly where the hook's rope ends.
        s.fillRect(QRectF(392, 170, 56, 50), kInk, 6); // concrete bucket
        s.p.setBrush(kDark);
        s.p.drawPolygon(QPolygonF({QPointF(404, 220), QPointF(436, 220), QPointF(424, 236), QPointF(416, 236)}));
        sheet(s, QRectF(70, 300, 150, 196), 2, -6);
        // the plan on the sheet
        s.p.save();
        s.p.translate(145, 420);
        // The same angle as the sheet above, so the plan lies flat on it. Its top at about 406
        // leaves the sheet's two lines free.
        s.p.rotate(-6);
        s.p.setPen(pen(kDark, 3));
        s.p.setBrush(Qt::NoBrush);
        s.p.drawRect(QRectF(-50, -14, 100, 56));
        s.p.drawLine(QPointF(0, -14), QPointF(0, 42));
        s.p.restore();
        helmet(s, QPointF(760, 498), 0.8, kInk);
        s.finish(1);
    }
    // 2: compliance: a tower, an approved document with a seal, and a checklist.
    {
        Slide s;
        towerBlock(s, QRectF(500, 170, 170, 346), kMid, kPale, 3, 8);
        towerBlock(s, QRectF(680, 300, 110, 216), kLight, Qt::white, 2, 5);
        // Follows the two towers so that its jib and rope pass in front of them.
        crane(s, 470, 516, 400, 90, 200, 620, 150);
        sheet(s, QRectF(110, 150, 260, 330), 0, -3);
        s.p.save();
        // Sheet centre and sheet angle again, so the rows and the seal are placed relative to the
        // middle of the tilted page.
        s.p.translate(240, 315);
        s.p.rotate(-3);
        // Rows 52 apart, the first three done. The last box ends at 64 and the outer circle of the
        // seal begins at 70, so a fifth row would run into it.
        for (int i = 0; i < 4; ++i)
            checkRow(s, QPointF(-100, -120 + i * 52), i < 3);
        s.p.setPen(pen(kInk, 6));
        s.p.setBrush(Qt::NoBrush);
        s.p.drawEllipse(QPointF(70, 110), 40, 40);
        s.p.drawEllipse(QPointF(70, 110), 28, 28);
        s.p.setPen(pen(kInk, 6));
        s.p.drawPolyline(QPolygonF({QPointF(56, 110), QPointF(66, 120), QPointF(86, 98)}));
        s.p.restore();
        s.finish(2);
    }
    // 3: purchase orders: documents, a delivery truck with material.
    {
        Slide s;
        sheet(s, QRectF(120, 130, 200, 260), 7, -8);
        // Comes second and tilts the other way, so it lies over part of the first sheet.
        sheet(s, QRectF(170, 150, 200, 260), 7, 4);
        // truck
        s.fillRect(QRectF(420, 330, 260, 130), kDark, 6);
        s.fillRect(QRectF(690, 370, 110, 90), kInk, 8);
        s.fillRect(QRectF(712, 384, 64, 36), kPale, 4);
        for (int i = 0; i < 3; ++i) // stacked material on the bed
            s.fillRect(QRectF(440 + i * 80, 290, 70, 40), i == 1 ? kLight : kMid, 4);
        // Rests on the first two of the three pieces below: it begins at 480, within the one from
        // 440 to 510, and ends at 550, within the one from 520 to 590.
        s.fillRect(QRectF(480, 250, 70, 40), kLight, 4);
        for (qreal x : {480.0, 620.0, 750.0}) {
            s.p.setPen(Qt::NoPen);
            s.p.setBrush(kInk);
            s.p.drawEllipse(QPointF(x, 470), 36, 36);
            s.p.setBrush(kLight);
            s.p.drawEllipse(QPointF(x, 470), 14, 14);
        }
        // order badge
        s.p.setPen(Qt::NoPen);
        // Painted after the sheets so that it lies over their lower edge.
        s.p.setBrush(kInk);
        s.p.drawEllipse(QPointF(350, 430), 44, 44);
        s.p.setPen(pen(Qt::white, 8));
        s.p.drawPolyline(QPolygonF({QPointF(330, 430), QPointF(345, 446), QPointF(372, 414)}));
        s.finish(3);
    }
    // 4: sales: a house, its key and a booking form.
    {
        Slide s;
        s.p.setPen(Qt::NoPen);
        s.p.setBrush(kDark);
        s.p.drawPolygon(QPolygonF({QPointF(250, 290), QPointF(420, 140), QPointF(590, 290)}));
        // Starts 10 above the roof's lower edge, so no gap of background can show between wall and
        // roof.
        s.fillRect(QRectF(280, 280, 280, 236), kMid);
        s.fillRect(QRectF(390, 390, 60, 126), kInk, 4);
        s.fillRect(QRectF(310, 320, 56, 50), kPale, 3);
        s.fillRect(QRectF(474, 320, 56, 50), kPale, 3);
        // Its lower end at 250 lies inside the roof, which has the same colour, so the two merge
        // and no slanted foot is needed.
        s.fillRect(QRectF(500, 180, 30, 70), kDark);
        sheet(s, QRectF(620, 220, 170, 230), 6, 5);
        // key
        s.p.save();
        s.p.translate(120, 462);
        s.p.rotate(-20);
        s.p.scale(0.85, 0.85);
        s.p.setPen(Qt::NoPen);
        s.p.setBrush(kInk);
        s.p.drawEllipse(QPointF(0, 0), 46, 46);
        s.p.drawRect(QRectF(30, -10, 120, 20));
        s.p.drawRect(QRectF(112, 8, 14, 26));
        s.p.drawRect(QRectF(134, 8, 14, 34));
        // The hole in the key is painted, not cleared, since the slide has no transparency.
        // Background colour fits because the grey disc begins further to the right at this height.
        s.p.setBrush(kPaper);
        s.p.drawEllipse(QPointF(-8, 0), 16, 16);
        s.p.restore();
        s.finish(4);
    }
    // 5: contractors: a masonry wall going up, a work order and a hard hat.
    {
        Slide s;
        const qreal bw = 76, bh = 34;
        for (int row = 0; row < 7; ++row) {
            // Five full courses, then 4 and 2 bricks, so that the top looks unfinished.
            const int bricks = row < 5 ? 6 : 6 - (row - 4) * 2;
            // Odd courses start half a brick, 38, further right.
            const qreal off = row % 2 ? bw / 2 : 0;
            for (int k = 0; k < bricks; ++k) {
                const qreal x = 300 + off + k * (bw + 6);
                // Keeps the wall's right end in line. The sixth brick of a shifted course would
                // run from 748 to 824 and is left out; in an unshifted course it ends at 786 and
                // stays.
                if (x + bw > 820)
                    continue;
                s.fillRect(QRectF(x, 516 - (row + 1) * (bh + 6), bw, bh), (row + k) % 3 ? kMid : kDark, 3);
            }
        }
        // trowel
        s.p.save();
        s.p.translate(720, 200);
        s.p.rotate(25);
        s.p.setPen(Qt::NoPen);
        s.p.setBrush(kDark);
        s.p.drawPolygon(QPolygonF({QPointF(-40, 0), QPointF(40, 0), QPointF(0, 70)}));
        // The helper paints through the turned painter, so blade, neck and handle tilt together.
        s.fillRect(QRectF(-4, -40, 8, 40), kInk);
        s.fillRect(QRectF(-10, -80, 20, 44), kInk, 5);
        s.p.restore();
        // work order clipboard
        s.fillRect(QRectF(96, 176, 180, 250).translated(6, 8), kLight, 10);
        s.fillRect(QRectF(96, 176, 180, 250), kDark, 10);
        s.fillRect(QRectF(110, 196, 152, 216), Qt::white, 4);
        s.fillRect(QRectF(150, 164, 72, 26), kInk, 6);
        for (int i = 0; i < 4; ++i) {
            s.p.save();
            s.p.translate(124, 222 + i * 46);
            // At 0.8 a row's bar ends 120 from its start, at x = 244, and so fits on the paper
            // that ends at 262. At full size it would run over the edge.
            s.p.scale(0.8, 0.8);
            checkRow(s, QPointF(0, 0), i < 2);
            s.p.restore();
        }
        helmet(s, QPointF(190, 500), 1.0, kInk);
        s.finish(5);
    }
    // 6: accounts: schedule bars against cost, coins.
    {
        Slide s;
        s.fillRect(QRectF(130, 130, 480, 330).translated(6, 8), kLight, 10);
        s.fillRect(QRectF(130, 130, 480, 330), Qt::white, 10);
        s.p.setPen(pen(kDark, 3));
        s.p.setBrush(Qt::NoBrush);
        s.p.drawRoundedRect(QRectF(130, 130, 480, 330), 10, 10);
        s.line(QPointF(160, 170), QPointF(300, 170), kDark, 10);
        for (int k = 0; k < 6; ++k)
            s.line(QPointF(250 + k * 56, 200), QPointF(250 + k * 56, 430), kPale, 2);
        // Starts and lengths count in grid columns of 56, beginning at 250. The second bar starts
        // at 1 and is 2 long: from 306 to 418. The last ends at 3.5 + 1.5 = 5, on the last grid
        // line at 530.
        const qreal starts[] = {0, 1, 1.5, 2.5, 3.5};
        const qreal lens[] = {1.5, 2, 2.5, 1.8, 1.5};
        for (int i = 0; i < 5; ++i) {
            const qreal y = 214 + i * 44;
            s.line(QPointF(160, y + 12), QPointF(220, y + 12), kLight, 8);
            s.fillRect(QRectF(250 + starts[i] * 56, y, lens[i] * 56, 26), i < 3 ? kDark : kMid, 6);
        }
        // coins
        for (int i = 0; i < 5; ++i) {
            s.p.setPen(pen(kPaper, 3));
            s.p.setBrush(i % 2 ? kMid : kDark);
            // The coins are 30 high but rise by 24, so each one covers the top 6 of the one below.
            // The background-coloured outline keeps them apart, and the order from bottom to top
            // matters for the overlap.
            s.p.drawRoundedRect(QRectF(650, 480 - i * 24, 120, 30), 15, 15);
        }
        s.p.setPen(pen(kPaper, 4));
        s.p.setBrush(kInk);
        s.p.drawEllipse(QPointF(760, 300), 56, 56);
        s.p.setPen(pen(kPaper, 6));
        s.p.setBrush(Qt::NoBrush);
        s.p.drawEllipse(QPointF(760, 300), 38, 38);
        s.p.setPen(pen(kPaper, 7));
        s.p.drawPolyline(QPolygonF({QPointF(738, 318), QPointF(754, 300), QPointF(766, 310), QPointF(784, 288)}));
        // The arrow head shares the end point (784, 288) with the rising line; move both when
        // changing it.
        s.p.drawPolyline(QPolygonF({QPointF(772, 288), QPointF(784, 288), QPointF(784, 300)}));
        s.finish(6);
    }
}

// ---------------------------------------------------------------------------
// Sample service media.

void siteScene(QPainter& p, QSizeF size, quint32 seed, const QColor& accent) {
    // A fixed seed makes the scene repeatable, so a new run gives the same picture. Every later
    // number depends on the draws before it: adding, removing or reordering one call changes the
    // rest of the scene for all seeds.
    QRandomGenerator rng(seed);
    const qreal w = size.width(), h = size.height();
    const int skyTone = 214 + int(rng.bounded(30));
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(skyTone, skyTone, skyTone + 4 > 255 ? 255 : skyTone + 4));
    sky.setColorAt(1, QColor(250, 250, 250));
    p.fillRect(QRectF(0, 0, w, h), sky);
    // The upper bound is not included, so bounded(8) gives 0 to 7 and the ground lies at 78% to
    // 85% of the height.
    const qreal ground = h * (0.78 + rng.bounded(8) / 100.0);
    // distant skyline
    for (qreal x = -20; x < w; x += 30 + rng.bounded(40)) {
        // Pale blocks of 12% to 31% of the height. They are drawn before the towers and stand
        // behind them.
        const qreal bh = h * (0.12 + rng.bounded(20) / 100.0);
        p.fillRect(QRectF(x, ground - bh, 26 + rng.bounded(40), bh), QColor(200, 200, 200));
    }
    // towers
    const int towers = 2 + int(rng.bounded(3));
    for (int t = 0; t < towers; ++t) {
        const qreal tw = w * (0.1 + rng.bounded(10) / 100.0);
        // Towers get equal slots over 84% of the width plus a small shift. At a width of 640, four
        // towers have slots of 134 and shifts of 0 to 32, so neighbours can overlap. The + 1 lets
        // the full shift occur and keeps the bound above zero.
        const qreal tx = w * 0.08 + t * (w * 0.84 / towers) + rng.bounded(int(w * 0.05) + 1);
        const qreal th = h * (0.3 + rng.bounded(40) / 100.0);
        const int tone = 70 + int(rng.bounded(110));
        // True in about one case out of three.
        const bool underway = rng.bounded(3) == 0;
        const QRectF r(tx, ground - th, tw, th);
        if (underway) {
            // bare frame with slabs
            for (qreal y = r.bottom(); y > r.top(); y -= 26) {
                // A storey is 26: a slab of 6 that sticks out by 4 at both sides, and columns of
                // 20 above it.
                p.fillRect(QRectF(r.left() - 4, y - 6, tw + 8, 6), QColor(tone, tone, tone));
                // Four columns; dividing the width less one column by 3 puts the last one flush
                // with the right edge.
                for (int c = 0; c <= 3; ++c)
                    p.fillRect(QRectF(r.left() + c * (tw - 6) / 3, y - 26, 6, 20),
                               QColor(tone + 30, tone + 30, tone + 30));
            }
        } else {
            p.fillRect(r, QColor(tone, tone, tone));
            // Light towers get near-white windows. For darker ones 70 is added, which gives at
            // most 140 + 70 = 210, so the value stays a valid colour and still stands out from the
            // wall.
            const QColor win = tone > 140 ? QColor(245, 245, 245) : QColor(tone + 70, tone + 70, tone + 70);
            for (qreal y = r.top() + 10; y < r.bottom() - 20; y += 22)
                for (qreal x = r.left() + 8; x < r.right() - 12; x += 18)
                    p.fillRect(QRectF(x, y, 10, 12), win);
        }
    }
    // crane in the accent colour
    const qreal cx = w * (0.2 + rng.bounded(60) / 100.0);
    const qreal top = h * (0.1 + rng.bounded(10) / 100.0);
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    p.drawRect(QRectF(cx - 7, top, 14, ground - top));
    // The jib reaches 12% of the width to the left of the mast and 30% to the right. With the mast
    // far to the right its end can lie outside the picture, where it is simply cut off.
    p.drawRect(QRectF(cx - w * 0.12, top - 8, w * 0.42, 9));
    p.drawRect(QRectF(cx - w * 0.12, top + 1, 22, 16));
    p.setPen(QPen(accent.darker(140), 2));
    for (qreal y = top + 6; y < ground - 10; y += 14)
        p.drawLine(QPointF(cx - 7, y), QPointF(cx + 7, y + 12));
    p.drawLine(QPointF(cx, top - 30), QPointF(cx + w * 0.3, top - 8));
    p.drawLine(QPointF(cx, top - 30), QPointF(cx - w * 0.12, top - 8));
    // Between 12% and 25% from the mast, and so under the long arm, which ends at 30%.
    const qreal hookX = cx + w * (0.12 + rng.bounded(14) / 100.0);
    const qreal hookY = top + (ground - top) * (0.3 + rng.bounded(30) / 100.0);
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    p.drawLine(QPointF(hookX, top), QPointF(hookX, hookY));
    p.fillRect(QRectF(hookX - 14, hookY, 28, 10), QColor(80, 80, 80));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(accent, 4));
    p.drawLine(QPointF(cx - 2, top - 30), QPointF(cx + 2, top - 30));
    // ground and a fence in the accent colour
    p.fillRect(QRectF(0, ground, w, h - ground), QColor(150, 150, 150));
    p.fillRect(QRectF(0, ground, w, 6), QColor(120, 120, 120));
    // Pieces of 20 with gaps of 20, over the whole width.
    for (qreal x = 0; x < w; x += 40)
        p.fillRect(QRectF(x, ground + 10, 20, 8), accent);
    // caption strip
    p.fillRect(QRectF(0, h - 24, w, 24), QColor(40, 40, 40, 200));
}

void makeSampleMedia() {
    // One accent for each project picture. The loop below uses the same 12 as a plain number, so
    // the two have to change together.
    const QColor accents[12] = {QColor(0xf2, 0xb1, 0x1c), QColor(0xe6, 0x5c, 0x2e), QColor(0xd3, 0x2f, 0x2f),
                                QColor(0x1e, 0x88, 0xe5), QColor(0x2e, 0x9d, 0x4f), QColor(0x00, 0x96, 0x88),
                                QColor(0x8e, 0x44, 0xad), QColor(0xc2, 0x18, 0x5b), QColor(0x5d, 0x40, 0x37),
                                QColor(0x34, 0x49, 0x5e), QColor(0xaf, 0xb4, 0x2b), QColor(0x00, 0xac, 0xc1)};
    for (int i = 0; i < 12; ++i) {
        QImage img(640, 400, QImage::Format_RGB32);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // Seeds run from 1000 to 1847 in steps of 77, which gives each project its own repeatable
        // scene.
        siteScene(p, img.size(), 1000 + i * 77, accents[i]);
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(14);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        // The text lies on the dark strip that siteScene() paints over the bottom 24 rows, here
        // 376 to 400. Another picture height needs another rectangle. The number is padded to two
        // digits, as in the file name: 01 to 12.
        p.drawText(QRectF(12, 376, 616, 24), Qt::AlignVCenter | Qt::AlignLeft,
                   QStringLiteral("Sample project %1").arg(i + 1, 2, 10, QLatin1Char('0')));
        p.end();
        saveImage(img,
                  QStringLiteral("tools/sample_service/media/images/project-img/project_%1.jpg")
                      .arg(i + 1, 2, 10, QLatin1Char('0')),
                  82);
    }
    {
        QImage img(1024, 640, QImage::Format_RGB32);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // Uses a seed outside the projects' range, so the site picture is not a copy of one of
        // them. Nothing is written on its caption strip.
        siteScene(p, img.size(), 4242, QColor(0xf2, 0xb1, 0x1c));
        p.end();
        saveImage(img, QStringLiteral("tools/sample_service/media/images/drawing/sample_site.jpg"), 82);
    }
    // profile picture
    {
        QImage img(256, 256, QImage::Format_RGB32);
        img.fill(QColor(0x5c, 0x6b, 0x7a));
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xe8, 0xc9, 0xa8));
        // The portrait is built from back to front: face, hair over it, then the hat over the
        // hair.
        p.drawEllipse(QPointF(128, 104), 50, 56);
        p.setBrush(QColor(0x2b, 0x2b, 0x2b));
        QPainterPath hair;
        hair.moveTo(76, 104);
        hair.cubicTo(70, 30, 186, 30, 180, 104);
        hair.cubicTo(170, 70, 100, 60, 76, 104);
        p.drawPath(hair);
        p.setBrush(QColor(0xf2, 0xb1, 0x1c)); // hard hat
        QPainterPath hat;
        hat.moveTo(80, 78);
        hat.cubicTo(80, 20, 176, 20, 176, 78);
        hat.closeSubpath();
        p.drawPath(hat);
        p.drawRoundedRect(QRectF(68, 72, 120, 12), 6, 6);
        p.setBrush(QColor(0xee, 0xee, 0xee));
        // The shoulders are the top of an ellipse that runs past the lower edge of the picture at
        // 256.
        p.drawEllipse(QRectF(36, 176, 184, 180));
        p.setBrush(QColor(0xf2, 0xb1, 0x1c));
        p.drawPolygon(
            QPolygonF({QPointF(100, 180), QPointF(128, 230), QPointF(156, 180), QPointF(150, 256), QPointF(106, 256)}));
        p.setBrush(QColor(0xe8, 0xc9, 0xa8));
        // The neck is painted last so that it covers the shirt's collar. It overlaps the face by
        // 10 in the same colour, which hides the join.
        p.drawRect(QRectF(112, 150, 32, 32));
        p.end();
        saveImage(img, QStringLiteral("tools/sample_service/media/userfiles/profile_01.png"));
    }
}

// A two-page drawing: a floor plan and a front elevation.
void makeSamplePdf() {
    const QString rel = QStringLiteral("tools/sample_service/media/images/drawing/sample_drawing.pdf");
    const QString file = g_root + QLatin1Char('/') + rel;
    ensureDir(file);
    QPdfWriter pdf(file);
    // Size, orientation and resolution come before the painter, because the page rectangle below
    // is taken from them. One unit is one point.
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(QPageLayout::Landscape);
    pdf.setResolution(72);
    pdf.setTitle(QStringLiteral("Sample drawing"));
    pdf.setCreator(QStringLiteral("sample service"));
    QPainter p(&pdf);
    const QRectF page(0, 0, pdf.width(), pdf.height());
    QFont f(QStringLiteral("Liberation Sans"));

    // Draws the border and title block; it is called once for each page, since a new page starts
    // empty. It leaves the shared font at 11 and not bold, which the height labels of the second
    // page rely on.
    auto frame = [&](const QString& title) {
        p.setPen(QPen(Qt::black, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(page.adjusted(10, 10, -10, -10));
        // Sits flush in the border's lower right corner: 240 wide and starting 250 from the right,
        // it ends 10 from the edge, just where the border runs.
        const QRectF block(page.right() - 250, page.bottom() - 80, 240, 70);
        p.drawRect(block);
        p.drawLine(QPointF(block.left(), block.top() + 35), QPointF(block.right(), block.top() + 35));
        f.setPixelSize(14);
        f.setBold(true);
        p.setFont(f);
        p.drawText(block.adjusted(8, 0, -8, -35), Qt::AlignVCenter, title);
        f.setBold(false);
        f.setPixelSize(11);
        p.setFont(f);
        p.drawText(block.adjusted(8, 35, -8, 0), Qt::AlignVCenter, QStringLiteral("Sample tower A  |  scale 1:100"));
    };

    // page 1: floor plan
    frame(QStringLiteral("TYPICAL FLOOR PLAN"));
    // The plan is about 40 units a metre: the kitchen's 310 x 130 is labelled 7.75 x 3.25. The
    // labels are fixed text and do not follow when a wall is moved.
    const QRectF outer(90, 70, 520, 330);
    p.setPen(QPen(Qt::black, 8, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(outer);
    p.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::SquareCap));
    // The inner walls are drawn in pieces; the spaces between them, such as y = 250 to 310 here,
    // are the doorways.
    p.drawLine(QPointF(300, 70), QPointF(300, 250));
    p.drawLine(QPointF(300, 310), QPointF(300, 400));
    p.drawLine(QPointF(90, 230), QPointF(190, 230));
    p.drawLine(QPointF(240, 230), QPointF(300, 230));
    p.drawLine(QPointF(300, 200), QPointF(470, 200));
    p.drawLine(QPointF(520, 200), QPointF(610, 200));
    p.drawLine(QPointF(460, 200), QPointF(460, 400));
    p.setPen(QPen(Qt::black, 1.5));
    // The door swings about the wall's end at (190, 230) with radius 50: from (240, 230), the
    // other side of the opening, up to (190, 180), where the leaf drawn next ends. The second door
    // does the same about (470, 200), downwards.
    p.drawArc(QRectF(190 - 50, 230 - 50, 100, 100), 0, 90 * 16);
    p.drawLine(QPointF(190, 230), QPointF(190, 180));
    p.drawArc(QRectF(470 - 50, 200 - 50, 100, 100), 270 * 16, 90 * 16);
    p.drawLine(QPointF(470, 200), QPointF(470, 250));
    // windows
    p.setPen(QPen(Qt::white, 6));
    // White strokes of 6 blank out the middle of the 8-wide outer wall, so this must follow the
    // wall. The thin lines at 67 and 73 then mark the window's two faces.
    for (qreal x : {150.0, 380.0, 540.0})
        p.drawLine(QPointF(x, 70), QPointF(x + 40, 70));
    p.setPen(QPen(Qt::black, 1.5));
    for (qreal x : {150.0, 380.0, 540.0}) {
        p.drawLine(QPointF(x, 67), QPointF(x + 40, 67));
        p.drawLine(QPointF(x, 73), QPointF(x + 40, 73));
    }
    // Larger than the 11 that frame() left; the weight is still normal from there.
    f.setPixelSize(13);
    p.setFont(f);
    p.drawText(QRectF(90, 70, 210, 160), Qt::AlignCenter, QStringLiteral("LIVING\n5.20 x 4.00"));
    p.drawText(QRectF(90, 230, 210, 170), Qt::AlignCenter, QStringLiteral("BEDROOM\n5.20 x 4.25"));
    p.drawText(QRectF(300, 70, 310, 130), Qt::AlignCenter, QStringLiteral("KITCHEN\n7.75 x 3.25"));
    p.drawText(QRectF(300, 200, 160, 200), Qt::AlignCenter, QStringLiteral("BEDROOM\n4.00 x 5.00"));
    p.drawText(QRectF(460, 200, 150, 200), Qt::AlignCenter, QStringLiteral("BATH\n3.75 x 5.00"));
    // dimension line
    p.drawLine(QPointF(90, 430), QPointF(610, 430));
    // The slashes stand at the plan's wall positions, so the three lengths below line up with the
    // rooms above them.
    for (qreal x : {90.0, 300.0, 460.0, 610.0})
        p.drawLine(QPointF(x - 5, 435), QPointF(x + 5, 425));
    p.drawText(QRectF(90, 432, 210, 18), Qt::AlignCenter, QStringLiteral("5200"));
    p.drawText(QRectF(300, 432, 160, 18), Qt::AlignCenter, QStringLiteral("4000"));
    p.drawText(QRectF(460, 432, 150, 18), Qt::AlignCenter, QStringLiteral("3750"));

    // page 2: front elevation
    pdf.newPage();
    // The painter carries on with the same pen and font on the new page, but the border has to be
    // drawn again.
    frame(QStringLiteral("FRONT ELEVATION"));
    const qreal groundY = 470;
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(QPointF(60, groundY), QPointF(740, groundY));
    // The height is 470 - 90 = 380, which is ten floors of 38. A change to either number has to
    // fit the loop below.
    const QRectF body(250, 90, 300, groundY - 90);
    p.setPen(QPen(Qt::black, 2.5));
    p.drawRect(body);
    p.setPen(QPen(Qt::black, 1));
    for (int fl = 0; fl < 10; ++fl) {
        // The top edge of a floor, counted from the ground: 432 for the first and 90 for the
        // tenth, which is the roof line.
        const qreal y = groundY - (fl + 1) * 38;
        p.drawLine(QPointF(body.left(), y), QPointF(body.right(), y));
        // Windows of 50 start at 270, 340, 410 and 480. The entrance from 370 to 430 would overlap
        // the middle two on the ground floor.
        for (int k = 0; k < 4; ++k)
            if (fl > 0 || k == 0 || k == 3) // the entrance takes the middle of the ground floor
                p.drawRect(QRectF(body.left() + 20 + k * 70, y + 8, 50, 22));
        // Heights are counted at 3 a floor, from +3.00 to +30.00.
        p.drawText(QRectF(body.right() + 10, y - 8, 80, 16), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("+%1.00").arg((fl + 1) * 3));
    }
    p.drawRect(QRectF(370, groundY - 40, 60, 40));
    // Completes the file, so the size printed next is the final one.
    p.end();
    std::printf("%-70s %6lld bytes\n", qPrintable(rel), QFileInfo(file).size());
}

} // namespace

int main(int argc, char** argv) {
    // Has to exist before the drawing starts, because the letters in the icons and on the pages
    // need Qt's font system. It also removes Qt's own options from the arguments before they are
    // counted.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <repository root>\n", argv[0]);
        return 2;
    }
    // Set before the calls below, which build their paths from it. If a picture cannot be saved,
    // the program ends there and the remaining calls are not reached.
    g_root = QString::fromLocal8Bit(argv[1]);
    makeLogo();
    makeAppIcon();
    makeIcons();
    makeSvgIcons();
    makeSlides();
    makeSampleMedia();
    makeSamplePdf();
    return 0;
}

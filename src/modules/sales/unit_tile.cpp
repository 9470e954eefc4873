/*
 * Paints the inventory's unit tiles and lays out one floor's tiles in wrapping rows. Both tile
 * classes go through UnitTile::paint, which turns the unit into the few texts, flags and colour
 * that show, makes a key of them and has draw run only for a look not yet in the picture store.
 * UnitTileArea places the tiles it is given by index, using the same column count for their
 * positions as for its height.
 */
#include "modules/sales/unit_tile.h"

#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <algorithm>

#include "core/rules/sales_rules.h"
#include "ui/look/pictures.h"
#include "ui/look/text_filter.h"
#include "ui/look/theme.h"

namespace UnitTile {

namespace {
// What a tile's look depends on, and nothing else: draw sees only this, so whatever is added here
// must also enter the key in paint.
struct Lines {
    QString name, size, type, number;
    bool registered = false;
    bool selected = false;
    QColor colour;
};

void draw(QPainter& p, const Lines& t) {
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(1, 1, boxWidth, height - 2);
    // Every tile has the same outlines; simplifying the header's took half of a frame of the inventory.
    static const QPainterPath frame = [&box] {
        QPainterPath path;
        path.addRoundedRect(box, 8, 8);
        return path;
    }();
    // The rounded rectangle and the square-cornered one below it both end at y 32, so only the top
    // corners stay round. Winding fill keeps their overlap filled, and simplified() merges them
    // into one outline.
    static const QPainterPath header = [&box] {
        // The header's top corners follow the box's.
        QPainterPath path;
        path.addRoundedRect(QRectF(box.left() + 1, box.top() + 1, box.width() - 2, 30), 6, 6);
        path.addRect(QRectF(box.left() + 1, box.top() + 16, box.width() - 2, 15));
        path.setFillRule(Qt::WindingFill);
        return path.simplified();
    }();
    p.fillPath(frame, Qt::white);
    p.fillPath(header, t.colour);
    p.setPen(QPen(t.selected ? QColor(Qt::black) : QColor(0xEC, 0xEC, 0xEC), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(frame);

    auto line = [&p](const QString& text, const QRectF& rect, const QFont& font, const QColor& colour) {
        p.setFont(font);
        p.setPen(colour);
        p.drawText(rect, Qt::AlignCenter, QFontMetrics(font).elidedText(text, Qt::ElideRight, int(rect.width())));
    };
    const qreal w = box.width() - 8;
    line(t.name, QRectF(box.left() + 4, box.top() + 1, w, 30), Theme::font(16, QFont::Bold), Qt::white);
    line(t.size, QRectF(box.left() + 4, 36, w, 22), Theme::font(13), QColor(0x9E, 0x9E, 0x9E));
    line(t.type, QRectF(box.left() + 4, 58, w, 22), Theme::font(13), Qt::black);
    line(t.number, QRectF(box.left() + 4, 82, w, 22), Theme::font(13), Qt::black);
    if (t.registered)
        line(QStringLiteral("R"), QRectF(box.right() + 8, 0, 14, height), Theme::font(16, QFont::Bold),
             QColor(0x4C, 0xAF, 0x50));
}
} // namespace

void paint(QWidget* widget, const flat_status::FlatDetail& unit) {
    Lines t;
    t.name = unit.inventry_flat_name.value_or(QString());
    t.size = SalesRules::sizeLine(unit);
    t.type = SalesRules::typeLine(unit);
    t.number = SalesRules::unitNumber(unit.flat_name);
    t.registered = unit.registration_doc == QStringLiteral("1");
    t.selected = unit.isSelected;
    t.colour = SalesRules::unitColour(unit);
    // A scroll paints every tile in sight again: each look is drawn once and then only copied.
    const qreal dpr = widget->devicePixelRatioF();
    // Each text led by its length, so no text can pass for two.
    const auto part = [](const QString& text) -> QString { return QString::number(text.size()) + u':' + text; };
    // With the lengths, "ab" and "c" give "2:ab1:c" while "a" and "bc" give "1:a2:bc". A drawn
    // value left out of the key would let one unit show another's picture.
    const QString key = u"unitTile:" + part(t.name) + part(t.size) + part(t.type) + part(t.number) +
                        QString::number(int(t.registered)) + QString::number(int(t.selected)) + u':' +
                        QString::number(t.colour.rgba());
    QPainter p(widget);
    p.drawPixmap(0, 0, Pictures::drawn(key, QSize(width, height), dpr, [&t](QPainter& q) { draw(q, t); }));
}

} // namespace UnitTile

InertUnitTile::InertUnitTile(const flat_status::FlatDetail& unit, QWidget* parent)
    : QWidget(parent)
    , m_unit(unit) {
    setFixedSize(UnitTile::width, UnitTile::height);
}

void InertUnitTile::paintEvent(QPaintEvent*) {
    UnitTile::paint(this, m_unit);
}

BookableUnitTile::BookableUnitTile(const flat_status::FlatDetail* unit, QWidget* parent)
    : TapCard(parent)
    , m_unit(unit) {
    setFixedSize(UnitTile::width, UnitTile::height);
    // The ring lies inside the box's frame, leaving the "R" column beside it clear: on the chosen tile's black
    // frame a ring would not show.
    constexpr int inside = 3;
    setRadius(8 - inside);
    // The third margin is 168 - 144 - 2 + 3 = 25, which ends the ring at x 143, two short of the
    // box's right edge at 145.
    setRingMargins({inside, inside, UnitTile::width - UnitTile::boxWidth - 2 + inside, inside});
    setAccessibleName(
        TextFilter::shown(SalesRules::unitNumber(unit->flat_name) + u", " + SalesRules::unitStatusText(*unit), false));
}

void BookableUnitTile::paintEvent(QPaintEvent* event) {
    // The tile is painted first because its pixmap would cover what TapCard draws.
    UnitTile::paint(this, *m_unit);
    TapCard::paintEvent(event);
}

UnitTileArea::UnitTileArea(QWidget* parent)
    : QWidget(parent) {
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void UnitTileArea::addTile(QWidget* tile) {
    tile->setParent(this);
    m_tiles << tile;
    updateGeometry();
}

// n tiles need n * 202 - 34, as the last has no gap after it; adding 34 evens that out. A width of
// 774 gives 808 / 202 = 4 columns, 773 gives 3, and a width below one tile still gives 1.
int UnitTileArea::columns(int width) const {
    return std::max(1, (width + 34) / (UnitTile::width + 34));
}

int UnitTileArea::heightForWidth(int width) const {
    if (m_tiles.isEmpty())
        return UnitTile::height;
    // Rounded up, so a part-filled row counts: 9 tiles in 4 columns make 3 rows, 3 * 112 + 2 * 24
    // = 384 high.
    const int rows = (int(m_tiles.size()) + columns(width) - 1) / columns(width);
    return rows * UnitTile::height + (rows - 1) * 24;
}

QSize UnitTileArea::sizeHint() const {
    return {UnitTile::width * 4 + 34 * 3, heightForWidth(UnitTile::width * 4 + 34 * 3)};
}

QSize UnitTileArea::minimumSizeHint() const {
    return {UnitTile::width, UnitTile::height};
}

void UnitTileArea::resizeEvent(QResizeEvent* event) {
    // Tiles get their places only here. With 4 columns, index 5 falls in column 1 of row 1, at
    // (202, 136).
    const int n = columns(event->size().width());
    for (qsizetype i = 0; i < m_tiles.size(); ++i)
        m_tiles.at(i)->move(int(i % n) * (UnitTile::width + 34), int(i / n) * (UnitTile::height + 24));
}

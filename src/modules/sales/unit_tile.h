#pragma once

#include <QWidget>

#include "core/records/flat_status.h"
#include "ui/widgets/tap_card.h"

// A unit of the inventory grid drawn in one widget: the coloured header with its short name, the size, type and
// number lines, and the "R" mark beside the box. A bookable tile is a TapCard; an inert one takes no clicks.
namespace UnitTile {
inline constexpr int width = 168;
inline constexpr int height = 112;
// The tile's box; the "R" of a registered unit stands in the column right of it.
inline constexpr int boxWidth = 144;
// Paints `unit` into a tile-sized `widget`.
void paint(QWidget* widget, const flat_status::FlatDetail& unit);
} // namespace UnitTile

class InertUnitTile final : public QWidget {
    Q_OBJECT
public:
    InertUnitTile(const flat_status::FlatDetail& unit, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    flat_status::FlatDetail m_unit;
};

class BookableUnitTile final : public TapCard {
    Q_OBJECT
public:
    // `unit` must outlive the tile: the tile draws its selection mark as it changes.
    BookableUnitTile(const flat_status::FlatDetail* unit, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const flat_status::FlatDetail* m_unit;
};

// The tiles of one floor in rows that wrap: 34 apart across, 24 between rows.
class UnitTileArea final : public QWidget {
    Q_OBJECT
public:
    explicit UnitTileArea(QWidget* parent = nullptr);
    void addTile(QWidget* tile);
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int columns(int width) const;
    QList<QWidget*> m_tiles;
};

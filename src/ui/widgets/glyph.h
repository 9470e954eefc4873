#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>

// Small line icons drawn in code, in the style of the tile icons: black (or any colour) strokes on a
// transparent square.
namespace Glyph {
enum class Kind {
    Back,
    Download,
    ZoomIn,
    ZoomOut,
    People,
    Warning,
    Info,
    ChevronRight,
    // The side menu's items, in a thinner stroke.
    Home,
    DocumentPen,
    Ballot,
    Truck,
    Bell,
    List,
    Information,
    Exit,
    // Form controls.
    Close,
    DropDown
};
QPixmap pixmap(Kind kind, const QColor& color, int size, qreal devicePixelRatio = 2.0);
QIcon icon(Kind kind, const QColor& color, int size = 24);
} // namespace Glyph

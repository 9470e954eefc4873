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
    Info, // a filled disc with the "i" cut out of it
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
    // Marks of forms and choosers.
    Calendar,
    VideoCamera,
    Circle,       // an empty choice
    CircleTicked, // a made choice: filled, with a white tick
    CircleTick,   // a made choice: an outlined circle with a tick in it
    Plus,         // add an entry
    Minus,        // remove an entry
    Close,        // remove a file or a row
    Search,
    DropDown, // opens a list of choices
    Phone,    // calls or contacts
    Print
};
QPixmap pixmap(Kind kind, const QColor& color, int size, qreal devicePixelRatio = 2.0);
QIcon icon(Kind kind, const QColor& color, int size = 24);
} // namespace Glyph

#pragma once

#include <QColor>
#include <QFont>

class QAbstractScrollArea;
class QApplication;

// The one black-and-white look.
namespace Theme {
inline constexpr char fontFamily[] = "HelveticaNeue";
// Sets the palette, the style sheet and the font family with its stand-in.
void apply(QApplication& app);
// Reads the system's fonts on a pool thread while the first frame and the first request are under way, so the
// first page with text does not wait for them on the GUI thread.
void loadFontsAhead();
// The family at a pixel size (the sizes of the screens are logical pixels) and weight.
QFont font(int pixelSize, QFont::Weight weight = QFont::Normal);
QString colorName(const QColor& c); // "rgba(r,g,b,a)" for style sheets
// Lets a list or page scroll by dragging with the mouse as well as with touch and wheel.
void enableDragScroll(QAbstractScrollArea* area);
} // namespace Theme

#pragma once

#include <QColor>
#include <QFont>
#include <optional>

class QAbstractScrollArea;
class QApplication;
class QPainter;
class QRectF;
class QWidget;

// The one black-and-white look.
namespace Theme {
inline constexpr char fontFamily[] = "HelveticaNeue";
// The grey of secondary texts and rules: dark enough for 3:1 against white and the light grey of headers.
inline const QColor grey{0x85, 0x85, 0x85};
// Sets the palette, the style sheet and the font family with its stand-in.
void apply(QApplication& app);
// Reads the system's fonts on a pool thread while the first frame and the first request are under way, so the
// first page with text does not wait for them on the GUI thread.
void loadFontsAhead();
// The family at a pixel size (the sizes of the screens are logical pixels) and weight.
QFont font(int pixelSize, QFont::Weight weight = QFont::Normal);
// The same, at the largest size up to `pixelSize` that shows `text` whole in `width` (a figure cut reads as
// another), down to 7 pixels.
QFont fittedFont(int pixelSize, const QString& text, int width, QFont::Weight weight = QFont::Normal);
QString colorName(const QColor& c); // "rgba(r,g,b,a)" for style sheets
// A widget whose text is coloured by a style sheet says which colour it asked for, as AppText does for its
// palette colour, so what is drawn can be checked against it.
void declareTextColor(QWidget* widget, const QColor& color);
std::optional<QColor> declaredTextColor(const QWidget* widget);
// Set (true) on a widget that moves its children past its edges on purpose, as a scroll area's viewport does.
inline constexpr char scrollsContentProperty[] = "kelmarenScrollsContent";
// `preferred` where it keeps 3:1 against `background`, otherwise black or white, whichever reads better.
QColor readableOn(const QColor& background, const QColor& preferred);
// The focus as a 2-pixel line just inside `area`, in `ink`: a colour that stands out by 3:1 from what it lies on
// (a tint or a grey of the ground's own does not).
void drawFocusRing(QPainter& painter, const QRectF& area, const QColor& ink = Qt::black, qreal radius = 0);
// Lets a list or page scroll by dragging with the mouse as well as with touch and wheel.
void enableDragScroll(QAbstractScrollArea* area);
} // namespace Theme

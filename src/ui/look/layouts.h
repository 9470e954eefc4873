#pragma once

#include <functional>

class QLayout;
class QWidget;

// Empties the layout but for its first `keepFirst` and last `keepLast` items. The widgets it held leave the window
// at once and are deleted back in the event loop, so a widget's own signal may clear the layout that holds it.
void clearLayout(QLayout* layout, int keepFirst = 0, int keepLast = 0);

// Runs `draw`, which draws `block` anew, and gives the keyboard focus that was inside it to the control drawn in
// place of the focused one (the same object and accessible name, at the same place among those so named), so a key
// or a reply that redraws a block keeps its place.
void redrawKeepingFocus(QWidget* block, const std::function<void()>& draw);

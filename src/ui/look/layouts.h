#pragma once

class QLayout;

// Empties the layout but for its first `keepFirst` and last `keepLast` items. The widgets it held leave the window
// at once and are deleted back in the event loop, so a widget's own signal may clear the layout that holds it.
void clearLayout(QLayout* layout, int keepFirst = 0, int keepLast = 0);

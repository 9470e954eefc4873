#pragma once

class QLayout;

// Deletes every item of the layout and the widgets and layouts they hold, leaving it empty.
void clearLayout(QLayout* layout);

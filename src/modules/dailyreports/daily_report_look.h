#pragma once

#include <QString>

class QLabel;
class QPixmap;
class QPushButton;
class Screen;

// The pieces the daily-report screens' file rows share.
namespace DailyReportLook {

// The flat upload picture, 100 square, that opens the file picker; `side` fixes the tile's size (0: its own).
QPushButton* uploadTile(const QString& objectName, const QString& accessibleName, int side = 0);
// `picture` fitted into 100 square (a null one leaves the square empty); `framed` draws a thin grey frame round it.
QLabel* picture(const QPixmap& picture, bool framed);
// The tile of a picked PDF, named by the file's name: the PDF mark, 100 square, that opens the file in the PDF page.
QPushButton* pickedPdfTile(Screen* from, const QString& path);

} // namespace DailyReportLook

#pragma once

#include <QList>
#include <QString>

class Screen;

// The documents of a card as tiles in a dialog, and the page that shows one of them.
namespace DocumentTiles {

struct Options {
    QString title;
    QString button;           // closes the dialog
    QString folder;           // the media folder of the files ("images/po-document")
    bool capitalized = false; // captions pass through capitalize()
    bool closesOnOutsideTap = true;
};

// A grid of tiles, three a row: the PDF sign or the picture, and the file's name; a tile opens its file.
void show(Screen* from, const QList<QString>& files, const Options& options);
// Pushes the PDF page for a PDF file of `folder`, the picture page for any other.
void openMedia(Screen* from, const QString& folder, const QString& fileName);

} // namespace DocumentTiles

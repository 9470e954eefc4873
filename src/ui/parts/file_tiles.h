#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QUrl>
#include <functional>

class NetworkHandler;
class QLayout;
class QPushButton;
class QToolButton;
class QWidget;
class Screen;

// The rows of a list drawn by a CardListView from the screen's own records: only their number is kept here.
class RowCountModel final : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    // Builds every card again for `count` rows.
    void reset(int count);
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_count; }
    QVariant data(const QModelIndex&, int) const override { return {}; }

private:
    int m_count = 0;
};

// The tiles, lines and buttons the status, issue, checklist and monthly report screens share.
namespace FileTiles {

// A square tile that runs `onTap` (Tab, Enter and Space too), showing `content` (owned by the tile).
QPushButton* tile(const QString& objectName, const QString& accessibleName, int size, QWidget* content,
                  std::function<void()> onTap);
// The add tile ("images/projectmanagement/img5.png"), named "Add file".
QPushButton* addTile(const QString& objectName, int size, std::function<void()> onTap);
// What a picked local file looks like: its picture, a video camera, the PDF mark, or an empty frame.
QWidget* localPreview(const QString& path, int size);
// A picture of the service, or the PDF mark, or a video camera, as content of a tile.
QWidget* networkPicture(NetworkHandler& network, const QUrl& url, int size);
QWidget* pdfMark(int size);
QWidget* videoMark(int size, int glyphSize);
QWidget* assetPicture(const QString& resource, int size);
// The red close mark of a tile or an entry row.
QToolButton* closeMark(const QString& objectName, const QString& accessibleName, std::function<void()> onTap);
// The close mark's name for a picked file: "Remove file report.pdf", so each tile's mark says which file it removes.
QString removeName(const QString& fileName);
// A tile with its close mark at the upper right corner and an optional caption under it.
QWidget* withCloseMark(QWidget* body, QToolButton* close, const QString& caption = {});
// A bold label of a fixed width and its value.
QWidget* labelLine(const QString& label, const QString& value, int labelWidth = 130, int valueSize = 16);
QWidget* band(const QString& text);
QPushButton* barButton(const QString& objectName, const QString& text, std::function<void()> onTap);
// Opens a file of the service in the PDF page when its name ends in "pdf", in the picture viewer otherwise.
void openServiceFile(Screen* from, const QString& name, const QUrl& url);
// A tile showing a file of the service (the PDF mark or its picture) that opens it.
QPushButton* serviceFileTile(Screen* from, const QString& objectName, const QString& name, const QUrl& url, int size);
// Opens a file of the service in the system browser; says so on the console when it cannot.
void launch(Screen* screen, const QUrl& url);

} // namespace FileTiles

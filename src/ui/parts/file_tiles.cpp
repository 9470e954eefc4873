/*
 * Builds square tiles, their pictures and marks, close marks, labelled lines and bar buttons, and
 * opens files of the service. A content widget is made first, from a resource, a local file or the
 * network, and `tile` puts it inside a button; withCloseMark can then lay a close mark over the
 * result. For a service file, the ending of its name decides both the picture on the tile and the
 * viewer a tap pushes. The model at the top holds a row count and announces its changes to the
 * views.
 */
#include "ui/parts/file_tiles.h"
#include "ui/look/buttons.h"
#include "ui/look/text_filter.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/app_services.h"
#include "core/logging.h"
#include "core/rules/report_rules.h"
#include "core/url_launcher.h"
#include "ui/look/app_text.h"
#include "ui/look/theme.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/screen.h"
#include "ui/parts/status_marks.h"
#include "ui/viewers/image_preview_viewer.h"
#include "ui/viewers/pdf_viewer.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/network_image.h"
#include "ui/widgets/row_controls.h"

// The count changes between the two reset calls, so a view does not meet a new count with old
// rows. There is no shortcut for an equal count: resetting 5 to 5 still makes the views read
// again, which is how changed records of the same number get redrawn. The records should be in
// place before the call.
void RowCountModel::reset(int count) {
    beginResetModel();
    m_count = count;
    endResetModel();
}

namespace FileTiles {

// `content` may be null for a blank tile. An empty onTap leaves the tile without an action, though
// it still takes focus and shows the hand cursor.
QPushButton* tile(const QString& objectName, const QString& accessibleName, int size, QWidget* content,
                  std::function<void()> onTap) {
    auto* b = new QPushButton;
    b->setObjectName(objectName);
    b->setAccessibleName(accessibleName);
    b->setFixedSize(size, size);
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::StrongFocus);
    // Space presses a focused push button anyway, but Enter does so only for a default or
    // auto-default one.
    b->setAutoDefault(true);
    b->setStyleSheet(QStringLiteral("QPushButton { background: white; border: 1px solid #bdbdbd; border-radius: 8px; }"
                                    "QPushButton:focus { border: 2px solid black; }"));
    auto* layout = new QVBoxLayout(b);
    // As wide as the focus border of 2, so the content does not cover it.
    layout->setContentsMargins(2, 2, 2, 2);
    if (content) {
        // Without this a content widget that handles the mouse itself could keep clicks from the
        // button.
        content->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(content, 0, Qt::AlignCenter);
    }
    if (onTap)
        QObject::connect(b, &QPushButton::clicked, b, [onTap = std::move(onTap)] { onTap(); });
    return b;
}

// The picture is 8 smaller than the tile: 100 gives 92, which leaves 4 on each side for border and
// margin.
QPushButton* addTile(const QString& objectName, int size, std::function<void()> onTap) {
    return tile(objectName, QStringLiteral("Add file"), size,
                assetPicture(QStringLiteral(":/images/projectmanagement/img5.png"), size - 8), std::move(onTap));
}

// The whole picture stays visible: 200 by 100 in a size of 80 becomes 80 by 40, centred. A
// resource that cannot be loaded leaves an empty label of the same size, so the layout does not
// shift.
QWidget* assetPicture(const QString& resource, int size) {
    auto* label = new QLabel;
    label->setFixedSize(size, size);
    label->setAlignment(Qt::AlignCenter);
    label->setPixmap(QPixmap(resource).scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return label;
}

QWidget* pdfMark(int size) {
    return assetPicture(QStringLiteral(":/images/projectmanagement/pdf.png"), size);
}

QWidget* videoMark(int size, int glyphSize) {
    auto* label = new QLabel;
    label->setFixedSize(size, size);
    label->setAlignment(Qt::AlignCenter);
    label->setPixmap(Glyph::pixmap(Glyph::Kind::VideoCamera, Qt::black, glyphSize));
    return label;
}

// The name is asked before the content: video and PDF names get their mark without the file being
// opened, and anything else is tried as a picture. A file that cannot be read as one gives an
// empty frame.
QWidget* localPreview(const QString& path, int size) {
    if (ReportRules::isVideoName(path))
        return videoMark(size, 40);
    if (ReportRules::isPdfName(path))
        return pdfMark(size);
    auto* label = new QLabel;
    label->setFixedSize(size, size);
    label->setAlignment(Qt::AlignCenter);
    const QPixmap pm(path);
    // Scaled until the shorter side fills the square, then cut from the top left: 400 by 200 in a
    // size of 100 becomes 200 by 100, and its left half is kept.
    if (!pm.isNull())
        label->setPixmap(
            pm.scaled(size, size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation).copy(0, 0, size, size));
    return label;
}

QWidget* networkPicture(NetworkHandler& network, const QUrl& url, int size) {
    auto* image = new NetworkImage;
    image->setFixedSize(size, size);
    image->setFit(NetworkImage::Fit::Cover);
    // The same radius as the corners of `tile`.
    image->setRadius(8);
    image->load(network, url);
    return image;
}

QString removeName(const QString& fileName) {
    return QStringLiteral("Remove file ") + TextFilter::shown(fileName, false);
}

// Like `tile`, it skips the connection for an empty onTap. The caller may connect to the returned
// button instead.
QToolButton* closeMark(const QString& objectName, const QString& accessibleName, std::function<void()> onTap) {
    auto* b = new QToolButton;
    b->setObjectName(objectName);
    b->setIcon(Glyph::icon(Glyph::Kind::Close, StatusMarks::red, 20));
    b->setIconSize({20, 20});
    b->setAccessibleName(accessibleName);
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::StrongFocus);
    if (onTap)
        QObject::connect(b, &QToolButton::clicked, b, [onTap = std::move(onTap)] { onTap(); });
    return b;
}

QWidget* withCloseMark(QWidget* body, QToolButton* close, const QString& caption) {
    auto* t = new QWidget;
    auto* column = new QVBoxLayout(t);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    // The mark lies on the body's own corner, however much room the tile is given.
    auto* corner = new QWidget;
    // Fixed in both directions, so the holder keeps to the size of the body. If it grew with the
    // tile, the mark in its corner would drift away from the picture.
    corner->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* grid = new QGridLayout(corner);
    grid->setContentsMargins(0, 0, 0, 0);
    // Body and mark share one cell. The mark is added second and so lies on top, where it is seen
    // and receives its clicks.
    grid->addWidget(body, 0, 0);
    grid->addWidget(close, 0, 0, Qt::AlignTop | Qt::AlignRight);
    column->addWidget(corner, 0, Qt::AlignHCenter);
    // Without a caption the mark keeps the accessible name it was made with, so the caller has to
    // give it a telling one, for instance from removeName.
    if (!caption.isEmpty()) {
        auto* name = new AppText(caption, 14, Qt::black, Qt::AlignLeft);
        name->setSingleLine(true);
        // Keeps a long file name from widening the tile.
        name->setMaximumWidth(140);
        column->addWidget(name);
        // Every tile's mark says which file it removes.
        nameControlsAfterRow(t, caption);
    }
    // In a taller row the spare height goes below, so tiles with and without captions line up at
    // the top.
    column->addStretch(1);
    return t;
}

// The label stays at the top, beside the first line of a value that wraps, and the value takes the
// remaining width. Equal label widths make the values of several lines start in one column.
QWidget* labelLine(const QString& label, const QString& value, int labelWidth, int valueSize) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* l = new AppText(label, 14, Qt::black, Qt::AlignLeft, QFont::Bold);
    l->setFixedWidth(labelWidth);
    layout->addWidget(l, 0, Qt::AlignTop);
    auto* v = new AppText(value, valueSize);
    v->setObjectName(QStringLiteral("lineValue"));
    layout->addWidget(v, 1);
    return row;
}

QWidget* band(const QString& text) {
    auto* b = new QWidget;
    b->setAttribute(Qt::WA_StyledBackground);
    // The rule has no selector, so it reaches the text inside as well, whose white ink relies on
    // the black.
    b->setStyleSheet(QStringLiteral("background: black;"));
    auto* layout = new QHBoxLayout(b);
    layout->setContentsMargins(0, 8, 0, 8);
    layout->addWidget(new AppText(text, 16, Qt::white, Qt::AlignHCenter));
    return b;
}

QPushButton* barButton(const QString& objectName, const QString& text, std::function<void()> onTap) {
    auto* b = new QPushButton(literalButtonText(text));
    b->setObjectName(objectName);
    b->setAccessibleName(text);
    b->setFont(Theme::font(16, QFont::DemiBold));
    b->setFixedHeight(40);
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoDefault(true);
    // The disabled state needs its own colour: the white of the first rule would otherwise hold
    // there too, and the button would look active.
    b->setStyleSheet(QStringLiteral("QPushButton { background: black; color: white; border: none; }"
                                    "QPushButton:focus { border: 2px solid #bdbdbd; }"
                                    "QPushButton:disabled { color: #9e9e9e; }"));
    if (onTap)
        QObject::connect(b, &QPushButton::clicked, b, [onTap = std::move(onTap)] { onTap(); });
    return b;
}

// A failure is written to the debug log and not reported to the caller or the user.
void launch(Screen* screen, const QUrl& url) {
    if (!openServiceLink(screen->services().urlLauncher, url))
        qCDebug(lcApp) << "Could not launch" << url;
}

// The name, not the address, decides the viewer, so it has to keep its file ending. Without a
// Navigator nothing opens.
void openServiceFile(Screen* from, const QString& name, const QUrl& url) {
    Navigator* nav = Navigator::of(from);
    if (!nav)
        return;
    if (ReportRules::isPdfName(name))
        nav->push(new PdfViewer(name, url.toString(), false));
    else
        nav->push(new ImagePreviewViewer(name, url.toString()));
}

// The content is 10 smaller than the tile, 90 in one of 100. `name` does three jobs: it picks the
// content, names the tile for screen readers and is handed to the viewer.
QPushButton* serviceFileTile(Screen* from, const QString& objectName, const QString& name, const QUrl& url, int size) {
    QWidget* content =
        ReportRules::isPdfName(name) ? pdfMark(size - 10) : networkPicture(from->services().network, url, size - 10);
    // The tile may outlive the screen it opens files from. The guard turns null with the screen,
    // and a tap then does nothing.
    QPointer<Screen> guard(from);
    return tile(objectName, name, size, content, [guard, name, url] {
        if (guard)
            openServiceFile(guard, name, url);
    });
}

} // namespace FileTiles

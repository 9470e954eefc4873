/*
 * Keeps a list of picked files and draws it as a horizontal strip of tiles. The list is the one
 * source of truth: picking and removing change m_files and then call redraw(), which rebuilds the
 * whole row from it. No tile is updated in place, so code that alters the list must redraw
 * afterwards.
 */
#include "modules/workorders/quote_file_strip.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/file_picker.h"
#include "core/multipart_upload.h"
#include "ui/look/app_text.h"
#include "ui/look/layouts.h"
#include "ui/look/pictures.h"
#include "ui/look/text_filter.h"
#include "ui/look/theme.h"
#include "ui/navigation/navigator.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/tap_card.h"

QuoteFileStrip::QuoteFileStrip(QWidget* parent)
    : QScrollArea(parent)
    , m_row(new QWidget) {
    setObjectName(QStringLiteral("quoteFiles"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFixedHeight(110);
    auto* row = new QHBoxLayout(m_row);
    row->setContentsMargins(0, 10, 0, 0);
    row->setSpacing(10);
    // The scroll area takes ownership of m_row, whose layout is already installed; redraw() needs
    // that layout and so comes last.
    setWidget(m_row);
    redraw();
}

void QuoteFileStrip::pick() {
    Navigator* nav = Navigator::of(this);
    if (!nav)
        return;
    nav->services().filePicker.pickFiles(
        this, {QStringLiteral("pdf"), QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png")}, false,
        [self = QPointer(this)](const QStringList& files) {
            // The picker answers later, so the strip may be gone by then; an empty list leaves the
            // strip unchanged.
            if (!self || files.isEmpty())
                return;
            const QFileInfo info(files.first());
            self->m_files << PickedFile{info.fileName(), files.first(), info.size()};
            self->redraw();
        });
}

void QuoteFileStrip::redraw() {
    // The cast holds because the constructor gives m_row a QHBoxLayout.
    auto* row = static_cast<QHBoxLayout*>(m_row->layout());
    clearLayout(row);
    const QString tileStyle = QStringLiteral("QPushButton, QLabel { background: white; border: 1px solid #8a8a8a; "
                                             "border-radius: 5px; } QPushButton:focus { border: 2px solid black; }");
    QPushButton* add =
        FormFields::iconButton(QStringLiteral("addFileButton"), tr("Add file"), FormFields::addIcon(50), 50);
    add->setFixedSize(100, 80);
    add->setStyleSheet(tileStyle);
    connect(add, &QPushButton::clicked, this, &QuoteFileStrip::pick);
    row->addWidget(add);
    for (int i = 0; i < m_files.size(); ++i) {
        const PickedFile& file = m_files[i];
        auto* tile = new QWidget;
        tile->setFixedSize(110, 90);
        auto* body = new QLabel(tile);
        body->setObjectName(QStringLiteral("quoteFileTile"));
        body->setAccessibleName(TextFilter::named(file.name, QStringLiteral("File")));
        // The body sits 10 px down in a 110 by 90 tile, which leaves room for the remove button at
        // (70, 0) to straddle its top edge.
        body->setGeometry(0, 10, 100, 80);
        body->setAlignment(Qt::AlignCenter);
        body->setStyleSheet(tileStyle);
        if (fileExtension(file.path) == u"pdf") {
            body->setProperty("pdfMark", true);
            // 98 by 78 is the 100 by 80 body less its 1 px border on each side.
            body->setPixmap(Pictures::asset(QStringLiteral(":/images/projectmanagement/pdf.png"), {98, 78}));
        } else {
            QFile f(file.path);
            if (f.open(QIODevice::ReadOnly)) {
                // A file that can't be opened or decoded still gets its tile and remove button,
                // just without a picture.
                const QImage image = Pictures::decode(&f, {200, 200});
                if (!image.isNull())
                    body->setPixmap(
                        QPixmap::fromImage(image).scaled(98, 78, Qt::KeepAspectRatio, Qt::SmoothTransformation));
            }
        }
        QPushButton* remove = FormFields::iconButton(QStringLiteral("removeFileButton"), tr("Remove ") + file.name,
                                                     FormFields::removeIcon(22), 22);
        remove->setParent(tile);
        remove->move(70, 0);
        remove->raise();
        // The captured index stays right because redraw() renumbers the tiles after each change:
        // with files A, B and C, removing index 1 leaves C on a new tile with index 1.
        connect(remove, &QPushButton::clicked, this, [this, i] {
            if (i < m_files.size())
                m_files.removeAt(i);
            redraw();
        });
        row->addWidget(tile);
    }
    row->addStretch(1);
}

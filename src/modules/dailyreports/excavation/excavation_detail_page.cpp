/*
 * Draws one trip as a scrolling column: a heading, the rows above the documents, a sideways strip
 * of document tiles, and the rows below. The trip arrives complete through the constructor, and
 * initState builds the widgets from it once. The choice and wording of the rows come from the
 * excavation rules, so this code handles only layout and taps. Tapping a tile pushes a PDF or
 * image viewer for that file.
 */
#include "modules/dailyreports/excavation/excavation_detail_page.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "modules/dailyreports/excavation/excavation_rules.h"
#include "ui/frame/app_bar.h"
#include "ui/look/app_text.h"
#include "ui/look/rows.h"
#include "ui/navigation/navigator.h"
#include "ui/viewers/image_preview_viewer.h"
#include "ui/viewers/pdf_viewer.h"
#include "ui/widgets/network_image.h"
#include "ui/widgets/tap_card.h"

// The trip is held by value, so the page keeps its data when the list it came from is reloaded.
ExcavationDetailPage::ExcavationDetailPage(const ProjectScope& scope, const QString& slabNo, const QString& slabId,
                                           const FinalExcavalionList& trip, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_slabNo(slabNo)
    , m_slabId(slabId)
    , m_trip(trip)
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName)) {}

void ExcavationDetailPage::initState() {
    // Nothing to fetch: the page is ready once drawn.
    m_frame.stack()->setContent(excavationCard());
    m_frame.stack()->showContent();
}

// Returns the scroll area without a parent; the stack receives it in initState. The inner widgets
// get their parents through the layouts and setWidget.
QWidget* ExcavationDetailPage::excavationCard() {
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("tripDetail"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 8, 0, 16);
    column->setSpacing(0);
    column->addWidget(
        new AppText(m_slabNo + QStringLiteral(" - Excavation"), 18, Qt::black, Qt::AlignHCenter, QFont::DemiBold));
    auto* line = new QFrame;
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: black; border: none;"));
    column->addSpacing(6);
    column->addWidget(line);
    // The rows depend on the vehicle type: a hired vehicle gets shift and charge rows where a
    // truck gets its size, load and royalty type.
    for (const auto& [title, value] : tripDetailRowsAbove(m_trip))
        column->addWidget(rowThreeText(title, value));

    auto* tiles = new QWidget;
    tiles->setObjectName(QStringLiteral("documentTiles"));
    auto* tileRow = new QHBoxLayout(tiles);
    tileRow->setContentsMargins(30, 10, 16, 0);
    tileRow->setSpacing(16);
    // std::as_const keeps the loop from detaching the implicitly shared list, which would copy it
    // for nothing.
    for (const QString& name : std::as_const(m_trip.chalan_document))
        tileRow->addWidget(documentTile(name));
    tileRow->addStretch(1);
    auto* tileScroll = new QScrollArea;
    // Tiles that do not fit the width scroll sideways.
    tileScroll->setWidget(tiles);
    tileScroll->setWidgetResizable(true);
    tileScroll->setFrameShape(QFrame::NoFrame);
    tileScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A tile is 140 high and the strip's top margin is 10, so 170 leaves 20 for a horizontal
    // scroll bar. Without documents the strip shrinks to a gap of 10.
    tileScroll->setFixedHeight(m_trip.chalan_document.isEmpty() ? 10 : 170);
    column->addWidget(tileScroll);

    for (const auto& [title, value] : tripDetailRowsBelow(m_trip, QDate::currentDate()))
        column->addWidget(rowThreeText(title, value));
    // The stretch takes up spare height, so a short trip stays at the top instead of spreading its
    // rows apart.
    column->addStretch(1);
    scroll->setWidget(body);
    return scroll;
}

// The file name alone decides the tile: a PDF gets a fixed icon from the resources, and another
// name is loaded over the network as a picture. The same pdf flag later picks the viewer, so tile
// and viewer agree.
QWidget* ExcavationDetailPage::documentTile(const QString& fileName) {
    const QUrl url = excavationDocumentUrl(fileName);
    const bool pdf = isPdfName(fileName);
    const QString caption = documentCaption(fileName);
    auto* tile = new TapCard;
    tile->setObjectName(QStringLiteral("documentTile"));
    tile->setAccessibleName(caption);
    tile->setRadius(5);
    tile->setFixedSize(129, 140);
    tile->setAttribute(Qt::WA_StyledBackground); // a card's sheet draws only on a styled background
    tile->setStyleSheet(QStringLiteral("TapCard#documentTile { border: 1px solid #9e9e9e; border-radius: 5px; }"));
    auto* column = new QVBoxLayout(tile);
    column->setContentsMargins(4, 6, 4, 4);
    column->setSpacing(2);
    if (pdf) {
        auto* mark = new QLabel;
        mark->setPixmap(QPixmap(QStringLiteral(":/images/projectmanagement/pdf.png"))
                            .scaled(100, 100, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        mark->setFixedSize(100, 100);
        mark->setAlignment(Qt::AlignCenter);
        column->addWidget(mark, 0, Qt::AlignHCenter);
    } else {
        auto* picture = new NetworkImage;
        picture->setFixedSize(100, 100);
        picture->setFit(NetworkImage::Fit::Cover);
        // The picture lets mouse events through, so a press on it reaches the tile below and
        // counts as a tap.
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
        picture->load(services().network, url);
        column->addWidget(picture, 0, Qt::AlignHCenter);
    }
    auto* name = new AppText(caption, 12, Qt::black, Qt::AlignHCenter);
    name->setObjectName(QStringLiteral("documentCaption"));
    name->setSingleLine(true);
    column->addWidget(name);
    // The name, address and flag are captured by value because the tap comes long after this
    // function has returned.
    connect(tile, &TapCard::tapped, this, [this, fileName, url, pdf] {
        if (pdf)
            navigator()->push(new PdfViewer(fileName, url.toString(), false));
        else
            navigator()->push(new ImagePreviewViewer(fileName, url.toString()));
    });
    return tile;
}

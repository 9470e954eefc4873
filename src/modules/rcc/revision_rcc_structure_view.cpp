/*
 * Builds a scrolling page with one expandable row per revision of a drawing and opens the file
 * that is tapped. The constructor creates the rows from its own copy of the versions, and
 * initState() then decides between the list and the empty state. Each row's header shows the name
 * and remarks, and its body lists the PDF files followed by the DWG files. A tap on a file ends in
 * openFile(), which picks the in-app viewer or the system's URL launcher by the file name.
 */
#include "modules/rcc/revision_rcc_structure_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/url_launcher.h"
#include "modules/rcc/rcc_structure_rules.h"
#include "ui/frame/app_bar.h"
#include "ui/look/app_text.h"
#include "ui/look/theme.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/status_marks.h"
#include "ui/viewers/pdf_viewer.h"
#include "ui/widgets/expandable_tile.h"
#include "ui/widgets/tap_card.h"

using get_project_masonry::DrawingVersion;
using get_project_masonry::PdfElement;

// Rows are built once, here, and not again: later changes to the caller's list do not reach the
// page, since m_versions is a copy.
RevisionRccStructerView::RevisionRccStructerView(const ProjectScope& scope, const QString& heading,
                                                 const QList<DrawingVersion>& versions, const QString& kind,
                                                 QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_versions(versions)
    , m_kind(kind)
    , m_frame(this, AppBar::projectTitle(scope.projectName, heading)) {
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("revisionList"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The rows widget follows the width of the viewport; with the horizontal bar off, long text
    // has to wrap or fit.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Theme::enableDragScroll(scroll);
    auto* rows = new QWidget;
    rows->setObjectName(QStringLiteral("revisionRows"));
    auto* column = new QVBoxLayout(rows);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // std::as_const keeps the loop from detaching the implicitly shared list.
    for (const DrawingVersion& version : std::as_const(m_versions))
        column->addWidget(MyExpandableWidget(version));
    // Takes up the spare height, so a few short rows stay together at the top instead of spreading
    // over the page.
    column->addStretch(1);
    scroll->setWidget(rows);
    m_frame.stack()->setContent(scroll);
}

// Picks the state of the page; with no versions the rows widget holds nothing but its stretch, so
// the empty state is shown in its place.
void RevisionRccStructerView::initState() {
    if (m_versions.isEmpty())
        m_frame.stack()->showEmpty();
    else
        m_frame.stack()->showContent();
}

// Returns one revision row without a parent; the layout it is added to takes it over. A divider is
// placed under the tile in the same widget, so it stays below the files when the row opens.
QWidget* RevisionRccStructerView::MyExpandableWidget(const DrawingVersion& version) {
    auto* header = new QWidget;
    auto* text = new QVBoxLayout(header);
    text->setContentsMargins(16, 10, 0, 10);
    text->setSpacing(4);
    const QString name = version.name.value_or(QString());
    text->addWidget(new AppText(name, 16, Qt::black, Qt::AlignLeft, QFont::Bold));
    auto remark = [](const QString& label, const Text& value) {
        auto* t = new AppText(QString(), 14);
        t->setTextFormat(Qt::RichText);
        // A rich text would take the clicks that open the row.
        t->setTextInteractionFlags(Qt::NoTextInteraction);
        // Both parts are escaped because the label renders HTML: a remark "a<b" becomes "a&lt;b"
        // and shows as typed. The two-argument arg() fills both places in one pass, so a "%1"
        // inside a remark is left alone.
        t->setText(QStringLiteral("<span style=\"font-weight:600\">%1</span>%2")
                       .arg(label.toHtmlEscaped(), value.value_or(QString()).toHtmlEscaped()));
        t->setWordWrap(true);
        return t;
    };
    text->addWidget(remark(QStringLiteral("Pdf Remark : "), version.pdf_remark));
    text->addWidget(remark(QStringLiteral("Dwg Remark : "), version.dwg_remark));

    auto* files = new QWidget;
    auto* fileColumn = new QVBoxLayout(files);
    fileColumn->setContentsMargins(16, 0, 0, 0);
    fileColumn->setSpacing(0);
    for (const PdfElement& file : version.pdf)
        fileColumn->addWidget(showClubs(file));
    // DWG entries have the same type as PDF entries; showClubs() judges each by its name, not by
    // the list it came from.
    for (const PdfElement& file : version.dwg)
        fileColumn->addWidget(showClubs(file));

    auto* tile = new ExpandableTile(header, files);
    tile->setObjectName(QStringLiteral("revisionRow"));
    tile->setAccessibleName(name.isEmpty() ? QStringLiteral("Revision") : name);
    // The header part gets the same accessible name as the tile. If no child named tileHeader is
    // found, this step is skipped.
    if (auto* headerRow = tile->findChild<QWidget*>(QStringLiteral("tileHeader")))
        headerRow->setAccessibleName(tile->accessibleName());

    auto* row = new QWidget;
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(tile);
    column->addWidget(StatusMarks::divider(Qt::black));
    return row;
}

// Builds the tappable row for one file. A missing name leaves the visible text empty, but the
// accessible name falls back to "Drawing file".
QWidget* RevisionRccStructerView::showClubs(const PdfElement& file) {
    const bool pdf = RccRules::isPdfFile(file.slab_drawing_img_name);
    const QString name = file.slab_drawing_img_name.value_or(QString());
    auto* row = new TapCard;
    row->setRadius(0);
    row->setObjectName(QStringLiteral("drawingFile"));
    row->setAccessibleName(name.isEmpty() ? QStringLiteral("Drawing file") : name);
    // The file is captured by value, so a later tap does not depend on the reference passed in.
    connect(row, &TapCard::tapped, this, [this, file] { openFile(file); });
    QHBoxLayout* line = StatusMarks::rowLine(row, {0, 8, 12, 8}, QColor(0, 0, 0, 40));
    auto* picture = new QLabel;
    picture->setObjectName(pdf ? QStringLiteral("pdfPicture") : QStringLiteral("dwgPicture"));
    // The picture is fitted into 40 by 40 with its proportions kept: an 80 by 100 source becomes
    // 32 by 40.
    picture->setPixmap(QPixmap(pdf ? QStringLiteral(":/images/projectmanagement/pdf.png")
                                   : QStringLiteral(":/images/projectmanagement/dwg.png"))
                           .scaled(40, 40, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    picture->setFixedSize(40, 40);
    line->addWidget(picture);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(new AppText(name, 14));
    texts->addWidget(new AppText(file.drawing_date.value_or(QString()), 12, StatusMarks::grey));
    line->addLayout(texts, 1);
    return row;
}

// The address depends on m_kind as well as the name, so the kind given to the constructor must fit
// the drawings shown.
void RevisionRccStructerView::openFile(const PdfElement& file) {
    const QUrl url = RccRules::drawingFileUrl(m_kind, file.slab_drawing_img_name);
    if (RccRules::isPdfFile(file.slab_drawing_img_name)) {
        navigator()->push(new PdfViewer(file.slab_drawing_img_name.value_or(QString()), url.toString(), false));
        return;
    }
    // Reached for files that are not PDFs; the return above keeps a PDF from being opened twice.
    openServiceLink(services().urlLauncher, url);
}

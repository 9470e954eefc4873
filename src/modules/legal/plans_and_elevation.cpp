/*
 * Fetches a list of file names for a project scope and shows each as a cell of a grid. The file's
 * name decides both the look of the cell and what a tap does: a PDF or a picture opens in a viewer
 * pushed on the navigator, while a video's address is handed to the URL launcher. The reply is
 * kept in m_files, which the grid's factory reads by index, so the list has to be stored before
 * the grid is given its count.
 */
#include "modules/legal/plans_and_elevation.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "core/logging.h"
#include "core/service_config.h"
#include "core/url_launcher.h"
#include "modules/legal/plans_and_elevation_rules.h"
#include "ui/frame/app_bar.h"
#include "ui/look/app_text.h"
#include "ui/look/pictures.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/record_parts.h"
#include "ui/viewers/image_preview_viewer.h"
#include "ui/viewers/pdf_viewer.h"
#include "ui/widgets/flow_view.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/network_image.h"
#include "ui/widgets/tap_card.h"

namespace {
const QString kOperation = QStringLiteral("get-plans-elevation");
const QString kPlanFolder = QStringLiteral("images/plans-elevation/");
} // namespace

// Sets up the heading and an empty grid; the fetch starts in initState and is repeated when the
// frame's stack asks for a retry.
PlansAndElevation::PlansAndElevation(const ProjectScope& scope, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName)) {
    setObjectName(QStringLiteral("plansAndElevation"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* heading = new AppText(QStringLiteral("PLANS & ELEVATION"), 15, Qt::black, Qt::AlignCenter);
    heading->setObjectName(QStringLiteral("plansHeading"));
    heading->setFixedHeight(40);
    QFont font = heading->font();
    font.setWeight(QFont::Medium);
    heading->setFont(font);
    column->addWidget(heading);
    column->addWidget(RecordParts::divider());
    m_grid = new FlowView;
    m_grid->setObjectName(QStringLiteral("plansGrid"));
    m_grid->setAccessibleName(QStringLiteral("Plans and elevation"));
    m_grid->setGeometrySpec(PlanRules::gridGeometry());
    m_grid->setFactory([this](int index, QWidget* parent) { return cellOf(index, parent); });
    column->addWidget(m_grid, 1);
    m_frame.stack()->setContent(content);
    connect(m_frame.stack(), &StateStack::retryRequested, this, &PlansAndElevation::fetchProjectPlansElevation);
}

void PlansAndElevation::initState() {
    fetchProjectPlansElevation();
}

// Moves the stack from loading to one of three ends: the grid, the empty page, or the failure
// state when the request doesn't succeed.
void PlansAndElevation::fetchProjectPlansElevation() {
    m_frame.stack()->showLoading();
    Api::fetch<get_plans_elevation::ResponseGetPlansElevation>(
        kOperation, scopeFields(m_scope), this,
        [this](get_plans_elevation::ResponseGetPlansElevation&& r) {
            // Stored before setCount, because the cells are built from this list.
            m_files = std::move(r.plans_elevation);
            if (m_files.isEmpty()) {
                m_frame.stack()->showEmpty();
                return;
            }
            m_grid->setCount(static_cast<int>(m_files.size()));
            m_frame.stack()->showContent();
        },
        m_frame.stack()->failure());
}

QWidget* PlansAndElevation::cellOf(int index, QWidget* parent) {
    // An index outside the current list gives no cell instead of reading past its end.
    if (index < 0 || index >= m_files.size())
        return nullptr;
    // An entry without a file name is treated as an empty name, which then goes through the same
    // choice of kind as the others.
    const QString name = m_files.at(index).image_name.value_or(QString());
    const QUrl url = ServiceConfig::mediaUrl(kPlanFolder, name);
    auto* cell = new TapCard(parent);
    cell->setObjectName(QStringLiteral("planCell"));
    cell->setAccessibleName(name);
    cell->setRadius(5);
    auto* column = new QVBoxLayout(cell);
    column->setContentsMargins(1, 1, 1, 1);
    const PlanRules::Kind kind = PlanRules::kindOf(name);
    if (kind == PlanRules::Kind::Pdf) {
        auto* mark = new QLabel;
        mark->setObjectName(QStringLiteral("pdfMark"));
        mark->setFixedSize(100, 100);
        mark->setPixmap(Pictures::asset(QStringLiteral(":/images/projectmanagement/pdf.png"), {100, 100}));
        column->addWidget(mark, 0, Qt::AlignCenter);
        // Name and address are captured by value, so the tap doesn't depend on m_files still
        // holding the same entries.
        connect(cell, &TapCard::tapped, this,
                [this, name, url] { navigator()->push(new PdfViewer(name, url.toString(), false)); });
    } else if (kind == PlanRules::Kind::Video) {
        auto* mark = new QLabel;
        mark->setObjectName(QStringLiteral("videoMark"));
        mark->setFixedSize(80, 80);
        mark->setPixmap(Glyph::pixmap(Glyph::Kind::VideoCamera, Qt::black, 80));
        column->addWidget(mark, 0, Qt::AlignCenter);
        // A link that couldn't be opened leaves the screen as it is and is noted in the debug log.
        connect(cell, &TapCard::tapped, this, [this, url] {
            // Only an http(s) address leaves the program.
            if (!openServiceLink(services().urlLauncher, url))
                qCDebug(lcApp) << "Could not launch";
        });
    } else {
        // Lets the card paint the border from its style sheet, which a QWidget subclass doesn't do
        // by itself. The selector keeps the border off the picture inside.
        cell->setAttribute(Qt::WA_StyledBackground);
        cell->setStyleSheet(QStringLiteral("#planCell { border: 1px solid #9e9e9e; border-radius: 5px; }"));
        auto* picture = new NetworkImage;
        picture->setObjectName(QStringLiteral("planPicture"));
        // Holds the cell open at this height while the picture has yet to arrive.
        picture->setMinimumHeight(158);
        picture->load(services().network, url);
        column->addWidget(picture);
        connect(cell, &TapCard::tapped, this,
                [this, name, url] { navigator()->push(new ImagePreviewViewer(name, url.toString())); });
    }
    return cell;
}

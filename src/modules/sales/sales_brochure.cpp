/*
 * Fetches the brochure files of one project and tower and shows each as a tile that opens the file
 * by its kind. initState and the frame's retry signal both run getBrochureList, which stores the
 * reply in m_files and then gives the flow view its count. The flow view gets its tiles from
 * tile(), and a tap leads to open(); both look the file up in m_files by index, so the list has to
 * be in place before the count is set.
 */
#include "modules/sales/sales_brochure.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/app_services.h"
#include "core/logging.h"
#include "core/rules/sales_rules.h"
#include "core/url_launcher.h"
#include "ui/frame/app_bar.h"
#include "ui/look/app_text.h"
#include "ui/look/pictures.h"
#include "ui/look/text_filter.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/table_look.h"
#include "ui/viewers/image_preview_viewer.h"
#include "ui/viewers/pdf_viewer.h"
#include "ui/widgets/flow_view.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/network_image.h"
#include "ui/widgets/tap_card.h"

using namespace brochure_plan;
using SalesRules::BrochureKind;

namespace {
// Edge of the square picture area in pixels. The tile is 208 by 240: 8 more in width for the
// card's two margins of 4, and 40 more in height, of which margins and spacing take 12 and the
// caption gets 28.
constexpr int kPicture = 200;
} // namespace

SalesBrochure::SalesBrochure(const ProjectScope& scope, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_frame(this, scope.projectName.toUpper() + u" - " + scope.towerName.toUpper()) {
    setObjectName(QStringLiteral("salesBrochure"));
    m_frame.setHeading(QStringLiteral("SALES BROCHURE"));
    m_flow = new FlowView;
    m_flow->setObjectName(QStringLiteral("brochureTiles"));
    m_flow->setGeometrySpec(FlowGeometry{QSize(kPicture + 8, kPicture + 40), 40});
    m_flow->setFactory([this](int index, QWidget* parent) { return tile(index, parent); });
    m_frame.stack()->setContent(m_flow);
    connect(m_frame.stack(), &StateStack::retryRequested, this, &SalesBrochure::getBrochureList);
}

void SalesBrochure::initState() {
    getBrochureList();
}

void SalesBrochure::getBrochureList() {
    m_frame.stack()->showLoading();
    Api::fetch<BrochurePlanResponse>(
        QStringLiteral("sell-brochure-plan"), scopeFields(m_scope), this,
        [this](BrochurePlanResponse&& r) {
            // The list is replaced before setCount, because the factory reads m_files for the
            // tiles it builds. An empty reply returns before setCount and shows the message
            // instead of the tiles.
            m_files = std::move(r.sell_brochure_plan);
            if (m_files.isEmpty())
                return m_frame.stack()->showEmpty(QStringLiteral("No Records Found"));
            m_flow->setCount(int(m_files.size()));
            m_frame.stack()->showContent();
        },
        m_frame.stack()->failure());
}

// An index outside m_files yields a bare card with no caption and no tap connection, so the flow
// view still gets a widget.
QWidget* SalesBrochure::tile(int index, QWidget* parent) {
    auto* card = new TapCard(parent);
    card->setObjectName(QStringLiteral("brochureTile"));
    if (index < 0 || index >= m_files.size())
        return card;
    const SellBrochurePlan& file = m_files.at(index);
    const QString name = file.plan_name.value_or(QString());
    card->setAccessibleName(TextFilter::named(name, QStringLiteral("Brochure file %1").arg(index + 1)));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);
    // open() derives the kind from the same field, so the mark on a tile matches the page or
    // browser its tap leads to.
    switch (SalesRules::brochureKind(file.brochure_plan_image)) {
    case BrochureKind::Pdf: {
        auto* symbol = new QLabel;
        symbol->setPixmap(Pictures::asset(QStringLiteral(":/images/projectmanagement/pdf.png"), {kPicture, kPicture}));
        symbol->setAlignment(Qt::AlignCenter);
        symbol->setFixedSize(kPicture, kPicture);
        // Mouse events pass through the symbol to the card, which reports the tap.
        symbol->setAttribute(Qt::WA_TransparentForMouseEvents);
        column->addWidget(symbol);
        break;
    }
    case BrochureKind::Video: {
        auto* symbol = new QLabel;
        symbol->setPixmap(Glyph::pixmap(Glyph::Kind::VideoCamera, Qt::black, 120));
        symbol->setAlignment(Qt::AlignCenter);
        symbol->setFixedSize(kPicture, kPicture);
        symbol->setAttribute(Qt::WA_TransparentForMouseEvents);
        column->addWidget(symbol);
        break;
    }
    case BrochureKind::Picture: {
        auto* picture = new NetworkImage;
        picture->setFixedSize(kPicture, kPicture);
        picture->setFit(NetworkImage::Fit::Cover);
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
        picture->load(services().network, SalesRules::brochureUrl(file.brochure_plan_image));
        column->addWidget(picture);
        break;
    }
    }
    AppText* caption = TableLook::text(name, 14);
    caption->setObjectName(QStringLiteral("brochureName"));
    caption->setSingleLine(true);
    column->addWidget(caption);
    // The tap carries the index rather than the record, since a new fetch may replace m_files;
    // open() checks the range again before it reads.
    connect(card, &TapCard::tapped, this, [this, index] { open(index); });
    return card;
}

void SalesBrochure::open(int index) {
    if (index < 0 || index >= m_files.size())
        return;
    const SellBrochurePlan& file = m_files.at(index);
    const QString title = file.plan_name.value_or(QString());
    const QUrl url = SalesRules::brochureUrl(file.brochure_plan_image);
    switch (SalesRules::brochureKind(file.brochure_plan_image)) {
    case BrochureKind::Pdf:
        navigator()->push(new PdfViewer(title, url.toString(), false));
        return;
    case BrochureKind::Video:
        // Only a web address goes to the browser.
        if (!SalesRules::isWebAddress(url) || !openServiceLink(services().urlLauncher, url))
            qCDebug(lcApp) << "Could not launch";
        return;
    case BrochureKind::Picture:
        navigator()->push(new ImagePreviewViewer(title, url.toString()));
        return;
    }
}

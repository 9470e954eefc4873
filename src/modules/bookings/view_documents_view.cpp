/*
 * Shows a column of tappable document tiles for one owner and opens what a tapped tile stands for.
 * The constructor builds the page and draws the tiles before there is any data; initState then
 * starts the fetch, whose reply is kept in the members. The mode decides which request is sent and
 * so which members are filled. A tile carries just its position: redraw and open both ask
 * BookingListRules for the same tile list, and open combines the tile with the stored reply to
 * choose the screen to push.
 */
#include "modules/bookings/view_documents_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "core/logging.h"
#include "modules/bookings/booking_list_look.h"
#include "modules/bookings/booking_list_rules.h"
#include "modules/bookings/document_list_view.h"
#include "modules/bookings/rent_receipt_screen.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/page_scaffold.h"
#include "ui/look/app_text.h"
#include "ui/look/layouts.h"
#include "ui/look/pictures.h"
#include "ui/look/theme.h"
#include "ui/navigation/api.h"
#include "ui/navigation/loading_dialog.h"
#include "ui/navigation/navigator.h"
#include "ui/viewers/pdf_viewer.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/tap_card.h"

using BookingListRules::DocumentTile;
using BookingListRules::TileOpen;

namespace {

// A name "abc" gives "ABC - VIEW DOCUMENTS"; without a name the heading keeps its leading space.
QString headingText(const QString& tenantName) {
    return tenantName.isEmpty() ? QStringLiteral(" VIEW DOCUMENTS")
                                : tenantName.toUpper() + QStringLiteral(" -") + QStringLiteral(" VIEW DOCUMENTS");
}
} // namespace

ViewDocumentsView::ViewDocumentsView(const ProjectScope& scope, const QString& ownerId, const QString& flatFundingType,
                                     const QString& mode, const QString& tenantName, const QString& plotSalesFlag,
                                     QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_ownerId(ownerId)
    , m_flatFundingType(flatFundingType)
    , m_mode(mode)
    , m_tenantName(tenantName)
    , m_plotSalesFlag(plotSalesFlag) {
    setObjectName(QStringLiteral("viewDocumentsView"));
    QVBoxLayout* column = BookingListLook::pageColumn(this, AppBar::projectTitle(scope.projectName, scope.towerName),
                                                      headingText(tenantName));
    nameAfter(headingText(tenantName), NameFrom::Heading);
    auto* tiles = new QWidget;
    tiles->setObjectName(QStringLiteral("documentTiles"));
    m_tiles = new QVBoxLayout(tiles);
    m_tiles->setContentsMargins(0, 0, 0, 0);
    m_tiles->setSpacing(0);
    m_stack = BookingListLook::loadedBody(column, tiles);
    connect(m_stack, &StateStack::retryRequested, this, &ViewDocumentsView::fetchDocumentList);
    // The first drawing needs nothing from a reply, but m_tiles must exist by now, since redraw
    // clears and fills it.
    redraw();
}

void ViewDocumentsView::initState() {
    fetchDocumentList();
}

// Runs on first show and again on retry. Each run opens its own dialog, and both the success and
// the failure path must close it, or it would stay over the page.
void ViewDocumentsView::fetchDocumentList() {
    // The callbacks run later, so they hold a QPointer, which turns null if the dialog is
    // destroyed in the meantime.
    const QPointer<LoadingDialog> dialog = BookingListLook::openLoading(this);
    // The tiles open what the reply names: without it they would open nothing, so a failure is shown.
    const auto done = [this, dialog](const Api::Problem& problem) {
        CustomLoading::close(dialog);
        m_stack->loadFailed(problem);
    };
    // m_ownerId has two meanings: it is sent as the tenant id here and as the flat buyer id in the
    // request below.
    if (m_mode == BookingListRules::kTenantMode) {
        const Fields fields{{QStringLiteral("user_id"), userId()},
                            {QStringLiteral("towar_id"), m_scope.towarId},
                            {QStringLiteral("project_id"), m_scope.projectId},
                            {QStringLiteral("tenant_id"), m_ownerId}};
        Api::fetch<tenant_documents::TenantDocumentsResponse>(
            QStringLiteral("project-tenant-doc"), fields, this,
            [this, dialog](tenant_documents::TenantDocumentsResponse&& r) {
                // The reply is stored before the content is shown, so a tap on a visible tile
                // finds its documents.
                m_tenantDocs = std::move(r.tenant_doc);
                redraw();
                m_stack->showContent();
                CustomLoading::close(dialog);
            },
            done);
        return;
    }
    const Fields fields{{QStringLiteral("user_id"), userId()}, {QStringLiteral("flat_buyer_id"), m_ownerId}};
    Api::fetch<get_document_list::ResponseGetDocumentList>(
        QStringLiteral("get-flat-demand-invoice-list"), fields, this,
        [this, dialog](get_document_list::ResponseGetDocumentList&& r) {
            // A buyer's reply fills these four members together; m_tenantDocs stays unset in this
            // mode.
            m_bankLetter = textOf(r.bank_letter);
            m_allotLetter = textOf(r.flat_allot_letter);
            m_demandNotes = std::move(r.flat_buyer_demand_note);
            m_invoices = std::move(r.flat_buyer_invoice_data);
            redraw();
            m_stack->showContent();
            CustomLoading::close(dialog);
        },
        done);
}

// Rebuilds the whole column from the mode, the sales flag and the funding type. The old items have
// to be cleared first, because this runs again after each successful reply and would otherwise
// append a second set of tiles.
void ViewDocumentsView::redraw() {
    clearLayout(m_tiles);
    const QList<DocumentTile> tiles = BookingListRules::documentTiles(m_mode, m_plotSalesFlag);
    for (qsizetype i = 0; i < tiles.size(); ++i) {
        const int position = int(i);
        const QString label = BookingListRules::tileLabel(tiles.at(i));
        auto* tile = new TapCard;
        tile->setObjectName(QStringLiteral("documentTile"));
        tile->setAccessibleName(label);
        tile->setRadius(0);
        tile->setFixedHeight(100);
        auto* row = new QHBoxLayout(tile);
        row->setContentsMargins(24, 0, 24, 0);
        row->setSpacing(20);
        auto* icon = new QLabel;
        icon->setFixedSize(50, 50);
        // Icon and grey tone follow the position on the page, not the kind of document, so
        // reordering documentTiles also changes which icon a document gets.
        icon->setPixmap(Pictures::asset(BookingListRules::tileIcon(position), {50, 50}));
        row->addWidget(icon);
        auto* name = new AppText(
            label, 16, BookingListRules::tileGrey(position, m_flatFundingType) ? Theme::grey : QColor(Qt::black),
            Qt::AlignLeft | Qt::AlignVCenter, QFont::Medium);
        name->setObjectName(QStringLiteral("tileLabel"));
        row->addWidget(name, 1);
        auto* arrow = new QLabel;
        arrow->setPixmap(Glyph::pixmap(Glyph::Kind::ChevronRight, Qt::black, 24));
        arrow->setFixedSize(24, 24);
        row->addWidget(arrow);
        // The position is captured by value because the loop variable is gone by the time of a
        // tap.
        connect(tile, &TapCard::tapped, this, [this, position] { open(position); });
        m_tiles->addWidget(tile);
        m_tiles->addWidget(BookingListLook::blackLine());
    }
    // Takes up the spare height, so that the tiles stay together at the top.
    m_tiles->addStretch(1);
}

// Looks the tile up afresh by position. This matches what redraw drew because m_mode and
// m_plotSalesFlag keep their constructor values.
void ViewDocumentsView::open(int position) {
    const QList<DocumentTile> tiles = BookingListRules::documentTiles(m_mode, m_plotSalesFlag);
    if (position < 0 || position >= tiles.size())
        return;
    const DocumentTile tile = tiles.at(position);
    // The letters are still empty until a buyer's reply has arrived, and tileOpen decides from
    // them what the tile can open.
    const TileOpen what =
        BookingListRules::tileOpen(tile, m_plotSalesFlag, m_flatFundingType, m_allotLetter, m_bankLetter);
    // Falls back to an empty record while there is no tenant reply. The copy lives until the end
    // of the method, which keeps the reference to one of its groups below valid.
    const tenant_documents::TenantDoc groups = m_tenantDocs.value_or(tenant_documents::TenantDoc{});
    switch (what.kind) {
    case TileOpen::Nothing:
        return;
    case TileOpen::Pdf:
        navigator()->push(new PdfViewer(what.title, what.url.toString(QUrl::FullyEncoded), false));
        return;
    case TileOpen::DemandList:
        navigator()->push(new DocumentListView(m_scope, QStringLiteral("Demand"), m_demandNotes, {}, QString()));
        return;
    case TileOpen::InvoiceList:
        navigator()->push(new DocumentListView(m_scope, QStringLiteral("Invoice"), m_invoices, {}, QString()));
        return;
    case TileOpen::TenantGroup: {
        // Any tile of this kind that is not named here ends up with the personal group, so a new
        // group needs a branch of its own.
        const QList<tenant_documents::Consent>& group = tile == DocumentTile::Consent ? groups.consent
                                                        : tile == DocumentTile::Paaa  ? groups.paaa
                                                        : tile == DocumentTile::Tot   ? groups.tot
                                                                                      : groups.personal;
        navigator()->push(new DocumentListView(m_scope, BookingListRules::kTenantMode, {}, group, what.title));
        return;
    }
    case TileOpen::RentReceipts:
        // The receipts use nothing from the stored reply, just the scope and the owner id.
        navigator()->push(new RentREceiptScreen(m_scope, m_ownerId));
        return;
    }
}

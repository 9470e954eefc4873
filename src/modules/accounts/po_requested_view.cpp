/*
 * Shows the purchase orders of one status as a paged list of cards, with search, date, vendor and
 * invoice filters. The status word decides which filters exist and what a tap on a card opens.
 * Page requests take their fields from requestFields(), which reads the filters currently chosen.
 * The vendor list arrives with a page and is parked until the list accepts that page; pageTaken()
 * then makes it the current one and shows or hides the vendor field. Filter dialogs store their
 * choice in members that the next request reads.
 */
#include "modules/accounts/po_requested_view.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/timing.h"
#include "modules/accounts/account_look.h"
#include "modules/accounts/account_rules.h"
#include "modules/accounts/choice_dialog.h"
#include "modules/accounts/document_tiles.h"
#include "modules/accounts/grn_listing_view.h"
#include "modules/accounts/po_assigned_preview_html.h"
#include "modules/accounts/po_details.h"
#include "ui/look/app_text.h"
#include "ui/look/text_filter.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/approval_list.h"
#include "ui/widgets/chooser_field.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/search_field.h"
#include "ui/widgets/tap_card.h"

using get_po_details_by_status::VenderListPO;
using namespace AccountLook;

namespace {
// The position is the meaning: m_invoice holds an index into this list and requestFields()
// translates 1 and 2 into codes. Reordering the texts means changing that translation too.
const QStringList kInvoiceOptions = {QStringLiteral("All PO"), QStringLiteral("Pending Invoices"),
                                     QStringLiteral("Uploaded Invoices")};
} // namespace

PoRequestedView::PoRequestedView(const ProjectScope& scope, const QString& statusWord, QWidget* parent)
    : RequestedView(scope, statusWord, AccountRules::poTitleSuffix(statusWord), parent)
    , m_list(this) {
    setObjectName(QStringLiteral("poRequestedView"));
    // Assigned and Issued orders get both the vendor filter and a preview. Verified orders get
    // neither and open the editing screen instead.
    const bool vendorFilter = statusWord == u"Assigned" || statusWord == u"Issued";
    if (vendorFilter)
        m_preview = [](const ProjectScope& s, const QString& id, const QString& no, const QString& word) -> QWidget* {
            return new PoAssignedPreviewHtml(s, id, no, word);
        };
    if (statusWord == u"Issued")
        addFilterButton(24, [this] { selectFilterModal(); });
    addDates();

    auto* filters = new QWidget;
    auto* filterRow = new QHBoxLayout(filters);
    filterRow->setContentsMargins(16, 0, 16, 4);
    filterRow->addWidget(searchField(QStringLiteral("Search by PO.No, Booking type or Vendor Name")), 2);
    if (vendorFilter) {
        m_vendorField = new ChooserField(QStringLiteral("Filter by Vendor Company Name"));
        m_vendorField->setObjectName(QStringLiteral("vendorField"));
        m_vendorField->setAccessibleName(QStringLiteral("Filter by Vendor Company Name"));
        // Hidden until pageTaken() has vendors to offer, so an empty dialog cannot be opened from
        // it.
        m_vendorField->hide();
        connect(m_vendorField, &ChooserField::tapped, this, &PoRequestedView::selectFilterVenderModal);
        filterRow->addWidget(m_vendorField, 1);
    }
    m_frame.addAboveBody(filters);

    setUpView(QStringLiteral("poList"), QStringLiteral("Purchase orders"),
              [this](int row, QWidget* parent) { return buildCard(row, parent); });
    m_list.setDelay(Timing::scaled(Timing::slabPagingDelayMs));
    m_list.setText([](const Order& o) { return o.po_no; });
    // The request fields are built anew for the offset asked for, so a filter changed between two
    // pages affects the later one. The reply is split in two: its vendors wait in
    // m_pendingVendors, its orders and next offset go to the list.
    m_list.setLoader(Api::pages<get_po_details_by_status::ResponseGetPoDetailsByStatus, Order>(
        this, QStringLiteral("po-details-by-status"), [this](const QString& offset) { return requestFields(offset); },
        [this](get_po_details_by_status::ResponseGetPoDetailsByStatus&& r) {
            // Taken only if the list takes this page.
            m_pendingVendors = std::move(r.vender_list);
            return Page<Order>{std::move(r.rcc_booking_history), r.offset};
        }));
    connect(&m_list, &PagedListBase::pageLoaded, this, &PoRequestedView::pageTaken);
    // Drops vendors that may have been parked for the failed page, so that a later page cannot
    // bring them in.
    connect(&m_list, &PagedListBase::pageFailed, this, [this] { m_pendingVendors.reset(); });
    attachList(&m_list, false);
}

void PoRequestedView::initState() {
    fetchProjectPoRequested();
}

// Both filter fields are sent for every status, empty when nothing is chosen. With "Pending
// Invoices" chosen and no vendor, vender_id is "" and invoice_status is "0"; "Uploaded Invoices"
// sends "1" and "All PO" sends "".
Fields PoRequestedView::requestFields(const QString& offset) const {
    Fields fields = listFields(QStringLiteral("po_status"), AccountRules::poStatusFor(m_word), offset);
    const QString vendorId = m_vendor ? m_vendor->vender_id.value_or(QString()) : QString();
    const QString invoice = m_invoice == 1 ? QStringLiteral("0") : m_invoice == 2 ? QStringLiteral("1") : QString();
    fields << qMakePair(QStringLiteral("vender_id"), vendorId) << qMakePair(QStringLiteral("invoice_status"), invoice);
    return fields;
}

void PoRequestedView::fetchProjectPoRequested() {
    reload();
}

// Runs once the list has taken a page. An empty vendor list replaces the former one as well and
// hides the field. m_vendor is left alone, so the chosen filter outlives a change of the vendor
// list.
void PoRequestedView::pageTaken() {
    if (m_pendingVendors) {
        m_vendors = std::move(*m_pendingVendors);
        m_pendingVendors.reset();
    }
    if (m_vendorField)
        m_vendorField->setVisible(!m_vendors.isEmpty());
    showTaken();
}

// The chosen vendor stays chosen and is shown again.
void PoRequestedView::searchEmptied() {
    showVendor();
}

// The field exists just for Assigned and Issued, hence the null check. Without a chosen vendor its
// text is cleared.
void PoRequestedView::showVendor() {
    if (m_vendorField)
        m_vendorField->setText(m_vendor ? m_vendor->vender_company_name.value_or(QString()) : QString());
}

void PoRequestedView::selectFilterVenderModal() {
    QList<ChoiceDialog::Choice> choices;
    // The chosen vendor is recognised by id, since the list may have been replaced since the
    // choice was made. The test of m_vendor below keeps a vendor without an id from being marked
    // when nothing is chosen.
    const QString chosen = m_vendor ? m_vendor->vender_id.value_or(QString()) : QString();
    for (const VenderListPO& v : m_vendors)
        choices << ChoiceDialog::Choice{v.vender_company_name.value_or(QString()),
                                        m_vendor && v.vender_id.value_or(QString()) == chosen};
    // The callback holds its own copy of the vendors, so the row number still fits the choices on
    // show if a new page replaces m_vendors while the dialog is open.
    chooseOne(QStringLiteral("SELECT VENDOR"), QStringLiteral("vendorDialog"), choices,
              [this, vendors = m_vendors](int row) {
                  if (row < 0 || row >= vendors.size())
                      return false;
                  // Stored as a whole vendor, not as a position, so it stays valid when m_vendors
                  // changes; requestFields() takes the id from it and showVendor() the company
                  // name.
                  m_vendor = vendors.at(row);
                  showVendor();
                  return true;
              });
}

void PoRequestedView::selectFilterModal() {
    QList<ChoiceDialog::Choice> choices;
    for (int i = 0; i < kInvoiceOptions.size(); ++i)
        choices << ChoiceDialog::Choice{kInvoiceOptions.at(i), i == m_invoice};
    chooseOne(QStringLiteral("SELECT VENDOR"), QStringLiteral("invoiceDialog"), choices, [this](int row) {
        // A row outside the options is refused and leaves m_invoice as it was, which keeps it a
        // valid index into kInvoiceOptions.
        if (row < 0 || row >= kInvoiceOptions.size())
            return false;
        m_invoice = row;
        return true;
    });
}

void PoRequestedView::open(const Order& order) {
    // The scope comes from the order itself, not from m_scope, so the opened screen works on the
    // order's own project. The last two parts are left empty.
    const ProjectScope scope{order.project_id_fk, order.towar_id_fk, order.project_name, QString(), QString()};
    // Verified is tested first; any other status opens its preview, or does nothing if it has
    // none.
    if (m_word == u"Verified")
        openAndReload(new PoDetails(scope, order), false);
    else if (m_preview)
        openAndReload(m_preview(scope, order.order_id, order.po_no, m_word), false);
}

void PoRequestedView::viewDocs(const QList<QString>& files) {
    DocumentTiles::show(this, files,
                        {.title = QStringLiteral("View Documents"),
                         .button = QStringLiteral("OKAY"),
                         .folder = QStringLiteral("images/po-document")});
}

// Builds the card for one row from top to bottom; the order of the addWidget() calls is the order
// of the lines on screen. Returns null when the list has no such row.
QWidget* PoRequestedView::buildCard(int row, QWidget* parent) {
    const Order* found = m_list.at(row);
    if (!found)
        return nullptr;
    const Order& o = *found;
    // Must agree with the cases open() handles; otherwise a card would take taps that lead
    // nowhere, or ignore ones that could open something.
    const bool opens = m_word == u"Verified" || bool(m_preview);
    // The tap handler keeps the row number and looks the order up again when tapped, because the
    // pointer found above may no longer be valid by then. If the row is gone, the tap does
    // nothing. A card that opens nothing gets an empty function.
    const Card card =
        startCard(parent,
                  opens ? std::function<void()>([this, row] {
                      if (const Order* order = m_list.at(row))
                          open(*order);
                  })
                        : std::function<void()>(),
                  QStringLiteral("poCard"), TextFilter::shown(QStringLiteral("P.O. No. ") + o.po_no, false));
    QVBoxLayout* column = card.column;

    // 1: number, star, documents
    QList<QWidget*> number{valueText(o.po_no, true)};
    if (o.is_star_marked == u"1")
        number << starMark();
    QWidget* first = labelLine(QStringLiteral("P.O. No."), number);
    if (!o.po_document.isEmpty()) {
        QPushButton* docs = cardButton(QStringLiteral("View Documents"), QStringLiteral("viewDocumentsButton"));
        // Copied for the button's handler, which can run long after the reference to the order has
        // gone stale.
        const QList<QString> files = o.po_document;
        connect(docs, &QPushButton::clicked, this, [this, files] { viewDocs(files); });
        // The cast is unchecked and relies on labelLine() laying its line out in a QHBoxLayout. If
        // that layout type changes, this line and the one for the GRN button must change with it.
        static_cast<QHBoxLayout*>(first->layout())->addWidget(docs);
    }
    column->addWidget(first);
    column->addWidget(labelLine(QStringLiteral("P.O. Created Date"), o.po_created_at));

    // 3: state box, re-approval date, quote wait, GRN
    QList<QWidget*> state{boxText(AccountRules::poStateBox(o.po_status, o.re_approved_reson))};
    // The date follows the reason alone, whatever the status, while the reason's own line at the
    // end of the card also needs status "1" or "2".
    if (!o.re_approved_reson.isEmpty())
        state << valueText(QStringLiteral("( ") + AccountRules::dayMonthYear(o.re_approved_date) + QStringLiteral(" )"),
                           true);
    // Both conditions are needed: status "0" by itself does not show the note, only together with
    // a po_requsition of "1".
    if (o.po_status == u"0" && o.po_requsition == u"1")
        state << valueText(QStringLiteral("(Waiting For Quote)"), true);
    QWidget* third = labelLine(QStringLiteral("P.O. Status"), state);
    if (o.grn_active == u"1") {
        QPushButton* grn = cardButton(QStringLiteral("VIEW GRN"), QStringLiteral("viewGrnButton"));
        // The id is copied for the same reason as the document list above.
        const QString orderId = o.order_id;
        connect(grn, &QPushButton::clicked, this,
                [this, orderId] { navigator()->push(new GrnListingView(m_scope, orderId)); });
        static_cast<QHBoxLayout*>(third->layout())->addWidget(grn);
    }
    column->addWidget(third);
    column->addWidget(labelLine(QStringLiteral("Booking Type"), o.grade_name));
    QList<QWidget*> delivery{boxText(AccountRules::deliveryBox(o.order_status))};
    if (o.order_status == u"2")
        delivery << valueText(QStringLiteral("( ") + o.order_deliver_date + QStringLiteral(" )"));
    column->addWidget(labelLine(QStringLiteral("Status Delivery"), delivery));
    column->addWidget(
        labelLine(QStringLiteral("Vendor Name"), o.vender_name.isEmpty() ? QStringLiteral("--") : o.vender_name, true));
    column->addWidget(labelLine(QStringLiteral("Project Name"), o.project_name));
    column->addWidget(labelLine(QStringLiteral("Slab No"), o.slab_name));
    column->addWidget(labelLine(QStringLiteral("Requirement Date"), AccountRules::dayMonthYear(o.casting_date)));
    column->addWidget(labelLine(QStringLiteral("Requested By"), o.raised_by));

    // 11: the verifier on a blue box, and the signing date
    AppText* verifier = valueText(o.po_approve_by, true, Qt::white);
    // Keeps the name on one line, so that the coloured box stays a single strip.
    verifier->setWordWrap(false);
    // Lets a custom widget paint the background given in its style sheet; a plain QWidget subclass
    // would otherwise leave it out.
    verifier->setAttribute(Qt::WA_StyledBackground);
    verifier->setContentsMargins(6, 1, 6, 1);
    verifier->setStyleSheet(QStringLiteral("background: #007ACC; border-radius: 3px;"));
    QList<QWidget*> verified{verifier};
    if (AccountRules::showsSignDate(o.po_approve_by, o.po_sign_date)) {
        AppText* signDate = valueText(QStringLiteral("  (") + o.po_sign_date + u')');
        signDate->setObjectName(QStringLiteral("signDate"));
        verified << signDate;
    }
    column->addWidget(labelLine(QStringLiteral("Verified By"), verified));
    // po_checked_by is optional, and a missing value compares as different from an empty string. A
    // missing checker therefore gets a line with empty text, while a present but empty one gets no
    // line.
    if (o.po_checked_by != QString()) {
        QString checked = o.po_checked_by.value_or(QString());
        // The date is added if it is both present and not empty, which avoids a bare pair of
        // brackets after the name.
        if (o.po_checked_by_date && !o.po_checked_by_date->isEmpty())
            checked += QStringLiteral("  (") + *o.po_checked_by_date + u')';
        QWidget* line = labelLine(QStringLiteral("Checked By"), checked);
        line->setObjectName(QStringLiteral("checkedByLine"));
        column->addWidget(line);
    }
    // This line reads checked_by, a different field from the po_checked_by used for "Checked By"
    // above.
    column->addWidget(labelLine(QStringLiteral("Received By"), o.checked_by));
    // The same order lines feed both quantity rows; the last argument selects ordered (false) or
    // delivered (true) amounts.
    column->addWidget(labelLine(QStringLiteral("PO Quantity"), AccountRules::quantitiesLine(o.order_details, false)));
    column->addWidget(
        labelLine(QStringLiteral("Delivered Quantity"), AccountRules::quantitiesLine(o.order_details, true)));
    column->addWidget(labelLine(QStringLiteral("Grades"), AccountRules::gradesLine(o.order_details)));
    // The status picks the label as well: "1" reads "Re-Approval Reason" and "2" reads "Re-Issued
    // For". With any other status the reason is not spelled out.
    if (!o.re_approved_reson.isEmpty() && (o.po_status == u"1" || o.po_status == u"2"))
        column->addWidget(
            labelLine(o.po_status == u"1" ? QStringLiteral("Re-Approval Reason") : QStringLiteral("Re-Issued For"),
                      o.re_approved_reson));
    return finishCard(card);
}

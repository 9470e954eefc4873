#include "modules/accounts/po_requested_view.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "core/date_format.h"
#include "core/preferences.h"
#include "core/timing.h"
#include "modules/accounts/account_rules.h"
#include "modules/accounts/account_widgets.h"
#include "modules/accounts/choice_dialog.h"
#include "modules/accounts/document_tiles.h"
#include "modules/accounts/grn_listing_view.h"
#include "modules/accounts/po_assigned_preview_html.h"
#include "modules/accounts/po_details.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/date_range_filter.h"
#include "ui/look/app_text.h"
#include "ui/look/float_text_input_field.h"
#include "ui/look/text_filter.h"
#include "ui/navigation/card_list_view.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/approval_list.h"
#include "ui/widgets/chooser_field.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/tap_card.h"

using get_po_details_by_status::VenderListPO;
using namespace AccountWidgets;

namespace {
const QStringList kInvoiceOptions = {QStringLiteral("All PO"), QStringLiteral("Pending Invoices"),
                                     QStringLiteral("Uploaded Invoices")};
} // namespace

PoRequestedView::PoRequestedView(const ProjectScope& scope, const QString& statusWord, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_word(statusWord)
    , m_frame(this, scope.projectName.toUpper() + AccountRules::poTitleSuffix(statusWord))
    , m_list(this)
    , m_view(new CardListView)
    , m_dates(new DateRangeFilter(QStringLiteral("yyyy/M/d"))) {
    setObjectName(QStringLiteral("poRequestedView"));
    const bool vendorFilter = statusWord == u"Assigned" || statusWord == u"Issued";
    if (vendorFilter)
        m_preview = [](const ProjectScope& s, const QString& id, const QString& no, const QString& word) -> QWidget* {
            return new PoAssignedPreviewHtml(s, id, no, word);
        };
    if (statusWord == u"Issued")
        m_frame.bar()->addIconAction(QStringLiteral("filterButton"),
                                     QIcon(QStringLiteral(":/images/projectmanagement/filter-sort-icon-white.png")), 24,
                                     QStringLiteral("Filter"), [this] { selectFilterModal(); });

    m_frame.addAboveBody(m_dates);
    connect(m_dates, &DateRangeFilter::submitted, this, &PoRequestedView::fetchProjectPoRequested);
    connect(m_dates, &DateRangeFilter::resetRequested, this, &PoRequestedView::fetchProjectPoRequested);

    auto* filters = new QWidget;
    auto* filterRow = new QHBoxLayout(filters);
    filterRow->setContentsMargins(16, 0, 16, 4);
    auto* searchField =
        new FloatTextInputField(QString(), QStringLiteral("Search by PO.No, Booking type or Vendor Name"),
                                QStringLiteral("Search by PO.No, Booking type or Vendor Name"));
    searchField->setObjectName(QStringLiteral("searchField"));
    m_searchEdit = searchField->lineEdit();
    m_searchEdit->setAccessibleName(QStringLiteral("Search by PO.No, Booking type or Vendor Name"));
    filterRow->addWidget(searchField, 2);
    auto* debounce = new ApprovalList::DebouncedSearch(m_searchEdit);
    connect(debounce, &ApprovalList::DebouncedSearch::searchRequested, this, &PoRequestedView::search);
    if (vendorFilter) {
        m_vendorField = new ChooserField(QStringLiteral("Filter by Vendor Company Name"));
        m_vendorField->setObjectName(QStringLiteral("vendorField"));
        m_vendorField->setAccessibleName(QStringLiteral("Filter by Vendor Company Name"));
        m_vendorField->hide();
        connect(m_vendorField, &ChooserField::tapped, this, &PoRequestedView::selectFilterVenderModal);
        filterRow->addWidget(m_vendorField, 1);
    }
    m_frame.addAboveBody(filters);

    m_view->setObjectName(QStringLiteral("poList"));
    m_view->setAccessibleName(QStringLiteral("Purchase orders"));
    m_view->setSpacing(4);
    m_view->setFactory([this](int row, QWidget* parent) { return buildCard(row, parent); });
    m_frame.stack()->setContent(m_view);
    connect(m_frame.stack(), &StateStack::retryRequested, this, &PoRequestedView::fetchProjectPoRequested);

    m_list.setDelay(Timing::scaled(Timing::slabPagingDelayMs));
    m_list.setText([](const Order& o) { return o.po_no; });
    m_list.setLoader(Api::pages<get_po_details_by_status::ResponseGetPoDetailsByStatus, Order>(
        this, QStringLiteral("po-details-by-status"), [this](const QString& offset) { return requestFields(offset); },
        [this](get_po_details_by_status::ResponseGetPoDetailsByStatus&& r) {
            // Taken only if the list takes this page.
            m_pendingVendors = std::move(r.vender_list);
            return Page<Order>{std::move(r.rcc_booking_history), r.offset};
        }));
    connect(&m_list, &PagedListBase::pageLoaded, this, &PoRequestedView::pageTaken);
    connect(&m_list, &PagedListBase::pageFailed, this, [this] { m_pendingVendors.reset(); });
    m_frame.stack()->follow(&m_list);
    new ApprovalList::LoadingFollower(&m_list, this);
    ApprovalList::bind(m_view, &m_list, true);
}

void PoRequestedView::initState() {
    fetchProjectPoRequested();
}

Fields PoRequestedView::requestFields(const QString& offset) const {
    Fields fields = scopeFields(m_scope);
    const QString vendorId = m_vendor ? m_vendor->vender_id.value_or(QString()) : QString();
    const QString invoice = m_invoice == 1 ? QStringLiteral("0") : m_invoice == 2 ? QStringLiteral("1") : QString();
    fields << qMakePair(QStringLiteral("po_status"), AccountRules::poStatusFor(m_word))
           << qMakePair(QStringLiteral("limit"), QStringLiteral("20")) << qMakePair(QStringLiteral("offset"), offset)
           << qMakePair(QStringLiteral("search_data"), m_search)
           << qMakePair(QStringLiteral("login_type"), services().preferences.stringOr(PrefKey::loginType))
           << qMakePair(QStringLiteral("start_date"), DateFormat::requestDate(m_dates->from()))
           << qMakePair(QStringLiteral("end_date"), DateFormat::requestDate(m_dates->to()))
           << qMakePair(QStringLiteral("vender_id"), vendorId) << qMakePair(QStringLiteral("invoice_status"), invoice);
    return fields;
}

void PoRequestedView::fetchProjectPoRequested() {
    setPaging(m_search.isEmpty());
    m_list.refresh();
}

void PoRequestedView::setPaging(bool paging) {
    if (paging == m_paging)
        return;
    m_paging = paging;
    ApprovalList::bind(m_view, &m_list, paging);
}

void PoRequestedView::pageTaken() {
    if (m_pendingVendors) {
        m_vendors = std::move(*m_pendingVendors);
        m_pendingVendors.reset();
    }
    if (m_vendorField)
        m_vendorField->setVisible(!m_vendors.isEmpty());
    if (m_list.rowCount() == 0)
        m_frame.stack()->showEmpty();
    else
        m_frame.stack()->showContent();
}

void PoRequestedView::search(const QString& text) {
    m_search = text;
    if (text.isEmpty()) {
        // The chosen vendor stays chosen and is shown again.
        showVendor();
        m_searchEdit->clearFocus();
    }
    fetchProjectPoRequested();
}

void PoRequestedView::showVendor() {
    if (m_vendorField)
        m_vendorField->setText(m_vendor ? m_vendor->vender_company_name.value_or(QString()) : QString());
}

void PoRequestedView::selectFilterVenderModal() {
    QList<ChoiceDialog::Choice> choices;
    const QString chosen = m_vendor ? m_vendor->vender_id.value_or(QString()) : QString();
    for (const VenderListPO& v : m_vendors)
        choices << ChoiceDialog::Choice{v.vender_company_name.value_or(QString()),
                                        m_vendor && v.vender_id.value_or(QString()) == chosen};
    const QList<VenderListPO> vendors = m_vendors;
    auto dialog = std::make_shared<QPointer<ChoiceDialog>>();
    *dialog = new ChoiceDialog(QStringLiteral("SELECT VENDOR"), QStringLiteral("OKAY"), choices,
                               [this, vendors, dialog](int row) {
                                   if (row < 0 || row >= vendors.size())
                                       return;
                                   m_vendor = vendors.at(row);
                                   showVendor();
                                   m_search.clear();
                                   if (*dialog)
                                       (*dialog)->closeDialog();
                                   fetchProjectPoRequested();
                               });
    (*dialog)->setObjectName(QStringLiteral("vendorDialog"));
    navigator()->pushDialog(*dialog);
}

void PoRequestedView::selectFilterModal() {
    QList<ChoiceDialog::Choice> choices;
    for (int i = 0; i < kInvoiceOptions.size(); ++i)
        choices << ChoiceDialog::Choice{kInvoiceOptions.at(i), i == m_invoice};
    auto dialog = std::make_shared<QPointer<ChoiceDialog>>();
    *dialog =
        new ChoiceDialog(QStringLiteral("SELECT VENDOR"), QStringLiteral("OKAY"), choices, [this, dialog](int row) {
            if (row < 0 || row >= kInvoiceOptions.size())
                return;
            m_invoice = row;
            m_search.clear();
            if (*dialog)
                (*dialog)->closeDialog();
            fetchProjectPoRequested();
        });
    (*dialog)->setObjectName(QStringLiteral("invoiceDialog"));
    navigator()->pushDialog(*dialog);
}

void PoRequestedView::open(const Order& order) {
    const ProjectScope scope{order.project_id_fk, order.towar_id_fk, order.project_name, QString(), QString()};
    QWidget* page = nullptr;
    if (m_word == u"Verified")
        page = new PoDetails(scope, order);
    else if (m_preview)
        page = m_preview(scope, order.order_id, order.po_no, m_word);
    if (!page)
        return;
    // The handled order has changed its state: the list starts again from its first page.
    navigator()->push(page, [self = QPointer<PoRequestedView>(this)](const QVariant&) {
        if (self)
            self->fetchProjectPoRequested();
    });
}

void PoRequestedView::viewDocs(const QList<QString>& files) {
    DocumentTiles::show(this, files,
                        {.title = QStringLiteral("View Documents"),
                         .button = QStringLiteral("OKAY"),
                         .folder = QStringLiteral("images/po-document")});
}

QWidget* PoRequestedView::buildCard(int row, QWidget* parent) {
    const Order* found = m_list.at(row);
    if (!found)
        return nullptr;
    const Order& o = *found;
    const bool opens = m_word == u"Verified" || bool(m_preview);
    QWidget* card = listCard(parent, this,
                             opens ? std::function<void()>([this, row] {
                                 if (const Order* order = m_list.at(row))
                                     open(*order);
                             })
                                   : std::function<void()>());
    card->setObjectName(QStringLiteral("poCard"));
    card->setAccessibleName(TextFilter::shown(QStringLiteral("P.O. No. ") + o.po_no, false));
    auto* outer = new QHBoxLayout(card);
    outer->setContentsMargins(16, 8, 12, 0);
    auto* column = new QVBoxLayout;
    column->setSpacing(0);

    // 1: number, star, documents
    QList<QWidget*> number{valueText(o.po_no, true)};
    if (o.is_star_marked == u"1")
        number << starMark();
    QWidget* first = labelLine(QStringLiteral("P.O. No."), number);
    if (!o.po_document.isEmpty()) {
        QPushButton* docs = cardButton(QStringLiteral("View Documents"), QStringLiteral("viewDocumentsButton"));
        const QList<QString> files = o.po_document;
        connect(docs, &QPushButton::clicked, this, [this, files] { viewDocs(files); });
        static_cast<QHBoxLayout*>(first->layout())->addWidget(docs);
    }
    column->addWidget(first);
    column->addWidget(labelLine(QStringLiteral("P.O. Created Date"), o.po_created_at));

    // 3: state box, re-approval date, quote wait, GRN
    QList<QWidget*> state{boxText(AccountRules::poStateBox(o.po_status, o.re_approved_reson))};
    if (!o.re_approved_reson.isEmpty())
        state << valueText(QStringLiteral("( ") + AccountRules::dayMonthYear(o.re_approved_date) + QStringLiteral(" )"),
                           true);
    if (o.po_status == u"0" && o.po_requsition == u"1")
        state << valueText(QStringLiteral("(Waiting For Quote)"), true);
    QWidget* third = labelLine(QStringLiteral("P.O. Status"), state);
    if (o.grn_active == u"1") {
        QPushButton* grn = cardButton(QStringLiteral("VIEW GRN"), QStringLiteral("viewGrnButton"));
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
    verifier->setWordWrap(false);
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
    if (o.po_checked_by != QString()) {
        QString checked = o.po_checked_by.value_or(QString());
        if (o.po_checked_by_date && !o.po_checked_by_date->isEmpty())
            checked += QStringLiteral("  (") + *o.po_checked_by_date + u')';
        QWidget* line = labelLine(QStringLiteral("Checked By"), checked);
        line->setObjectName(QStringLiteral("checkedByLine"));
        column->addWidget(line);
    }
    column->addWidget(labelLine(QStringLiteral("Received By"), o.checked_by));
    column->addWidget(labelLine(QStringLiteral("PO Quantity"), AccountRules::quantitiesLine(o.order_details, false)));
    column->addWidget(
        labelLine(QStringLiteral("Delivered Quantity"), AccountRules::quantitiesLine(o.order_details, true)));
    column->addWidget(labelLine(QStringLiteral("Grades"), AccountRules::gradesLine(o.order_details)));
    if (!o.re_approved_reson.isEmpty() && (o.po_status == u"1" || o.po_status == u"2"))
        column->addWidget(
            labelLine(o.po_status == u"1" ? QStringLiteral("Re-Approval Reason") : QStringLiteral("Re-Issued For"),
                      o.re_approved_reson));
    column->addSpacing(6);
    column->addWidget(divider());
    outer->addLayout(column, 1);
    if (opens)
        outer->addWidget(arrow(), 0, Qt::AlignVCenter);
    return card;
}

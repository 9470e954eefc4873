#include "modules/accounts/wo_requested_view.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "core/date_format.h"
#include "core/preferences.h"
#include "core/timing.h"
#include "modules/accounts/account_widgets.h"
#include "modules/accounts/choice_dialog.h"
#include "modules/accounts/document_tiles.h"
#include "modules/accounts/wo_preview_html.h"
#include "modules/accounts/wo_requested_rules.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/date_range_filter.h"
#include "ui/look/app_text.h"
#include "ui/look/float_text_input_field.h"
#include "ui/look/text_filter.h"
#include "ui/navigation/card_list_view.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/approval_list.h"
#include "ui/widgets/choice_list.h"
#include "ui/widgets/tap_card.h"

using namespace AccountWidgets;
using get_project_wo_request::InvoiceFilterList;

namespace {
const QString kSearchHint = QStringLiteral("Search by WO.No, Skills or Company Name");
} // namespace

WoRequestedView::WoRequestedView(const ProjectScope& scope, const QString& statusWord, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_word(statusWord)
    , m_frame(this, scope.projectName.toUpper() + WoRequestedRules::titleSuffix(statusWord))
    , m_list(this)
    , m_view(new CardListView)
    , m_dates(new DateRangeFilter(QStringLiteral("yyyy/M/d"))) {
    setObjectName(QStringLiteral("woRequestedView"));
    m_preview = [](const ProjectScope& s, const QString& id, const QString& no, const QString& word) {
        return new WoPreviewHtml(s, id, no, word);
    };
    if (WoRequestedRules::offersFilter(statusWord))
        m_frame.bar()->addIconAction(QStringLiteral("filterButton"),
                                     QIcon(QStringLiteral(":/images/projectmanagement/filter-sort-icon-white.png")), 20,
                                     QStringLiteral("Filter"), [this] { selectFilterModal(); });

    m_frame.addAboveBody(m_dates);
    connect(m_dates, &DateRangeFilter::submitted, this, &WoRequestedView::fetchProjectWoRequested);
    connect(m_dates, &DateRangeFilter::resetRequested, this, &WoRequestedView::fetchProjectWoRequested);

    auto* searchField = new FloatTextInputField(QString(), kSearchHint, kSearchHint);
    searchField->setObjectName(QStringLiteral("searchField"));
    searchField->setContentsMargins(16, 0, 16, 4);
    m_searchEdit = searchField->lineEdit();
    m_searchEdit->setAccessibleName(kSearchHint);
    ChoiceList::addSearchMark(m_searchEdit);
    m_frame.addAboveBody(searchField);
    m_frame.addAboveBody(divider());
    auto* debounce = new ApprovalList::DebouncedSearch(m_searchEdit);
    connect(debounce, &ApprovalList::DebouncedSearch::searchRequested, this, &WoRequestedView::search);

    m_view->setObjectName(QStringLiteral("woList"));
    m_view->setAccessibleName(QStringLiteral("Work orders"));
    m_view->setSpacing(4);
    m_view->setFactory([this](int row, QWidget* parent) { return buildCard(row, parent); });
    m_frame.stack()->setContent(m_view);
    connect(m_frame.stack(), &StateStack::retryRequested, this, &WoRequestedView::fetchProjectWoRequested);

    m_list.setDelay(Timing::scaled(Timing::slabPagingDelayMs));
    m_list.setText([](const Order& o) { return o.wo_order_no; });
    m_list.setLoader(Api::pages<ResponseGetProjectWoRequest, Order>(
        this, QStringLiteral("get-wo-by-status"), [this](const QString& offset) { return requestFields(offset); },
        [this](ResponseGetProjectWoRequest&& r) {
            // Taken only if the list takes this page.
            m_pending = Extras{std::move(r.invoice_filter_list), r.wo_mask_flag};
            return Page<Order>{std::move(r.wo_order_list), r.offset};
        }));
    connect(&m_list, &PagedListBase::pageLoaded, this, &WoRequestedView::pageTaken);
    connect(&m_list, &PagedListBase::pageFailed, this, [this](const Api::Problem& problem, bool firstPage) {
        m_pending.reset();
        // A list that could not be had again would show rows of another search or filter.
        if (firstPage)
            m_frame.stack()->forgetLoaded();
        m_frame.stack()->loadFailed(problem);
    });
    new ApprovalList::LoadingFollower(&m_list, this);
    ApprovalList::bind(m_view, &m_list, true);
}

void WoRequestedView::setPreviewScreen(PreviewScreen screen) {
    m_preview = std::move(screen);
    m_view->rebuildAll();
}

void WoRequestedView::initState() {
    fetchProjectWoRequested();
}

Fields WoRequestedView::requestFields(const QString& offset) const {
    Fields fields = scopeFields(m_scope);
    fields << qMakePair(QStringLiteral("wo_status"), WoRequestedRules::woStatusFor(m_word))
           << qMakePair(QStringLiteral("limit"), QStringLiteral("20")) << qMakePair(QStringLiteral("offset"), offset)
           << qMakePair(QStringLiteral("search_data"), m_search)
           << qMakePair(QStringLiteral("login_type"), services().preferences.stringOr(PrefKey::loginType))
           << qMakePair(QStringLiteral("start_date"), DateFormat::requestDate(m_dates->from()))
           << qMakePair(QStringLiteral("end_date"), DateFormat::requestDate(m_dates->to()))
           << qMakePair(QStringLiteral("invoice_status"), m_invoiceStatus);
    return fields;
}

// Every load but the next page starts again from offset "0"; while a search is applied the list does not page.
void WoRequestedView::fetchProjectWoRequested() {
    const bool paging = m_search.isEmpty();
    if (paging != m_paging) {
        m_paging = paging;
        ApprovalList::bind(m_view, &m_list, paging);
    }
    m_list.refresh();
}

void WoRequestedView::pageTaken() {
    if (m_pending) {
        m_entries = std::move(m_pending->entries);
        const bool masked = WoRequestedRules::masked(m_pending->maskFlag);
        m_pending.reset();
        // The cards were built as the rows came in, before the flag was taken.
        if (masked != m_masked) {
            m_masked = masked;
            m_view->rebuildAll();
        }
    }
    if (m_list.rowCount() == 0)
        m_frame.stack()->showEmpty();
    else
        m_frame.stack()->showContent();
}

void WoRequestedView::search(const QString& text) {
    m_search = text;
    if (text.isEmpty())
        m_searchEdit->clearFocus();
    fetchProjectWoRequested();
}

void WoRequestedView::selectFilterModal() {
    QList<ChoiceDialog::Choice> choices;
    for (const InvoiceFilterList& e : m_entries)
        choices << ChoiceDialog::Choice{WoRequestedRules::invoiceEntryText(e.name, e.invoice_count),
                                        e.id.value_or(QString()) == m_invoiceStatus};
    const QList<InvoiceFilterList> entries = m_entries;
    auto dialog = std::make_shared<QPointer<ChoiceDialog>>();
    *dialog =
        new ChoiceDialog(QStringLiteral("FILTER"), QStringLiteral("OKAY"), choices, [this, entries, dialog](int row) {
            if (row < 0 || row >= entries.size())
                return;
            m_invoiceStatus = entries.at(row).id.value_or(QString());
            // The search field keeps its text; the next loads page again.
            m_search.clear();
            if (*dialog)
                (*dialog)->closeDialog();
            fetchProjectWoRequested();
        });
    (*dialog)->setObjectName(QStringLiteral("invoiceDialog"));
    navigator()->pushDialog(*dialog);
}

void WoRequestedView::open(const Order& order) {
    if (!m_preview)
        return;
    const ProjectScope scope{order.project_id, QString(), order.project_name, QString(), QString()};
    QWidget* page = m_preview(scope, order.wo_order_id, order.wo_order_no.toUpper(), m_word);
    if (!page)
        return;
    // The order may have changed its state: the list starts again from its first page, the typed text stays.
    navigator()->push(page, [self = QPointer<WoRequestedView>(this)](const QVariant&) {
        if (!self)
            return;
        self->m_search.clear();
        self->fetchProjectWoRequested();
    });
}

QWidget* WoRequestedView::buildCard(int row, QWidget* parent) {
    const Order* found = m_list.at(row);
    if (!found)
        return nullptr;
    const Order& o = *found;
    const bool opens = bool(m_preview);
    QWidget* card = listCard(parent, this,
                             opens ? std::function<void()>([this, row] {
                                 if (const Order* order = m_list.at(row))
                                     open(*order);
                             })
                                   : std::function<void()>());
    card->setObjectName(QStringLiteral("woCard"));
    card->setAccessibleName(TextFilter::shown(QStringLiteral("Work Order Number ") + o.wo_order_no, false));
    auto* outer = new QHBoxLayout(card);
    outer->setContentsMargins(16, 8, 12, 0);
    auto* column = new QVBoxLayout;
    column->setSpacing(0);

    column->addWidget(labelLine(QStringLiteral("Project Name"), o.project_name));
    column->addWidget(
        labelLine(QStringLiteral("W.O. Status"), {boxText(WoRequestedRules::statusBox(m_word, o.re_approved_reson))}));
    QList<QWidget*> number{valueText(o.wo_order_no, true)};
    if (o.is_star_marked == u"1")
        number << starMark();
    column->addWidget(labelLine(QStringLiteral("Work Order Number"), number));
    column->addWidget(labelLine(QStringLiteral("Company Name"), o.company_name));
    column->addWidget(labelLine(QStringLiteral("Grade Type"), o.contract_type));
    AppText* total = valueText(WoRequestedRules::totalAmountText(m_masked, o.value_total), true);
    total->setObjectName(QStringLiteral("totalAmount"));
    column->addWidget(labelLine(QStringLiteral("Total Amount"), {total}));
    if (!o.wo_checked_by.isEmpty())
        column->addWidget(labelLine(QStringLiteral("Checked By"),
                                    o.wo_checked_by + QStringLiteral(" (") + o.wo_checked_by_date + u')'));
    QWidget* dateLine = labelLine(QStringLiteral("Est. Completion Date"), o.est_date);
    if (!o.upload_note_image.isEmpty()) {
        QPushButton* boq = cardButton(QStringLiteral("VIEW BOQ"), QStringLiteral("viewBoqButton"));
        QList<QString> files;
        for (const auto& image : o.upload_note_image)
            files << image.image_name;
        connect(boq, &QPushButton::clicked, this, [this, files] {
            DocumentTiles::show(this, files,
                                {.title = QStringLiteral("VIEW BOQ"),
                                 .button = QStringLiteral("Close"),
                                 .folder = QStringLiteral("images/wo_before_image"),
                                 .capitalized = true,
                                 .closesOnOutsideTap = false});
        });
        static_cast<QHBoxLayout*>(dateLine->layout())->addWidget(boq);
    }
    column->addWidget(dateLine);
    const QString reason = WoRequestedRules::reasonLabel(m_word, o.re_approved_reson);
    if (!reason.isEmpty())
        column->addWidget(labelLine(reason, o.re_approved_reson));
    column->addSpacing(6);
    column->addWidget(divider());
    outer->addLayout(column, 1);
    if (opens)
        outer->addWidget(arrow(), 0, Qt::AlignVCenter);
    return card;
}

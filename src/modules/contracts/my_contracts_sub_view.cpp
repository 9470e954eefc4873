/*
 * Shows the work orders of one company, twenty to a request, with a search above and a totals
 * footer below. The constructor wires the loader, the row factory and the paging callbacks;
 * initState then asks for the first page. The loader turns a response into a page and leaves its
 * totals in m_pending, from where pageTaken moves them into m_totals before redraw fills the
 * footer. The search word is shared state: it goes into the request, ends paging after one page
 * and switches the refresh off.
 */
#include "modules/contracts/my_contracts_sub_view.h"

#include <QVBoxLayout>

#include "core/preferences.h"
#include "core/rules/my_contracts_rules.h"
#include "core/timing.h"
#include "modules/accounts/accounts_openers.h"
#include "modules/contracts/contracts_look.h"
#include "modules/contracts/my_contracts_detail_view.h"
#include "modules/contracts/wo_invoice_list.h"
#include "ui/frame/app_bar.h"
#include "ui/look/app_text.h"
#include "ui/look/float_text_input_field.h"
#include "ui/navigation/api.h"
#include "ui/navigation/card_list_view.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/record_parts.h"
#include "ui/widgets/search_field.h"
#include "ui/widgets/tap_card.h"

namespace {
const QString kSubViewOperation = QStringLiteral("get-company-contractor-list-new");
} // namespace

MyContractsSubView::MyContractsSubView(const ProjectScope& scope, const QString& companyId, const QString& gradeId,
                                       const QString& companyType, const QString& title, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_companyId(companyId)
    , m_gradeId(gradeId)
    , m_companyType(companyType)
    , m_frame(this, scope.projectName.toUpper() + QStringLiteral(" - ") + title)
    , m_list(this) {
    setObjectName(QStringLiteral("myContractsSubView"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(SearchField::band(RecordParts::searchField(this,
                                                                 [this](const QString& word) {
                                                                     // The word is stored first, because the loader reads
                                                                     // m_searchWord when it builds the request.
                                                                     m_searchWord = word;
                                                                     m_list.refresh();
                                                                 }),
                                        16, 8));
    column->addWidget(RecordParts::divider());
    m_view = new CardListView;
    m_view->setObjectName(QStringLiteral("workOrderList"));
    m_view->setAccessibleName(QStringLiteral("Work orders"));
    m_view->setFactory([this](int row, QWidget* parent) { return buildRow(row, parent); });
    column->addWidget(m_view, 1);
    m_footer = ContractsLook::addFooter(column);
    m_frame.stack()->setContent(content);
    connect(m_frame.stack(), &StateStack::retryRequested, this, [this] { fetchProjectMyContracts(); });

    m_list.setDelay(Timing::scaled(Timing::pagingDelayMs));
    m_list.setText([](const ContractList& c) { return c.wo_order_no.value_or(QString()); });
    m_list.setLoader(Api::pages<ResponseGetProjectMyContractsSubListing, ContractList>(
        this, kSubViewOperation,
        [this](const QString& offset) {
            // The fields are put together anew for each request, so the current search word and
            // login type go out. An empty offset means the first page and is sent as "0"; a later
            // page sends the offset it was given.
            const Preferences& prefs = services().preferences;
            return Fields{{QStringLiteral("user_id"), userId()},
                          {QStringLiteral("project_id"), m_scope.projectId},
                          {QStringLiteral("towar_id"), m_scope.towarId},
                          {QStringLiteral("grade_id"), m_gradeId},
                          {QStringLiteral("company_id"), m_companyId},
                          {QStringLiteral("limit"), QStringLiteral("20")},
                          {QStringLiteral("offset"), offset.isEmpty() ? QStringLiteral("0") : offset},
                          {QStringLiteral("search_data"), m_searchWord},
                          {QStringLiteral("login_type"), prefs.stringOr(PrefKey::loginType)}};
        },
        [this](ResponseGetProjectMyContractsSubListing&& r) {
            // Only kept aside here: pageTaken makes these totals current, while the callback after
            // it in followPages drops them.
            m_pending = r.total_bar;
            // A search has no next page: with the word "12" and a response offset of "20", next is
            // still empty. Without a word the offset of the response is passed on.
            const std::optional<QString> next = m_searchWord.isEmpty() ? r.offset : std::nullopt;
            return Page<ContractList>{std::move(r.contract_lists), next};
        }));
    ContractsLook::followPages(
        this, &m_list, m_frame.stack(), m_view, [this] { pageTaken(); }, [this] { m_pending.reset(); },
        [this] { _onRefresh(); });
}

void MyContractsSubView::initState() {
    fetchProjectMyContracts();
}

void MyContractsSubView::fetchProjectMyContracts(bool pulled) {
    ContractsLook::fetchFirstPage(this, &m_list, m_frame.stack(), m_loaded, pulled);
}

// Does nothing during a search. Otherwise it fetches with pulled set and leaves m_loaded as it is.
void MyContractsSubView::_onRefresh() {
    // The list stays in sight meanwhile.
    if (m_searchWord.isEmpty())
        fetchProjectMyContracts(true);
}

// With nothing pending, the earlier totals stay and the footer is drawn from them again.
void MyContractsSubView::pageTaken() {
    if (m_pending) {
        m_totals = *m_pending;
        m_pending.reset();
    }
    // The previous result is an input as well, so the figure does not follow from the totals
    // alone. It starts at 0.0 and has to be carried from one page to the next.
    m_costToComplete = ContractRules::subListCostToComplete(m_costToComplete, m_totals.total_amount,
                                                            m_totals.total_paid, m_totals.discount_amount);
    m_loaded = true;
    redraw();
}

// Called from pageTaken alone, after m_loaded is set, so the content can be shown without a check.
void MyContractsSubView::redraw() {
    ContractsLook::drawFooter(m_footer,
                              {m_totals.total_amount, m_totals.work_done, m_totals.total_paid, m_totals.payables, true},
                              m_costToComplete);
    m_frame.stack()->showContent();
}

// Builds the card of one work order together with its taps. A tap can come long after the row was
// built, so the lambdas hold copies of the ids and names and not the order pointer, which points
// into m_list.
QWidget* MyContractsSubView::buildRow(int row, QWidget* parent) {
    using namespace ContractRules;
    const ContractList* order = m_list.at(row);
    if (!order)
        return nullptr;
    // Over all projects the work order's own project stands in; the tower is never the work order's.
    ProjectScope scope = m_scope;
    // Example: on a screen without a project id, an order of project "7" opens its detail page for
    // "7" and under that project's name. The screen's tower id stays in scope and is emptied only
    // in noTower, which the preview and the invoices use.
    if (scope.projectId.isEmpty()) {
        scope.projectId = order->project_id.value_or(QString());
        scope.projectName = order->project_name.value_or(QString());
    }
    ProjectScope noTower = scope;
    noTower.towarId.clear();
    // Such a row gets neither the ring nor the work order button.
    const bool company = isCompanyRow(order->wo_order_no);
    const QString name = order->mst_company_name.value_or(QString());
    const QString woOrderId = order->wo_order_id.value_or(QString());
    // Stays optional for the detail page, so that a missing number can be told from an empty one;
    // the card shows both as empty text.
    const Text woOrderNo = order->wo_order_no;

    RecordParts::Entry e;
    e.consultant = isConsultant(m_companyType);
    e.companyName = name;
    e.numberLabel = QStringLiteral("Work Order Number");
    e.number = woOrderNo.value_or(QString());
    e.projectName = order->project_name.value_or(QString());
    e.contractType = order->contract_type.value_or(QString());
    e.due = moneyText(order->dueamount);
    e.dueColour = RecordParts::red;
    e.open = isOpen(order->wo_runing_status);
    if (!company)
        e.ring = subListRing(order->total_percentage);
    // The page already exists when the navigator is looked up. Without a navigator nobody would
    // take it over, so it is deleted here.
    auto push = [](QWidget* from, QWidget* page) {
        if (Navigator* navigator = Navigator::of(from))
            navigator->push(page);
        else
            delete page;
    };
    e.onTap = [push, scope, woOrderId, woOrderNo, name](QWidget* from) {
        push(from, new MyContractsDetailView(scope, woOrderId, woOrderNo, name.toUpper()));
    };
    const QList<QString> images = get_project_my_contracts::imageNames(order->upload_note_image);
    // Without images onBoq stays unset.
    if (!images.isEmpty())
        e.onBoq = [images](QWidget* from) {
            RecordParts::showDocuments(from, {QStringLiteral("VIEW BOQ"), false, QStringLiteral("Close"), {440, 490}},
                                       RecordParts::attachments(images));
        };
    e.showWo = !company;
    const QString woNumber = woOrderNo.value_or(QString()).toUpper();
    e.onWo = [push, noTower, woOrderId, woNumber](QWidget* from) {
        push(from, AccountsOpeners::woPreview(noTower, woOrderId, woNumber, QStringLiteral("project")));
    };
    e.onInvoice = [push, noTower, woOrderId](QWidget* from) { push(from, new WoInvoiceList(noTower, woOrderId)); };
    TapCard* card = RecordParts::entryCard(e);
    card->setParent(parent);
    return card;
}

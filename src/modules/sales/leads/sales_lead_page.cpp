/*
 * Runs the lead list: the constructor lays out the widgets, initState() ties them to list state
 * kept by the window, and the handlers then change that state and ask for leads again. Three
 * requests fill the screen: a page of leads, the entry options and the filter groups. Their
 * replies are stored and end in arrived(), which redraws and lets the frame show the content. Tab,
 * search and leads sit in the shared state, while the applied filters belong to the page. A lead
 * reply waits in m_pending until the list takes its page, so one that is not taken leaves the tab
 * counts alone.
 */
#include "modules/sales/leads/sales_lead_page.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/timing.h"
#include "core/url_launcher.h"
#include "modules/sales/leads/add_sales_lead_page.h"
#include "modules/sales/leads/lead_filter_dialog.h"
#include "modules/sales/leads/lead_look.h"
#include "modules/sales/leads/sales_lead_detail_page.h"
#include "modules/sales/leads/sales_lead_rules.h"
#include "modules/sales/leads/sales_lead_state.h"
#include "modules/sales/records/sales_lead_default_filter.h"
#include "ui/frame/app_bar.h"
#include "ui/look/app_text.h"
#include "ui/look/pictures.h"
#include "ui/look/text_filter.h"
#include "ui/look/theme.h"
#include "ui/navigation/card_list_view.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/paged_list.h"
#include "ui/parts/record_parts.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/icon_button.h"
#include "ui/widgets/search_field.h"
#include "ui/widgets/tap_card.h"

using namespace get_all_sales_lead;

namespace {
const QString kList = QStringLiteral("sales-lead-list");
const QString kDefaults = QStringLiteral("sales-lead-default");
const QString kFilters = QStringLiteral("lead-filter");

QIcon filterIcon(bool applied) {
    return QIcon(Pictures::asset(applied ? QStringLiteral(":/images/projectmanagement/filter_black.png")
                                         : QStringLiteral(":/images/projectmanagement/filter-sort-icon.png"),
                                 QSize(26, 26)));
}
} // namespace

// Only builds widgets and connects handlers. m_state is still null here, so the body must not call
// state(); the lambdas may, because they run after initState().
SalesLeadPage::SalesLeadPage(const ProjectScope& scope, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName)) {
    nameAfter(QStringLiteral("SALES LEAD"), NameFrom::Heading); // the heading it draws itself
    setObjectName(QStringLiteral("salesLeadPage"));

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* heading = new QHBoxLayout;
    heading->setContentsMargins(16, 8, 16, 8);
    m_filter = new IconButton(filterIcon(false), 26, QStringLiteral("Filter"));
    m_filter->setObjectName(QStringLiteral("filterButton"));
    connect(m_filter, &IconButton::clicked, this, &SalesLeadPage::openFilter);
    heading->addWidget(m_filter);
    heading->addStretch(1);
    AppText* title = LeadLook::text(QStringLiteral("SALES LEAD"), 18, Qt::black, QFont::Bold);
    title->setWordWrap(false);
    heading->addWidget(title);
    heading->addStretch(1);
    m_add = LeadLook::blackButton(QStringLiteral("ADD LEADS"), [this] { addLead(); });
    heading->addWidget(m_add);
    column->addLayout(heading);
    column->addWidget(LeadLook::divider(QColor(0xd0, 0xd0, 0xd0)));

    // The box starts empty and redraw() later fills in the stored search. Both callbacks store the
    // text before refreshing, because the loader reads the search from the state when it builds
    // the request.
    LeadLook::SearchRow search = LeadLook::searchRow(
        QStringLiteral("Search by Name"), QString(),
        [this](const QString& text) {
            state().list.search = text;
            getAllSalesLead();
        },
        [this] {
            state().list.search.clear();
            getAllSalesLead();
        });
    m_search = search.edit;
    column->addWidget(search.row);
    column->addWidget(LeadLook::divider());

    m_view = new CardListView;
    m_view->setObjectName(QStringLiteral("leadList"));
    m_view->setAccessibleName(QStringLiteral("Leads"));
    m_view->setFactory([this](int row, QWidget* parent) { return buildCard(row, parent); });
    m_listArea = RecordParts::listOrNone(m_view);
    column->addWidget(m_listArea, 1);

    auto* tabs = new QHBoxLayout;
    tabs->setContentsMargins(0, 0, 0, 0);
    tabs->setSpacing(0);
    // The index i is the tab's place, the lead_status sent with the request and the argument to
    // tabTitles() and tabCount(). The three lists grow in step, so redraw() reaches a tab, its
    // title and its count by one index.
    for (int i = 0; i < 3; ++i) {
        auto* tab = new TapCard;
        tab->setObjectName(QStringLiteral("statusTab"));
        tab->setChoice(QAccessible::PageTab);
        tab->setRadius(0);
        // A QWidget subclass does not paint a style sheet background by itself without this
        // attribute, and redraw() marks the chosen tab with just such a background.
        tab->setAttribute(Qt::WA_StyledBackground);
        tab->setMinimumHeight(58);
        auto* texts = new QVBoxLayout(tab);
        texts->setContentsMargins(6, 6, 6, 6);
        texts->setSpacing(2);
        auto* t = new AppText(LeadRules::tabTitles().at(i), 15, Qt::black, Qt::AlignCenter, QFont::DemiBold);
        auto* count = new AppText(QString(), 15, Qt::black, Qt::AlignCenter, QFont::Bold);
        count->setObjectName(QStringLiteral("tabCount"));
        texts->addWidget(t);
        texts->addWidget(count);
        connect(tab, &TapCard::tapped, this, [this, i] { chooseTab(i); });
        tabs->addWidget(tab, 1);
        m_tabs << tab;
        m_tabTitles << t;
        m_tabCounts << count;
    }
    column->addWidget(LeadLook::divider());
    column->addLayout(tabs);
    m_frame.stack()->setContent(content);
    connect(m_frame.stack(), &StateStack::retryRequested, this, &SalesLeadPage::loadAll);
}

SalesLeadState& SalesLeadPage::state() const {
    Q_ASSERT(m_state);
    return *m_state;
}

// Ties the page to a list that outlives it. The loader has to be set before loadAll(), whose
// refresh of the leads goes through it.
void SalesLeadPage::initState() {
    // What the list keeps lives with the window; the page reaches it once it is on one.
    m_state = &services().holders.get<SalesLeadState>();
    m_state->openList(m_scope);
    PagedList<SalesLead>& leads = state().leads();
    leads.setDelay(Timing::scaled(Timing::slabPagingDelayMs));
    leads.setText([](const SalesLead& lead) { return textOf(lead.lead_buyer_name); });
    leads.setKey([](const SalesLead& lead) { return textOf(lead.mst_sales_lead_id); });
    // The loader is stored in the list, which stays with the window after the page is gone, so it
    // holds a guarded pointer instead of this. Called without a page it answers neither ok nor
    // fail.
    QPointer<SalesLeadPage> self(this);
    leads.setLoader([self](const QString& offset, PagedList<SalesLead>::Deliver ok, PagedList<SalesLead>::Fail fail) {
        if (!self)
            return;
        const SalesLeadState::List& list = self->state().list;
        const Fields fields = LeadRules::leadListFields(self->userId(), self->m_scope, offset, list.leadStatus,
                                                        list.search, list.filterDate, self->m_appliedFilters);
        Api::fetch<ResponseGetAllSalesLead>(
            kList, fields, self,
            [self, ok](ResponseGetAllSalesLead&& r) {
                // The leads are moved out and the offset is copied before the reply itself moves
                // to m_pending. The kept reply therefore serves for its counts, mask flag and
                // client link, not for its leads.
                Page<SalesLead> page{std::move(r.sales_lead), r.offset};
                // The cards the list builds as it takes the page are masked by this reply.
                self->m_pending = std::move(r);
                // When the list takes the page, pageTaken() empties m_pending. The page may be
                // gone once ok returns, hence the second check of self; the reset then discards a
                // reply whose page was not taken.
                ok(std::move(page));
                if (self)
                    self->m_pending.reset();
            },
            std::move(fail));
    });
    // With this as the receiver Qt drops the connection when the page is destroyed, which matters
    // because the list lives on.
    connect(&leads, &PagedListBase::pageLoaded, this, &SalesLeadPage::pageTaken);
    m_frame.stack()->follow(&leads);
    m_view->setPagedList(&leads);
    redraw();
    const SalesLeadState::List& list = state().list;
    // Opened again: what the last opening showed stands until the new replies come.
    if (list.lastLeadReply && list.optionsLoaded && list.filtersLoaded)
        m_frame.stack()->showContent();
    loadAll();
}

// Serves the first load and the frame's retry. Without loaded content the frame shows loading and
// expects three arrivals, one for each request below, so adding or removing a request means
// changing that number. Otherwise the same requests run without the loading view.
void SalesLeadPage::loadAll() {
    if (!m_frame.stack()->hasLoaded()) {
        m_frame.stack()->showLoading();
        m_frame.stack()->expect(3);
    }
    getAllSalesLead();
    getAllSalesLeadFilter();
    getLeadFilter();
}

void SalesLeadPage::getAllSalesLead() {
    state().leads().refresh();
}

// Brings the options for interest and requirement, not the filter groups, which getLeadFilter()
// fetches. ADD LEADS stays disabled as long as either of those two lists is empty.
void SalesLeadPage::getAllSalesLeadFilter() {
    Api::fetch<sales_lead_default_filter::ResponseSalesLeadDefaultFilter>(
        kDefaults, scopeFields(m_scope), this,
        [this](sales_lead_default_filter::ResponseSalesLeadDefaultFilter&& r) {
            state().list.options.take(std::move(r));
            state().list.optionsLoaded = true;
            arrived();
        },
        m_frame.stack()->failure());
}

void SalesLeadPage::getLeadFilter() {
    Api::fetch<sales_lead_filter::SalesLeadFilterResponse>(
        kFilters, scopeFields(m_scope), this,
        [this](sales_lead_filter::SalesLeadFilterResponse&& r) {
            state().list.filterListData = std::move(r.filter_list);
            state().list.filtersLoaded = true;
            arrived();
        },
        m_frame.stack()->failure());
}

// Runs once the list has taken a page. client_access is copied before the whole reply is moved
// away, and m_pending is then emptied so that buildCard() goes back to the stored reply for
// masking.
void SalesLeadPage::pageTaken() {
    if (m_pending) {
        SalesLeadState::List& list = state().list;
        list.clientFormLink = m_pending->client_access;
        list.lastLeadReply = std::move(*m_pending);
        m_pending.reset();
    }
    arrived();
}

// Common end of the three replies, in whatever order they come. The redraw goes first so that the
// controls are up to date when the content is shown.
void SalesLeadPage::arrived() {
    redraw();
    if (m_frame.stack()->arrived())
        m_frame.stack()->showContent();
}

void SalesLeadPage::redraw() {
    const SalesLeadState::List& list = state().list;
    for (int i = 0; i < m_tabs.size(); ++i) {
        const bool chosen = i == list.leadStatus;
        const QString count = LeadRules::tabCount(list.lastLeadReply, i);
        m_tabCounts.at(i)->setFullText(count);
        m_tabCounts.at(i)->setVisible(!count.isEmpty());
        // The sheet first: setting it polishes the children again, which would undo their colours.
        m_tabs.at(i)->setStyleSheet(chosen ? QStringLiteral("TapCard { background: black; }")
                                           : QStringLiteral("TapCard { background: white; }"));
        m_tabs.at(i)->setRingColor(chosen ? Qt::white : Qt::black);
        m_tabTitles.at(i)->setColor(chosen ? Qt::white : Qt::black);
        m_tabCounts.at(i)->setColor(chosen ? Qt::white : Qt::black);
        m_tabs.at(i)->setAccessibleName(QString(LeadRules::tabTitles().at(i) + u' ' + count).trimmed());
        m_tabs.at(i)->setChosen(chosen);
    }
    const bool applied = !m_appliedFilters.isEmpty();
    m_filter->setIcon(filterIcon(applied));
    m_filter->setFill(applied ? QColor(Qt::black) : QColor(Qt::transparent));
    m_filter->setAccessibleDescription(applied ? QStringLiteral("applied") : QString());
    m_add->setEnabled(!list.options.requirementFilter.isEmpty() && !list.options.intrestFilters.isEmpty());
    // QLineEdit::setText moves the cursor to the end and clears the undo history even for equal
    // text, which would disturb typing. So the box is written only when the state differs from it,
    // as after addLead().
    if (m_search->text() != list.search)
        m_search->setText(list.search);
    m_listArea->setCurrentIndex(state().leads().rowCount() == 0 ? 1 : 0);
}

void SalesLeadPage::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Refresh)) {
        m_view->refresh();
        return;
    }
    Screen::keyPressEvent(event);
}

// Drops the date filter but keeps the search and the applied filters. The redraw marks the new tab
// at once, without waiting for the reply.
void SalesLeadPage::chooseTab(int tab) {
    SalesLeadState::List& list = state().list;
    list.leadStatus = tab;
    list.filterDate.clear();
    redraw();
    m_frame.stack()->forgetLoaded();
    getAllSalesLead();
}

// The first callback clears the choices, the second takes them over. Both bring m_appliedFilters
// up to date before refreshing, since the loader sends that list; ticks that were not applied do
// not reach a request.
void SalesLeadPage::openFilter() {
    auto* dialog = new LeadFilterDialog(
        state().list.filterListData, m_filterGroupIndex, m_filterSearch,
        [this] {
            LeadRules::resetFilters(state().list.filterListData);
            m_appliedFilters.clear();
            redraw();
            getAllSalesLead();
        },
        [this] {
            m_appliedFilters = LeadRules::appliedFilters(state().list.filterListData);
            redraw();
            getAllSalesLead();
        });
    navigator()->pushDialog(dialog);
}

// The row was fixed when the card was built, so it is looked up again and ignored if it holds no
// lead now. On return the leads are refreshed, because the detail page can record follow-ups and
// open the edit form.
void SalesLeadPage::openLead(int row) {
    const SalesLead* lead = state().leads().at(row);
    if (!lead)
        return;
    const SalesLeadState::List& list = state().list;
    navigator()->push(new SalesLeadDeatilsPage(m_scope, *lead, list.options.intrestFilters, list.lastLeadReply),
                      [self = QPointer(this)](const QVariant&) {
                          if (self)
                              self->getAllSalesLead();
                      });
}

// Once the form closes, whatever its result, the list goes back to the first tab without search or
// date, so these cannot hide a new lead. The applied filters stay.
void SalesLeadPage::addLead() {
    SalesLeadState::List& list = state().list;
    if (list.options.requirementFilter.isEmpty() || list.options.intrestFilters.isEmpty())
        return;
    navigator()->push(new AddSalesLeadPage(m_scope, list.options, list.clientFormLink.value_or(QString())),
                      [self = QPointer(this)](const QVariant&) {
                          if (!self)
                              return;
                          SalesLeadState::List& l = self->state().list;
                          l.search.clear();
                          l.filterDate.clear();
                          l.leadStatus = 0;
                          self->redraw();
                          self->getAllSalesLead();
                          self->getAllSalesLeadFilter();
                      });
}

QWidget* SalesLeadPage::buildCard(int row, QWidget* parent) {
    const SalesLead* lead = state().leads().at(row);
    if (!lead)
        return nullptr;
    // While a page is being taken, its own reply is still in m_pending and decides the masking; at
    // other times the last stored reply does.
    const bool masked = LeadRules::masksContacts(m_pending ? m_pending : state().list.lastLeadReply);
    auto* card = new TapCard;
    card->setObjectName(QStringLiteral("leadCard"));
    card->setAccessibleName(TextFilter::named(textOf(lead->lead_buyer_name), QStringLiteral("Lead")));
    connect(card, &TapCard::tapped, this, [this, row] { openLead(row); });
    auto* line = new QHBoxLayout(card);
    line->setContentsMargins(16, 10, 12, 10);
    auto* rows = new QVBoxLayout;
    rows->setSpacing(4);

    auto* head = new QHBoxLayout;
    AppText* name = LeadLook::text(textOf(lead->lead_buyer_name), 18, Qt::black, QFont::Bold);
    name->setObjectName(QStringLiteral("leadName"));
    head->addWidget(name, 1);
    if (lead->lead_intrested)
        head->addWidget(LeadLook::capsule(*lead->lead_intrested, LeadLook::interestGreen));
    rows->addLayout(head);

    auto* followed = new QWidget;
    auto* followedLine = new QHBoxLayout(followed);
    followedLine->setContentsMargins(0, 0, 0, 0);
    followedLine->addWidget(LeadLook::timerMark());
    followedLine->addWidget(LeadLook::text(textOf(lead->lead_buyer_updated_at), 15), 1);
    // Text that is not empty means the optional holds a value, so the dereference below is valid.
    if (!textOf(lead->lead_source).isEmpty())
        followedLine->addWidget(LeadLook::capsule(*lead->lead_source, LeadLook::sourceYellow));
    rows->addWidget(LeadLook::labelRow(QStringLiteral("Last Followed"), followed));

    const QString phone = LeadRules::shownContact(lead->lead_buyer_phone, masked);
    rows->addWidget(LeadLook::labelRow(
        QStringLiteral("Contact No"),
        LeadLook::contactPill(QStringLiteral(":/images/projectmanagement/whatsappIcon.svg"), phone, {}, {})));
    const QString email = LeadRules::shownContact(lead->lead_buyer_email, masked);
    // Stays empty, meaning no action, when the address is missing or masked, since stars plus four
    // characters cannot be mailed to. The address is captured by value because the local ends with
    // this call.
    std::function<void()> mail;
    if (!masked && !email.isEmpty())
        mail = [this, address = email] {
            openServiceLink(services().urlLauncher, LeadRules::mailtoUrl(address), true);
        };
    rows->addWidget(LeadLook::labelRow(QStringLiteral("Email"),
                                       LeadLook::contactPill(QStringLiteral(":/images/projectmanagement/emailIcon.svg"),
                                                             email, QStringLiteral("Email ") + email, mail)));
    rows->addWidget(LeadLook::labelRow(QStringLiteral("Requirement"), textOf(lead->lead_requirement)));
    rows->addWidget(LeadLook::labelRow(QStringLiteral("Location"), textOf(lead->lead_location)));
    rows->addWidget(LeadLook::labelRow(QStringLiteral("Budget"), textOf(lead->lead_budget_value)));
    // A total of "3" reads "3 times"; without a total the row stays blank rather than showing a
    // bare "times".
    rows->addWidget(LeadLook::labelRow(QStringLiteral("Follow Up"),
                                       lead->total_lead ? *lead->total_lead + QStringLiteral(" times") : QString()));
    rows->addWidget(LeadLook::labelRow(QStringLiteral("Lead Owner"), textOf(lead->lead_owner)));
    // The assignee comes from the last history entry, so a lead without history shows none.
    rows->addWidget(LeadLook::labelRow(QStringLiteral("Assign To"),
                                       LeadRules::lastHistory(*lead, QStringLiteral("assignto_name"))));
    rows->addWidget(LeadLook::labelRow(QStringLiteral("Broker"), lead->broker_name.value_or(QStringLiteral("--"))));
    line->addLayout(rows, 1);
    auto* arrow = new QLabel;
    arrow->setPixmap(Glyph::pixmap(Glyph::Kind::ChevronRight, Qt::black, 22));
    line->addWidget(arrow);
    auto* wrap = new QWidget(parent);
    auto* wrapColumn = new QVBoxLayout(wrap);
    wrapColumn->setContentsMargins(0, 0, 0, 0);
    wrapColumn->setSpacing(0);
    wrapColumn->addWidget(card);
    wrapColumn->addWidget(LeadLook::divider());
    return wrap;
}

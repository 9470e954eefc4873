/*
 * Builds a paged tenant list with a kind switch, a remembered search text, a sort dialog and three
 * totals. A change of kind, text or sort option ends in getAllTenants, and pageFields then reads
 * the current values for the request. The loader parks an answer's sort options and totals in
 * m_pending, and pageTaken puts them to use once the pager reports the page. Requests read
 * m_search and pageTaken fills m_totals, so the constructor creates both before initState starts
 * the first load. Card actions work on their own copy of the tenant.
 */
#include "modules/bookings/tenant_management_list.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/screen_memory.h"
#include "core/url_launcher.h"
#include "modules/bookings/booking_list_look.h"
#include "modules/bookings/booking_list_rules.h"
#include "modules/bookings/tenant_rules.h"
#include "modules/bookings/view_documents_view.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/pictures.h"
#include "ui/look/rows.h"
#include "ui/look/text_filter.h"
#include "ui/look/theme.h"
#include "ui/navigation/card_list_view.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/chips.h"
#include "ui/parts/record_parts.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/icon_button.h"
#include "ui/widgets/radio_line.h"
#include "ui/widgets/row_controls.h"
#include "ui/widgets/segmented_control.h"
#include "ui/widgets/tap_card.h"

using tenant_list::ResponseTenantList;

namespace {

// The fixed square gives the tick and the circle the same room, so the marks line up below each
// other.
QLabel* mark(const QPixmap& pixmap, int size) {
    auto* label = new QLabel;
    label->setFixedSize(size, size);
    label->setPixmap(pixmap);
    return label;
}
} // namespace

TenantManagementList::TenantManagementList(const ProjectScope& scope, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName))
    , m_list(this) {
    nameAfter(QStringLiteral("TENANT MANAGEMENT"), NameFrom::Heading); // the heading it draws itself
    setObjectName(QStringLiteral("tenantManagementList"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    column->addWidget(BookingListLook::titleRow(QStringLiteral("sortButton"), QStringLiteral("Sort by"), 20,
                                                QStringLiteral("TENANT MANAGEMENT"), [this] { sortBy(); }));

    m_kinds = new SegmentedControl;
    m_kinds->setObjectName(QStringLiteral("kindSwitch"));
    m_kinds->setAccessibleName(QStringLiteral("Tenant kind"));
    // chooseKind takes index 0 as Transit, so the two labels must stay in this order.
    m_kinds->setSegments({QStringLiteral("Transit"), QStringLiteral("Rental")});
    m_kinds->setLook(SegmentedControl::Look::Halves);
    m_kinds->setFrame(SegmentedControl::Frame::Border, 25);
    m_kinds->setFont(Theme::font(16, QFont::DemiBold));
    connect(m_kinds, &SegmentedControl::segmentTapped, this, &TenantManagementList::chooseKind);
    auto* kinds = new QHBoxLayout;
    kinds->setContentsMargins(16, 4, 16, 4);
    kinds->addWidget(m_kinds, 1);
    column->addLayout(kinds);

    // A black pill with the glass inside; every change asks at once, only the newest answer is shown. The text
    // outlives the screen: a reopened list shows it and asks with it.
    column->addWidget(Chips::searchBar(
        this,
        [this](const QString& text) {
            // The text is remembered in full, even when it is too short to be sent. The request
            // does not use this copy; pageFields reads the field itself.
            services().screenMemory.tenantSearch = text;
            getAllTenants();
        },
        &m_search));
    column->addWidget(RecordParts::divider());

    m_view = new CardListView;
    m_view->setObjectName(QStringLiteral("tenantList"));
    m_view->setAccessibleName(QStringLiteral("Tenants"));
    m_view->setFactory([this](int row, QWidget* parent) { return tenantCard(row, parent); });
    m_listArea = RecordParts::listOrNone(m_view);
    column->addWidget(m_listArea, 1);
    column->addWidget(buildTotals());
    m_frame.stack()->setContent(content);
    connect(m_frame.stack(), &StateStack::retryRequested, this, &TenantManagementList::getAllTenants);

    m_list.setText([](const Tenant& t) { return textOf(t.tenant_name); });
    m_list.setLoader(Api::pages<ResponseTenantList, Tenant>(
        this, QStringLiteral("project-tenant-list"), [this](const QString& offset) { return pageFields(offset); },
        [this](ResponseTenantList&& r) {
            QList<tenant_list::FilterArr> filters = std::move(r.filter_arr);
            // The pager keeps only the rows and the next offset, so the rest of the answer waits
            // here until pageTaken shows it together with its page. A newer answer replaces what
            // was waiting.
            m_pending = Extras{std::move(filters), textOf(r.total_tenants), textOf(r.signed_consents),
                               textOf(r.registered_paa)};
            // Only filter_arr and the totals were taken above; tenant_list is a separate member
            // and is still whole here.
            return Page<Tenant>{std::move(r.tenant_list), r.offset};
        }));
    connect(&m_list, &PagedListBase::pageLoaded, this, &TenantManagementList::pageTaken);
    // Drops what a failed page may have left waiting, so it cannot be shown with a later page.
    connect(&m_list, &PagedListBase::pageFailed, this, [this] { m_pending.reset(); });
    m_frame.stack()->follow(&m_list);
    m_view->setPagedList(&m_list);
}

// Adds the value labels to m_totals in the order of the captions. pageTaken fills them by
// position, so a change of order here needs the same change there.
QWidget* TenantManagementList::buildTotals() {
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("tenantTotals"));
    bar->setAttribute(Qt::WA_StyledBackground);
    // The id selector keeps the black on the bar itself; a rule without a selector would reach its
    // child widgets too.
    bar->setStyleSheet(QStringLiteral("#tenantTotals { background: black; }"));
    bar->setMinimumHeight(50);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(0);
    const QStringList labels{QStringLiteral("Total Tenants"), QStringLiteral("Signed Consents"),
                             QStringLiteral("Registered PAAA")};
    for (qsizetype i = 0; i < labels.size(); ++i) {
        auto* cell = new QVBoxLayout;
        cell->setSpacing(0);
        cell->addWidget(new AppText(labels.at(i), 16, Qt::white, Qt::AlignCenter));
        auto* value = new AppText(QString(), 16, Qt::white, Qt::AlignCenter);
        value->setObjectName(QStringLiteral("tenantTotal"));
        // The value is empty until the first page arrives; one line of font height holds its
        // place, so the caption does not shift.
        value->setMinimumHeight(value->fontMetrics().height());
        cell->addWidget(value);
        m_totals << value;
        row->addLayout(cell, 1);
        // Three cells need two lines, after index 0 and index 1. The 2 depends on the number of
        // captions.
        if (i < 2) {
            auto* line = new QWidget;
            line->setFixedWidth(2);
            line->setAttribute(Qt::WA_StyledBackground);
            line->setStyleSheet(QStringLiteral("background: white;"));
            row->addWidget(line);
        }
    }
    return bar;
}

void TenantManagementList::initState() {
    // Each branch leads to one request. Setting a remembered text runs the search callback, so
    // calling getAllTenants as well would ask twice; an empty text would not change the empty
    // field, so that case has to ask by itself.
    const QString kept = services().screenMemory.tenantSearch;
    if (kept.isEmpty())
        getAllTenants();
    else
        m_search->setText(kept); // which asks
}

Fields TenantManagementList::pageFields(const QString& offset) const {
    // With Transit chosen, "abc" in the search field and no sort option, the first page asks with
    // offset "0", type "2", search_data "abc" and an empty filter. With only "ab" in the field,
    // search_data is empty and the request is the same as without a search.
    return {{QStringLiteral("user_id"), userId()},
            {QStringLiteral("project_id"), m_scope.projectId},
            {QStringLiteral("towar_id"), m_scope.towarId},
            {QStringLiteral("offset"), offset.isEmpty() ? QStringLiteral("0") : offset},
            {QStringLiteral("type"), TenantRules::typeFor(m_transit)},
            {QStringLiteral("limit"), QStringLiteral("20")},
            {QStringLiteral("search_data"), TenantRules::searchData(m_search->text())},
            {QStringLiteral("filter"), m_filter}};
}

void TenantManagementList::getAllTenants() {
    // Callers set the kind, the sort option or the text first, because the request fields are read
    // from them and not passed in.
    m_list.refresh();
}

void TenantManagementList::pageTaken() {
    // Without waiting extras, the sort options and totals already shown stay as they are.
    if (m_pending) {
        m_filters = std::move(m_pending->filters);
        // The order matches the captions in buildTotals. The loop counts over m_totals, so this
        // list needs at least as many entries, or at() would run past its end.
        const QStringList totals{m_pending->totalTenants, m_pending->signedConsents, m_pending->registeredPaa};
        for (qsizetype i = 0; i < m_totals.size(); ++i)
            m_totals.at(i)->setFullText(totals.at(i));
        // The sort options were moved out, so the rest is dropped and cannot be taken a second
        // time.
        m_pending.reset();
    }
    m_listArea->setCurrentIndex(m_list.rowCount() == 0 ? 1 : 0);
    m_frame.stack()->showContent();
}

void TenantManagementList::chooseKind(int index) {
    // An index other than 0 means Rental. The kind and the sort option both change before the
    // request, which reads them.
    m_transit = index == 0;
    // The search stays; the sort option belongs to the kind it was chosen for.
    m_filter.clear();
    getAllTenants();
}

void TenantManagementList::sortBy() {
    auto* dialog = new PlainDialog(QStringLiteral("SORT BY"), {.closesOnOutsideTap = true, .titleBar = true});
    dialog->setObjectName(QStringLiteral("sortDialog"));
    auto* options = new QWidget;
    auto* column = new QVBoxLayout(options);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The dialog can close in several ways, while the option handlers are tied to this screen. The
    // QPointer turns null when the dialog is destroyed, and the handlers check it before closing.
    QPointer<PlainDialog> guard(dialog);
    // The options are those of the last page taken, so before the first page the dialog offers
    // only its OK button. as_const keeps the loop from detaching the shared list.
    for (const tenant_list::FilterArr& option : std::as_const(m_filters)) {
        const QString id = textOf(option.id);
        const QString title = TextFilter::shown(textOf(option.title), false);
        auto* line = new RadioLine(title);
        line->setObjectName(QStringLiteral("sortOption"));
        line->setAccessibleName(title);
        line->setFont(Theme::font(16));
        line->setContentsMargins(16, 0, 16, 0);
        line->setFixedHeight(48);
        // An empty m_filter means that no option was chosen; without the first test, an option
        // with an empty id would then appear as chosen.
        line->setChecked(!id.isEmpty() && id == m_filter);
        // A choice takes effect at once, and the OK button merely closes the dialog. The id is
        // captured by value because m_filters is replaced when the next page is taken.
        connect(line, &RadioLine::taken, this, [this, guard, id] {
            m_filter = id;
            getAllTenants();
            if (guard)
                guard->closeDialog();
        });
        column->addWidget(line);
        column->addWidget(RecordParts::divider());
    }
    column->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(options);
    // The size is fixed however many options there are: seven lines of 48 pixels need 336, more
    // than the 300 available, so they scroll. With fewer, the stretch above keeps them at the top.
    scroll->setFixedSize(400, 300);
    dialog->setContent(scroll);
    dialog->addButton(QStringLiteral("OK"), [guard] {
        if (guard)
            guard->closeDialog();
    });
    navigator()->pushDialog(dialog);
}

QWidget* TenantManagementList::tenantCard(int row, QWidget* parent) {
    const Tenant* found = m_list.at(row);
    // With no tenant at this row there is nothing to draw, and the factory returns null.
    if (!found)
        return nullptr;
    // Each action keeps its own copy: the row's tenant, whichever page it came with.
    const Tenant tenant = *found;
    auto* card = new QWidget(parent);
    card->setObjectName(QStringLiteral("tenantCard"));
    card->setAccessibleName(TextFilter::named(textOf(tenant.tenant_name), QStringLiteral("Tenant")));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 12, 16, 0);
    column->setSpacing(4);

    auto* phone = new IconButton(QIcon(QStringLiteral(":/images/projectmanagement/whatsappIcon.svg")), 24,
                                 QStringLiteral("Mobile number"));
    phone->setObjectName(QStringLiteral("mobileButton"));
    connect(phone, &IconButton::clicked, this, [this, tenant] { showMobile(tenant); });
    auto* mail =
        new IconButton(QIcon(QStringLiteral(":/images/projectmanagement/emailIcon.svg")), 24, QStringLiteral("E-mail"));
    mail->setObjectName(QStringLiteral("mailButton"));
    connect(mail, &IconButton::clicked, this, [this, tenant] { sendMail(tenant); });
    // Only the colours depend on this. The badge text is the service's own, so a value other than
    // "Resident" is still shown, in black on the second colour.
    const bool resident = TenantRules::isResident(tenant);
    auto* badge = new AppText(textOf(tenant.user_residnt_name), 14, resident ? QColor(Qt::white) : QColor(Qt::black),
                              Qt::AlignCenter);
    badge->setObjectName(QStringLiteral("residentBadge"));
    badge->setAttribute(Qt::WA_StyledBackground);
    badge->setStyleSheet(QStringLiteral("background: %1; border-radius: 6px; padding: 2px 8px;")
                             .arg(resident ? QStringLiteral("#3678E9") : QStringLiteral("#D7AA42")));
    // Placed first among the title's widgets, it takes the free width and pushes the buttons and
    // the badge to the end of the row.
    auto* spacer = new QWidget;
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    column->addWidget(cardTitleIcon({spacer, phone, mail, badge}, textOf(tenant.tenant_name)));

    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    auto* left = new QVBoxLayout;
    left->setSpacing(0);
    for (const TenantRules::InfoLine& line : TenantRules::infoLines(tenant))
        left->addWidget(rowThreeText(line.title, line.value, {}, false, {}, line.subValue, BookingListLook::green));
    left->addStretch(1);
    // The factors 7 here and 3 for the right column share the card's width between the text lines
    // and the document marks.
    body->addLayout(left, 7);
    auto* right = new QVBoxLayout;
    right->setSpacing(6);
    for (const auto& [label, present] : TenantRules::documentMarks(tenant)) {
        auto* line = new QHBoxLayout;
        line->addStretch(1);
        line->addWidget(new AppText(label, 14, Qt::black, Qt::AlignRight | Qt::AlignVCenter));
        line->addWidget(mark(present ? QIcon(QStringLiteral(":/images/projectmanagement/check_icon.svg")).pixmap(20, 20)
                                     : Glyph::pixmap(Glyph::Kind::Circle, Theme::grey, 20),
                             20));
        right->addLayout(line);
    }
    auto* docs = new QPushButton(QStringLiteral("View Docs"));
    docs->setObjectName(QStringLiteral("viewDocsButton"));
    docs->setCursor(Qt::PointingHandCursor);
    // With this set, Enter presses the button while it has the focus, as Space does. The focus
    // rule in the style below shows the keyboard user where they are.
    docs->setAutoDefault(true);
    docs->setStyleSheet(QStringLiteral("QPushButton { background: white; color: black; border: 1px solid #9e9e9e;"
                                       " border-radius: 6px; font-size: 16pt; padding: 4px 12px; }"
                                       " QPushButton:focus { border: 2px solid black; }"));
    connect(docs, &QPushButton::clicked, this, [this, tenant] { openDocuments(tenant); });
    right->addWidget(docs, 0, Qt::AlignRight);
    right->addStretch(1);
    body->addLayout(right, 3);
    column->addLayout(body);
    column->addSpacing(10);
    column->addWidget(BookingListLook::blackLine());
    // Runs last, when the buttons already exist in the card and the card has its accessible name.
    nameControlsAfterRow(card, card->accessibleName());
    return card;
}

void TenantManagementList::showMobile(const Tenant& tenant) {
    auto* dialog =
        new PlainDialog(textOf(tenant.tenant_name),
                        {.closesOnOutsideTap = true, .titleBar = true, .buttonWidth = PlainDialog::fullWidth});
    dialog->setObjectName(QStringLiteral("mobileDialog"));
    // An absent number leaves the dialog with only its title and the CLOSE button; an empty one
    // still gets a text, as mobileText returns a message for it.
    if (const std::optional<QString> mobile = TenantRules::mobileText(tenant)) {
        auto* number = new AppText(*mobile, 16, Qt::black, Qt::AlignCenter);
        number->setObjectName(QStringLiteral("mobileText"));
        number->setMinimumWidth(320);
        dialog->setContent(number);
    }
    QPointer<PlainDialog> guard(dialog);
    dialog->addButton(QStringLiteral("CLOSE"), [guard] {
        if (guard)
            guard->closeDialog();
    });
    navigator()->pushDialog(dialog);
}

void TenantManagementList::sendMail(const Tenant& tenant) {
    // Without a usable address the tap does nothing and no message appears.
    if (const std::optional<QUrl> address = TenantRules::mailAddress(tenant))
        openServiceLink(services().urlLauncher, *address, true);
}

void TenantManagementList::openDocuments(const Tenant& tenant) {
    // The tenant's id goes where the buyers list passes the buyer's id, and the funding type stays
    // empty. kTenantMode and the tenant's name fill the two arguments that the buyers list leaves
    // empty.
    navigator()->push(new ViewDocumentsView(m_scope, textOf(tenant.tenant_id), QString(), BookingListRules::kTenantMode,
                                            textOf(tenant.tenant_name), QStringLiteral("0")));
}

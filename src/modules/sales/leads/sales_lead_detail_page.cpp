/*
 * Shows one lead with its history and, when the lead is editable, sends a follow-up for it. The
 * constructor builds the widgets from the lead and the list's reply; initState then fetches the
 * shared SalesLeadState, fills it from the lead and connects the typed fields to it. Each chooser
 * writes its answer to that state first and to its own text after. UPDATE collects the entry,
 * checks it, and either marks the failing rows or sends it. The destructor tells the state that
 * the detail is closed, so whatever must outlive the page has to be copied out before.
 */
#include "modules/sales/leads/sales_lead_detail_page.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/url_launcher.h"
#include "modules/bookingforms/bookingforms_openers.h"
#include "modules/sales/leads/add_sales_lead_page.h"
#include "modules/sales/leads/lead_look.h"
#include "modules/sales/leads/sales_lead_rules.h"
#include "modules/sales/leads/sales_lead_state.h"
#include "ui/frame/app_bar.h"
#include "ui/look/app_text.h"
#include "ui/look/buttons.h"
#include "ui/look/theme.h"
#include "ui/navigation/api.h"
#include "ui/navigation/message_alert.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/bottom_buttons.h"
#include "ui/widgets/chooser_field.h"
#include "ui/widgets/glyph.h"

using namespace get_all_sales_lead;
using sales_lead_default_filter::AreaRangeList;

namespace {
// The first request brings the option lists, the second sends the follow-up.
const QString kDetailDefaults = QStringLiteral("sales-lead-default");
const QString kUpdate = QStringLiteral("sales-lead-update");
constexpr int kChooserInset = 10;

// `name` is the object name, `hint` the text of an empty field, and `label` what assistive tools
// read out.
ChooserField* chooser(const QString& name, const QString& hint, const QString& label) {
    auto* field = new ChooserField(hint);
    field->setObjectName(name);
    field->setAccessibleName(label);
    field->setMinimumHeight(38);
    // The mark is set before the margins, because the call below takes over the right margin as it
    // finds it.
    field->setMark(Glyph::icon(Glyph::Kind::DropDown, Qt::black, 20));
    // The text stands clear of the frame, as a typed field's does.
    field->setTextMargins(kChooserInset, 0, field->textMargins().right(), 0);
    return field;
}

// A history row: label, dash, the value in its colour and a grey text at the right end.
QWidget* historyRow(const QString& label, const QString& value, const QColor& color = Qt::black,
                    const QString& side = {}) {
    auto* box = new QWidget;
    auto* line = new QHBoxLayout(box);
    line->setContentsMargins(0, 0, 0, 0);
    AppText* v = LeadLook::text(value, 15, color);
    v->setObjectName(QStringLiteral("historyValue"));
    // The value gets the spare width and may wrap, which pushes the side text to the right end,
    // where it stays on one line.
    line->addWidget(v, 1);
    if (!side.isEmpty()) {
        AppText* s = LeadLook::text(side, 14, Theme::grey);
        s->setWordWrap(false);
        line->addWidget(s);
    }
    return LeadLook::labelRow(label, box);
}
} // namespace

SalesLeadDeatilsPage::SalesLeadDeatilsPage(const ProjectScope& scope, const SalesLead& lead,
                                           const QList<AreaRangeList>& intrestOptions,
                                           const std::optional<ResponseGetAllSalesLead>& salesLeadResponse,
                                           QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_lead(lead)
    , m_intrestOptions(intrestOptions)
    , m_reply(salesLeadResponse)
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName))
    , m_form(new FormFrame) {
    setObjectName(QStringLiteral("salesLeadDetailPage"));
    // The page asks its copy of the reply only whether contacts are masked, so the leads in it are
    // dropped rather than held as long as the page lives.
    if (m_reply)
        m_reply->sales_lead.clear();
    // The edit form is handed the whole lead, contacts included, so a lead with masked contacts
    // gets no Edit button. It can still be followed up with UPDATE.
    if (editable() && !masked()) {
        auto* edit = new BorderButton(QStringLiteral("Edit"), nullptr,
                                      BorderButton::Look{.textSize = 16,
                                                         .fill = Qt::transparent,
                                                         .ink = Qt::white,
                                                         .line = Qt::white,
                                                         .padX = 14,
                                                         .focusLine = QColor(0x9e, 0x9e, 0x9e)});
        edit->setObjectName(QStringLiteral("editButton"));
        connect(edit, &QPushButton::clicked, this, &SalesLeadDeatilsPage::openEdit);
        m_frame.bar()->addAction(edit);
    }
    m_frame.bar()->addSpacing(50);

    // Widgets go into the form in the order they are added, so the card and the entry fields must
    // be built before the divider and the history.
    buildCard();
    m_form->addSpacing(18);
    m_form->addWidget(LeadLook::divider());
    m_form->addWidget(buildHistory());
    if (editable()) {
        // The button is kept so that update() can pass it along with its request. A lead that is
        // not editable gets neither this button nor the booking one.
        m_update = BottomButtons::bottomButton(QStringLiteral("UPDATE"), [this] { update(); });
        m_form->addAction(m_update);
        m_form->addAction(
            BottomButtons::bottomButton(QStringLiteral("PROCEED FOR BOOKING"), [this] { proceedForBooking(); }));
    }
    // The lead is already at hand, so the content is shown at once and does not wait for the
    // option lists that initState asks for.
    m_frame.stack()->setContent(m_form);
    m_frame.stack()->showContent();
}

// A page that is destroyed before initState ran has no state to tell.
SalesLeadDeatilsPage::~SalesLeadDeatilsPage() {
    if (m_state)
        m_state->detailClosed();
}

// Valid only from initState on. The constructor and the builders it calls must not use it; the
// callbacks they connect may, since those run later.
SalesLeadState& SalesLeadDeatilsPage::state() const {
    Q_ASSERT(m_state);
    return *m_state;
}

// Only the exact text "1" makes the lead editable. Any other value leaves the choosers disabled
// and the action buttons out.
bool SalesLeadDeatilsPage::editable() const {
    return m_lead.edit_flag == QLatin1String("1");
}

// Masking is decided by the list's reply and not by the lead, so it holds for the page as a whole.
bool SalesLeadDeatilsPage::masked() const {
    return LeadRules::masksContacts(m_reply);
}

// The fields are filled before their signals are connected, so filling them does not write back
// into the state. redrawNotify comes last, when the date and the tick are both settled.
void SalesLeadDeatilsPage::initState() {
    m_state = &services().holders.get<SalesLeadState>();
    // The entry starts from the lead: its interest, its last notify date and its status.
    SalesLeadState::Detail& d = state().detail;
    d.controllerdate = LeadRules::lastHistory(m_lead, QStringLiteral("sales_notify"));
    // A lead with an earlier notify date opens with the box ticked. The date is held twice: as
    // text, which is shown and sent, and as a day, from which the picker starts.
    if (!d.controllerdate.isEmpty()) {
        d.leadNotifyOn = true;
        d.leadNotifyDate = LeadRules::readDay(d.controllerdate);
    }
    getAllSalesLeadFilter();
    // The lead carries its interest as the text shown, so the id has to be looked up. Its status
    // is the reverse: the id is held as it comes, and buildCard looks up the name.
    d.leadIntrestId = LeadRules::interestIdOf(m_lead.lead_intrested);
    d.leadStatusId = textOf(m_lead.lead_buyer_status);
    m_revisit->setText(state().controllerRevisitdate);
    m_comment->setPlainText(d.updateText);
    connect(m_comment, &QPlainTextEdit::textChanged, this,
            [this] { state().detail.updateText = m_comment->toPlainText(); });
    // The tick goes into the state first, because redrawNotify reads the state and not the box.
    connect(m_notifyBox, &QCheckBox::toggled, this, [this](bool on) {
        state().detail.leadNotifyOn = on;
        redrawNotify();
    });
    redrawNotify();
}

// Nothing on the page is redrawn when the reply arrives. The assignee list and the edit form read
// the options when they are opened, so an early tap gets what is there at that moment.
void SalesLeadDeatilsPage::getAllSalesLeadFilter() {
    Api::fetch<sales_lead_default_filter::ResponseSalesLeadDefaultFilter>(
        kDetailDefaults, scopeFields(m_scope), this,
        [this](sales_lead_default_filter::ResponseSalesLeadDefaultFilter&& r) {
            state().detail.options.take(std::move(r));
        },
        m_frame.stack()->failure());
}

// Builds the read-only rows first and the entry fields under them. It runs in the constructor, so
// the field texts set here come from the lead; texts that live in the shared state follow in
// initState.
void SalesLeadDeatilsPage::buildCard() {
    auto* card = new QWidget;
    card->setObjectName(QStringLiteral("leadDetailCard"));
    auto* rows = new QVBoxLayout(card);
    rows->setContentsMargins(0, 8, 0, 0);
    rows->setSpacing(5);
    auto* head = new QHBoxLayout;
    AppText* name = LeadLook::text(textOf(m_lead.lead_buyer_name), 20, Qt::black, QFont::Bold);
    name->setObjectName(QStringLiteral("leadName"));
    nameAfter(name->fullText(), NameFrom::Heading);
    head->addWidget(name, 1);
    if (m_lead.lead_intrested)
        head->addWidget(LeadLook::capsule(*m_lead.lead_intrested, LeadLook::interestGreen));
    rows->addLayout(head);

    auto* followed = new QWidget;
    auto* followedLine = new QHBoxLayout(followed);
    followedLine->setContentsMargins(0, 0, 0, 0);
    followedLine->addWidget(LeadLook::timerMark());
    followedLine->addWidget(LeadLook::text(textOf(m_lead.lead_buyer_updated_at), 16), 1);
    // The dereference below relies on textOf giving an empty text for a missing source, so this
    // one test covers both missing and empty.
    if (!textOf(m_lead.lead_source).isEmpty())
        followedLine->addWidget(LeadLook::capsule(*m_lead.lead_source, LeadLook::sourceYellow));
    rows->addWidget(LeadLook::labelRow(QStringLiteral("Last Followed"), followed));

    const QString phone = LeadRules::shownContact(m_lead.lead_buyer_phone, masked());
    // The phone pill gets no action and so no name; it only shows the number.
    rows->addWidget(LeadLook::labelRow(
        QStringLiteral("Contact No"),
        LeadLook::contactPill(QStringLiteral(":/images/projectmanagement/whatsappIcon.svg"), phone, {}, {})));
    const QString email = LeadRules::shownContact(m_lead.lead_buyer_email, masked());
    std::function<void()> mail;
    // `mail` stays empty for a masked or missing address, and contactPill then builds a pill that
    // cannot be clicked. Otherwise the link would go to the masked text or to nobody.
    if (!masked() && !email.isEmpty())
        mail = [this, address = email] {
            openServiceLink(services().urlLauncher, LeadRules::mailtoUrl(address), true);
        };
    rows->addWidget(LeadLook::labelRow(QStringLiteral("Email"),
                                       LeadLook::contactPill(QStringLiteral(":/images/projectmanagement/emailIcon.svg"),
                                                             email, QStringLiteral("Email ") + email, mail)));
    // The list order is the order on screen. A row is added even when its value is empty, so these
    // labels keep their places from lead to lead.
    const QList<QPair<QString, Text>> plain{{QStringLiteral("Requirement"), m_lead.lead_requirement},
                                            {QStringLiteral("Rera Area"), m_lead.area_range_name},
                                            {QStringLiteral("Budget"), m_lead.lead_budget_value},
                                            {QStringLiteral("Source"), m_lead.lead_source},
                                            {QStringLiteral("Sub Source"), m_lead.sub_source_name},
                                            {QStringLiteral("Ethnicity"), m_lead.ethinicity_id_name},
                                            {QStringLiteral("Location"), m_lead.lead_location},
                                            {QStringLiteral("Area"), m_lead.region_name},
                                            {QStringLiteral("Lead Stage"), m_lead.lead_stage_id_name},
                                            {QStringLiteral("Src. Manger"), m_lead.source_manager_name}};
    for (const auto& [label, value] : plain)
        rows->addWidget(LeadLook::labelRow(label, textOf(value)));
    // The stage is matched by its exact name, capital letters included. Under another spelling the
    // reason row would not appear.
    if (m_lead.lead_stage_id_name == QLatin1String("Not interested"))
        rows->addWidget(LeadLook::labelRow(QStringLiteral("Lost Reason"), textOf(m_lead.lost_reason_name)));

    m_form->addWidget(card);

    // The row is kept beside the field because update() puts error messages on the row. The
    // comment and notify rows are kept for the same reason.
    m_interest =
        chooser(QStringLiteral("interestField"), QStringLiteral("Please Select Interest"), QStringLiteral("Interest"));
    m_interest->setText(textOf(m_lead.lead_intrested));
    connect(m_interest, &ChooserField::tapped, this, &SalesLeadDeatilsPage::selectInterest);
    m_interestRow = LeadLook::labelRow(QStringLiteral("Interest"), m_interest);
    m_form->addField(m_interestRow);

    m_status = chooser(QStringLiteral("statusField"), QStringLiteral("Select Status"), QStringLiteral("Status"));
    m_status->setText(LeadRules::statusNameOf(m_lead.lead_buyer_status));
    connect(m_status, &ChooserField::tapped, this, &SalesLeadDeatilsPage::selectStatus);
    m_form->addField(LeadLook::labelRow(QStringLiteral("Status"), m_status));

    m_revisit =
        chooser(QStringLiteral("revisitField"), QStringLiteral("Select Revisit Date"), QStringLiteral("Revisit Date"));
    // Replaces the drop-down mark that chooser() gave the field, since this one opens a date
    // picker.
    m_revisit->setMark(Glyph::icon(Glyph::Kind::Calendar, Qt::black, 20));
    connect(m_revisit, &ChooserField::tapped, this, &SalesLeadDeatilsPage::selectRevisitDatePopUp);
    m_form->addField(LeadLook::labelRow(QStringLiteral("Revisit Date"), m_revisit));

    m_assignTo =
        chooser(QStringLiteral("assignToField"), QStringLiteral("Select Assign To"), QStringLiteral("Assign To"));
    connect(m_assignTo, &ChooserField::tapped, this, &SalesLeadDeatilsPage::selectAssignee);
    m_form->addField(LeadLook::labelRow(QStringLiteral("Assign To"), m_assignTo));

    // Only an editable lead takes a new interest, status, revisit date or assignee.
    for (ChooserField* f : {m_interest, m_status, m_revisit, m_assignTo})
        f->setEnabled(editable());

    m_comment = new QPlainTextEdit;
    m_comment->setObjectName(QStringLiteral("updateField"));
    m_comment->setAccessibleName(QStringLiteral("Update"));
    m_comment->setPlaceholderText(QStringLiteral("Update ... "));
    // Tab moves on to the next field instead of typing a tab into the comment, so the keyboard can
    // leave it.
    m_comment->setTabChangesFocus(true);
    m_comment->setFixedHeight(84);
    m_commentRow = LeadLook::labelRow(QStringLiteral("Update"), m_comment);
    m_form->addField(m_commentRow);

    // The box and its date share one row, so an error on the date shows there too. The date is
    // hidden while the box is clear; the stretch keeps both at the left.
    auto* notify = new QWidget;
    auto* notifyLine = new QHBoxLayout(notify);
    notifyLine->setContentsMargins(0, 0, 0, 0);
    m_notifyBox = new QCheckBox;
    m_notifyBox->setObjectName(QStringLiteral("notifyBox"));
    m_notifyBox->setAccessibleName(QStringLiteral("Notify On"));
    notifyLine->addWidget(m_notifyBox);
    m_notifyDate = chooser(QStringLiteral("notifyDateField"), QStringLiteral("Select Notify Date"),
                           QStringLiteral("Select Notify Date"));
    m_notifyDate->setMark(Glyph::icon(Glyph::Kind::Calendar, Qt::black, 20));
    m_notifyDate->setMinimumWidth(220);
    connect(m_notifyDate, &ChooserField::tapped, this, &SalesLeadDeatilsPage::selectEndDatePopUp);
    notifyLine->addWidget(m_notifyDate);
    notifyLine->addStretch(1);
    m_notifyRow = LeadLook::labelRow(QStringLiteral("Notify On"), notify);
    m_form->addSpacing(20);
    m_form->addField(m_notifyRow);
}

QWidget* SalesLeadDeatilsPage::buildHistory() {
    auto* history = new QWidget;
    history->setObjectName(QStringLiteral("history"));
    auto* column = new QVBoxLayout(history);
    column->setContentsMargins(0, 0, 0, 0);
    // Taken once before the loop, so every notify date is judged against the same moment.
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 0; i < m_lead.details.size(); ++i) {
        const TextMap& e = m_lead.details.at(i);
        // Holds the current entry by reference, so it may only be used within this turn of the
        // loop.
        auto value = [&e](const char* key) { return textOf(LeadRules::historyValue(e, QString::fromLatin1(key))); };
        auto* block = new QWidget;
        block->setObjectName(QStringLiteral("historyBlock"));
        auto* rows = new QVBoxLayout(block);
        rows->setContentsMargins(0, 8, 0, 8);
        rows->setSpacing(4);
        // The index starts at 0 and the titles at 1: the entry at index 0 is titled for 1, the
        // next for 2.
        QWidget* title = LeadLook::labelRow(LeadRules::ordinalTitle(i + 1), value("sales_lead_comment"));
        title->setObjectName(QStringLiteral("historyTitle"));
        rows->addWidget(title);
        rows->addWidget(
            historyRow(QStringLiteral("Dated On"), value("trans_lead_updated_at"), Qt::black, value("approved_user")));
        // Kept in its raw form because it is needed twice, for the overdue test and for the text
        // shown.
        const Text notify = LeadRules::historyValue(e, QStringLiteral("sales_notify"));
        QWidget* notifyRow = historyRow(QStringLiteral("Notify On"), textOf(notify),
                                        LeadRules::isOverdue(notify, now) ? LeadLook::red : QColor(Qt::black));
        notifyRow->setObjectName(QStringLiteral("historyNotify"));
        rows->addWidget(notifyRow);
        rows->addWidget(historyRow(QStringLiteral("Revisit On"), value("revisit_date")));
        rows->addWidget(historyRow(QStringLiteral("Assign To"), value("assignto_name")));
        column->addWidget(block);
        column->addWidget(LeadLook::divider(QColor(207, 207, 207)));
    }
    return history;
}

// Brings the notify widgets in line with the state, and is called after each change to the tick or
// the date.
void SalesLeadDeatilsPage::redrawNotify() {
    // Without the blocker, setChecked would fire `toggled`, whose handler writes the state and
    // calls this method again.
    const QSignalBlocker quiet(m_notifyBox);
    m_notifyBox->setChecked(state().detail.leadNotifyOn);
    m_notifyDate->setVisible(state().detail.leadNotifyOn);
    m_notifyDate->setText(state().detail.controllerdate);
    // Clearing the tick hides the date, so a message about it would have nothing left to point at.
    // The date itself stays in the state and returns when the box is ticked again.
    if (!state().detail.leadNotifyOn)
        m_form->setError(m_notifyRow, QString());
}

void SalesLeadDeatilsPage::selectInterest() {
    if (!editable())
        return;
    // The callback gets its own copy, so the tapped row indexes the same list the names were taken
    // from, even if the page has gone by then.
    const QList<AreaRangeList> options = m_intrestOptions;
    LeadLook::radioList(this, QStringLiteral("Select Interest"), LeadRules::namesOf(options),
                        LeadRules::positionOf(LeadRules::idsOf(options), state().detail.leadIntrestId),
                        QStringLiteral("CLOSE"), [self = QPointer(this), options](int row) {
                            if (!self)
                                return;
                            // The id and the text change together: update() takes the id from the
                            // state and the name from the field.
                            self->state().detail.leadIntrestId = textOf(options.at(row).id);
                            self->m_interest->setText(textOf(options.at(row).name));
                        });
}

void SalesLeadDeatilsPage::selectStatus() {
    if (!editable())
        return;
    // The callback holds this list by reference, so it has to live at least as long as the open
    // dialog.
    const QList<AreaRangeList>& choices = LeadRules::statusChoices();
    LeadLook::radioList(this, QStringLiteral("Select Status"), LeadRules::namesOf(choices),
                        LeadRules::positionOf(LeadRules::idsOf(choices), state().detail.leadStatusId),
                        QStringLiteral("CLOSE"), [self = QPointer(this), &choices](int row) {
                            if (!self)
                                return;
                            self->state().detail.leadStatusId = textOf(choices.at(row).id);
                            self->m_status->setText(textOf(choices.at(row).name));
                        });
}

void SalesLeadDeatilsPage::selectAssignee() {
    if (!editable())
        return;
    // What the option fetch has brought so far.
    const QList<sales_lead_default_filter::AssingUserList> users = state().detail.options.assingUserList;
    // Names and ids are filled in step, so a position found among the ids is also the row to mark
    // among the names.
    QStringList names, ids;
    for (const auto& u : users) {
        names << textOf(u.trans_emp_name);
        ids << textOf(u.trans_emp_id);
    }
    // The callback copies `users`, so a reply that arrives while the list is open cannot shift the
    // rows under a tap. Before the reply the list can be empty, with only CLOSE to press.
    LeadLook::radioList(this, QStringLiteral("Lead Assign To"), names, LeadRules::positionOf(ids, state().assignToId),
                        QStringLiteral("CLOSE"), [self = QPointer(this), users](int row) {
                            if (!self)
                                return;
                            self->state().assignToId = textOf(users.at(row).trans_emp_id);
                            self->m_assignTo->setText(textOf(users.at(row).trans_emp_name));
                        });
}

void SalesLeadDeatilsPage::selectRevisitDatePopUp() {
    if (!editable())
        return;
    LeadLook::pickDay(this, state().revisitDate, [self = QPointer(this)](const QDate& day) {
        if (!self)
            return;
        // The day is kept for the picker's next start and the text for the field and the request.
        // Set both, or the picker opens on a day other than the one shown.
        self->state().revisitDate = day;
        self->state().controllerRevisitdate = LeadRules::dayText(day);
        self->m_revisit->setText(self->state().controllerRevisitdate);
    });
}

void SalesLeadDeatilsPage::selectEndDatePopUp() {
    LeadLook::pickDay(this, state().detail.leadNotifyDate, [self = QPointer(this)](const QDate& day) {
        if (!self)
            return;
        // The day and its text are set together, then redrawNotify shows them, so the field's text
        // is written in one place only.
        self->state().detail.leadNotifyDate = day;
        self->state().detail.controllerdate = LeadRules::dayText(day);
        self->redrawNotify();
    });
}

void SalesLeadDeatilsPage::update() {
    // Everything sent is taken now: closing the detail resets the shared values.
    LeadRules::FollowUp f;
    f.interest = m_interest->text();
    f.comment = state().detail.updateText;
    f.leadId = textOf(m_lead.mst_sales_lead_id);
    f.interestId = state().detail.leadIntrestId;
    f.statusId = state().detail.leadStatusId;
    f.notifyOn = state().detail.leadNotifyOn;
    f.notify = state().detail.controllerdate;
    f.assignToId = state().assignToId;
    f.revisitDate = state().controllerRevisitdate;
    // Messages from an earlier try go first, so a row that has since been put right does not keep
    // its own.
    m_form->clearErrors();
    const auto failed = LeadRules::checkFollowUp(f);
    // Each failed check is shown on its row. Whatever is neither Interest nor Update lands on the
    // notify row, so a new kind of field needs its own case here.
    for (const auto& [field, message] : failed) {
        QWidget* row = field == LeadRules::FollowUpField::Interest ? m_interestRow
                       : field == LeadRules::FollowUpField::Update ? m_commentRow
                                                                   : m_notifyRow;
        m_form->setError(row, message);
    }
    // One failed check is enough to stop: nothing is sent, the entry stays as it is, and the form
    // shows the first message.
    if (!failed.isEmpty()) {
        m_form->showFirstError();
        return;
    }
    Api::ActOptions options;
    options.button = m_update;
    Api::act<Api::NoPayload>(
        this, kUpdate, LeadRules::updateFields(userId(), m_scope, f),
        [this](Api::NoPayload&&) {
            state().detail.controllerdate.clear();
            // The alert's button can be pressed after the page has gone, so it holds a guarded
            // pointer. CLOSE removes the page, not just the alert.
            QPointer<SalesLeadDeatilsPage> self(this);
            showAlert(this, QStringLiteral("Successfully updated a lead details"),
                      {{QStringLiteral("CLOSE"), [self] {
                            if (self)
                                self->navigator()->remove(self);
                        }}});
        },
        options);
}

// Only the name, the contacts and the scope are passed on; what was typed into the follow-up is
// neither sent nor handed over here.
void SalesLeadDeatilsPage::proceedForBooking() {
    BookingFormsOpeners::BookASaleNamed named;
    named.buyerName = textOf(m_lead.lead_buyer_name);
    // A masked contact is not handed on: the form would keep the asterisks as the buyer's own.
    if (!masked()) {
        named.emailId = textOf(m_lead.lead_buyer_email);
        named.mobileNumber = textOf(m_lead.lead_buyer_phone);
    }
    // The form is handed the project and its tower id alone: its title names the project only.
    ProjectScope scope = m_scope;
    // Cleared on a copy, so the page's own scope keeps its tower name for later requests and for
    // the edit form.
    scope.towerName.clear();
    navigator()->push(BookingFormsOpeners::bookASale(QStringLiteral("BookNewSale"), scope, named));
}

// Hands over the options as fetched so far and the lead as it was when this page opened, without
// choices made here but not yet sent.
void SalesLeadDeatilsPage::openEdit() {
    navigator()->push(new AddSalesLeadPage(m_scope, state().detail.options, QString(), m_lead));
}

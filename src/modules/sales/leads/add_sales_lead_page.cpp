/*
 * Runs a form that adds or edits one sales lead and sends it once its checks pass. The constructor
 * builds the rows; initState must follow, as it binds the shared SalesLeadState and then draws a
 * blank form or prefills it. Typed fields write straight into m_entry, while pick-lists write
 * their choice there and call redraw, which copies the entry back to the widgets. The revisit date
 * and the assignee's id live in SalesLeadState instead of m_entry, and save joins both sources
 * into one request.
 */
#include "modules/sales/leads/add_sales_lead_page.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <functional>

#include "core/url_launcher.h"
#include "modules/sales/leads/lead_look.h"
#include "modules/sales/leads/sales_lead_detail_page.h"
#include "modules/sales/leads/sales_lead_state.h"
#include "modules/sales/records/lead_other_add.h"
#include "modules/sales/records/lead_phone_number.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/text_entry_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/buttons.h"
#include "ui/look/theme.h"
#include "ui/navigation/api.h"
#include "ui/navigation/message_alert.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/bottom_buttons.h"
#include "ui/widgets/chooser_field.h"
#include "ui/widgets/focus_order.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/suggestion_field.h"

using namespace get_all_sales_lead;
using sales_lead_default_filter::AreaRangeList;

namespace {
const QString kRegions = QStringLiteral("lead-region-list");
const QString kOtherAdd = QStringLiteral("lead-other-add");
const QString kPhone = QStringLiteral("lead-phone-exit");
const QString kSave = QStringLiteral("sales-lead-add");

QLineEdit* input(const QString& name, const QString& hint, const QString& accessibleName) {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setPlaceholderText(hint);
    edit->setAccessibleName(accessibleName);
    edit->setMinimumHeight(38);
    return edit;
}

// Without wrapping, a short word such as "Or " keeps its natural width between two fields. row
// recognises these words by their AppText type.
AppText* word(const QString& s) {
    AppText* t = LeadLook::text(s, 15);
    t->setWordWrap(false);
    return t;
}
} // namespace

AddSalesLeadPage::AddSalesLeadPage(const ProjectScope& scope, LeadOptions& options, const QString& clientFormLink,
                                   const std::optional<SalesLead>& dataEdit, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_options(options)
    , m_clientFormLink(clientFormLink)
    , m_dataEdit(dataEdit)
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName))
    , m_form(new FormFrame) {
    setObjectName(QStringLiteral("addSalesLeadPage"));
    // The build calls run in the order the rows appear, because row appends to the end of m_form.
    buildHeading();
    buildContactRows();
    buildRequirementRows();
    buildLocationRow();
    buildFollowUpRows();
    buildUpdateRows();
    buildSaveBar();
    // Together with the filter on the heading, this lets a press on free space settle typed text
    // through tapOutside.
    m_form->installEventFilter(this);
    m_frame.stack()->setContent(m_form);
    m_frame.stack()->showContent();
}

void AddSalesLeadPage::buildHeading() {
    auto* clientForm =
        new BorderButton(QStringLiteral("CLIENT FORM"), nullptr,
                         BorderButton::Look{.weight = QFont::DemiBold, .focusLine = QColor(0x61, 0x61, 0x61)});
    clientForm->setObjectName(QStringLiteral("clientFormButton"));
    connect(clientForm, &QPushButton::clicked, this, &AddSalesLeadPage::openClientForm);
    AppText* heading =
        m_frame.setHeading(addMode() ? QStringLiteral("ADD LEAD") : QStringLiteral("EDIT LEAD"), clientForm);
    // The filter goes on the widget around the title and the button, so a press beside the title
    // is seen as well.
    m_heading = heading->parentWidget();
    m_heading->installEventFilter(this);
}

void AddSalesLeadPage::buildContactRows() {
    m_buyerName =
        input(QStringLiteral("buyerNameField"), QStringLiteral("Enter Buyer Name"), QStringLiteral("Buyer's Name"));
    // textEdited reports typing but not setText, so prefill can fill this field without the value
    // being written back to m_entry.
    connect(m_buyerName, &QLineEdit::textEdited, this, [this](const QString& t) { m_entry.buyerName = t; });
    m_nameRow = row(QStringLiteral("Buyer's Name "), true, {m_buyerName});

    m_phone = input(QStringLiteral("phoneField"), QStringLiteral("Enter Phone No"), QStringLiteral("Phone No"));
    m_phone->setMaxLength(10);
    // The lower bound of zero keeps an empty field valid, so the number can be deleted completely.
    // The field is the validator's parent and deletes it.
    m_phone->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,10}")), m_phone));
    connect(m_phone, &QLineEdit::textEdited, this, &AddSalesLeadPage::phoneEdited);
    // The number and its counter share one box, so row treats them as a single field and the
    // counter stays below the input.
    auto* phoneBox = new QWidget;
    auto* phoneColumn = new QVBoxLayout(phoneBox);
    phoneColumn->setContentsMargins(0, 0, 0, 0);
    phoneColumn->setSpacing(2);
    phoneColumn->addWidget(m_phone);
    m_phoneCount = new AppText(QStringLiteral("0/10"), 12, Theme::grey, Qt::AlignRight);
    m_phoneCount->setObjectName(QStringLiteral("phoneCount"));
    phoneColumn->addWidget(m_phoneCount);
    m_phoneRow = row(QStringLiteral("Phone No "), true, {phoneBox});
    m_phoneMessage = new AppText(QString(), 12, LeadLook::red);
    m_phoneMessage->setObjectName(QStringLiteral("phoneError"));
    m_phoneMessage->setWordWrap(true);
    // The message gets a row of its own, added as a plain widget instead of a form field. redraw
    // shows it just while m_phoneError has text.
    m_phoneMessageRow = row(QString(), false, {m_phoneMessage}, false);

    m_email = input(QStringLiteral("emailField"), QStringLiteral("Enter Email Address"), QStringLiteral("Email"));
    connect(m_email, &QLineEdit::textEdited, this, [this](const QString& t) { m_entry.email = t; });
    m_emailRow = row(QStringLiteral("Email "), true, {m_email});
}

void AddSalesLeadPage::buildRequirementRows() {
    m_requirement = pickField(QStringLiteral("requirementField"), QStringLiteral("Select BHK"),
                              QStringLiteral("Requirement"), &AddSalesLeadPage::selectRequirement);
    m_flat = pickField(QStringLiteral("flatField"), QStringLiteral("Select Flat"), QStringLiteral("Select Flat"),
                       &AddSalesLeadPage::selectFlat);
    // Requirement and flat are alternatives and share this row, so save puts the errors of both
    // here.
    m_requirementRow = row(QStringLiteral("Requirement "), true, {m_requirement, word(QStringLiteral("Or ")), m_flat});

    m_reraArea = pickField(QStringLiteral("reraAreaField"), QStringLiteral("Enter Rera Area"),
                           QStringLiteral("Rera Area"), &AddSalesLeadPage::selectReraArea);
    row(QStringLiteral("Rera Area "), false, {m_reraArea});
    m_budget = pickField(QStringLiteral("budgetField"), QStringLiteral("Enter Budget In Rupees"),
                         QStringLiteral("Budget"), &AddSalesLeadPage::selectBudget);
    m_budgetRow = row(QStringLiteral("Budget "), true, {m_budget});
    m_source = pickField(QStringLiteral("sourceField"), QStringLiteral("Select Source"), QStringLiteral("Source"),
                         &AddSalesLeadPage::selectSource);
    m_subSource = pickField(QStringLiteral("subSourceField"), QStringLiteral("Select Sub Source"),
                            QStringLiteral("Select Sub Source"), &AddSalesLeadPage::selectSubSource);
    m_sourceRow = row(QStringLiteral("Source "), true, {m_source, word(QStringLiteral("Sub ")), m_subSource});
    m_ethnicity = pickField(QStringLiteral("ethnicityField"), QStringLiteral("Select Ethnicity"),
                            QStringLiteral("Ethnicity"), &AddSalesLeadPage::selectEthnicity);
    row(QStringLiteral("Ethnicity "), false, {m_ethnicity});
}

// Location and area, each typed with suggestions.
void AddSalesLeadPage::buildLocationRow() {
    // A type-ahead field suggesting the names of `names()` that hold the typed text.
    auto typeAhead = [this](const QString& hint, const QString& name, const QString& editName,
                            std::function<QStringList()> names) {
        auto* field = new SuggestionField(hint, 0);
        field->setObjectName(name);
        field->lineEdit()->setObjectName(editName);
        field->lineEdit()->setMinimumHeight(38);
        // names() is called for each question instead of once, so the area field follows
        // m_regionList when another location's regions arrive.
        field->setProvider([this, field, names](const QString& typed, const SuggestionField::Answer& answer) {
            const QStringList all = names();
            QStringList shown;
            // matchingNames answers with positions in the full list, which are turned back into
            // names for the box.
            for (int at : LeadRules::matchingNames(all, typed, m_entry.locationText))
                shown << all.at(at);
            // The answer is given first, so the test below sees whether these suggestions opened
            // the box.
            answer(shown);
            // The field may stand at the fold, reached by Tab: its box opens in sight.
            if (field->isBoxOpen())
                FocusOrder::bringIntoViewOnceLaidOut(field);
        });
        return field;
    };
    m_location = typeAhead(QStringLiteral("Select Location"), QStringLiteral("locationField"),
                           QStringLiteral("locationEdit"), [this] { return LeadRules::namesOf(m_options.location); });
    m_location->lineEdit()->setAccessibleName(QStringLiteral("Location"));
    connect(m_location, &SuggestionField::textEdited, this, &AddSalesLeadPage::locationEdited);
    connect(m_location, &SuggestionField::suggestionPicked, this, &AddSalesLeadPage::locationPicked);
    m_area = typeAhead(QStringLiteral("Select Area"), QStringLiteral("areaField"), QStringLiteral("areaEdit"),
                       [this] { return LeadRules::namesOf(m_regionList); });
    m_area->lineEdit()->setAccessibleName(QStringLiteral("Select Area"));
    // Typed text stands for no known region yet, so the id goes to "0" until areaPicked or
    // tapOutside finds one. The flag tells tapOutside that there is text to settle.
    connect(m_area, &SuggestionField::textEdited, this, [this](const QString& t) {
        m_entry.area = t;
        m_entry.regionId = QStringLiteral("0");
        m_showAreaSuggestions = true;
    });
    connect(m_area, &SuggestionField::suggestionPicked, this, &AddSalesLeadPage::areaPicked);
    row(QStringLiteral("Location "), false, {m_location, word(QStringLiteral("Area ")), m_area});
}

void AddSalesLeadPage::buildFollowUpRows() {
    m_leadStage = pickField(QStringLiteral("leadStageField"), QStringLiteral("Select Lead Stage"),
                            QStringLiteral("Lead Stage"), &AddSalesLeadPage::selectLeadStage);
    row(QStringLiteral("Lead Stage"), false, {m_leadStage});
    m_lostReason = pickField(QStringLiteral("lostReasonField"), QStringLiteral("Select Lost Reason"),
                             QStringLiteral("Lost Reason"), &AddSalesLeadPage::selectLostReason);
    m_lostReasonRow = row(QStringLiteral("Lost Reason "), true, {m_lostReason});
    m_interest = pickField(QStringLiteral("interestField"), QStringLiteral("Select Interest"),
                           QStringLiteral("Interest"), &AddSalesLeadPage::selectInterest);
    m_interestRow = row(QStringLiteral("Interest "), true, {m_interest});
    m_broker = pickField(QStringLiteral("brokerField"), QStringLiteral("Select Broker"), QStringLiteral("Broker"),
                         &AddSalesLeadPage::selectBroker);
    m_brokerRow = row(QStringLiteral("Broker"), false, {m_broker});
    m_revisit = pickField(QStringLiteral("revisitField"), QStringLiteral("Select Revisit Date"),
                          QStringLiteral("Revisit Date"), &AddSalesLeadPage::selectRevisitDate);
    // Replaces the drop-down mark that pickField sets, since this field opens a day picker and not
    // a list.
    m_revisit->setMark(Glyph::icon(Glyph::Kind::Calendar, Qt::black, 20));
    m_revisitRow = row(QStringLiteral("Revisit Date"), false, {m_revisit});
    m_assignTo = pickField(QStringLiteral("assignToField"), QStringLiteral("Select Assign To"),
                           QStringLiteral("Assign To"), &AddSalesLeadPage::selectAssignTo);
    m_assignToRow = row(QStringLiteral("Assign To"), false, {m_assignTo});
    m_sourceManager = pickField(QStringLiteral("sourceManagerField"), QStringLiteral("Select Source Manager"),
                                QStringLiteral("Src. Manager"), &AddSalesLeadPage::selectSourceManager);
    row(QStringLiteral("Src. Manager"), false, {m_sourceManager});
}

// The update text and the date to be notified on.
void AddSalesLeadPage::buildUpdateRows() {
    m_comment = new QPlainTextEdit;
    m_comment->setObjectName(QStringLiteral("updateField"));
    m_comment->setAccessibleName(QStringLiteral("Update"));
    // Tab moves on to the next field; by default a text area would insert a tab character and hold
    // the focus.
    m_comment->setTabChangesFocus(true);
    m_comment->setFixedHeight(84);
    // textChanged carries no text, so the handler reads the whole content back from the widget.
    connect(m_comment, &QPlainTextEdit::textChanged, this, [this] { m_entry.comment = m_comment->toPlainText(); });
    m_commentRow = row(QStringLiteral("Update "), true, {m_comment});

    m_notifyBox = new QCheckBox;
    m_notifyBox->setObjectName(QStringLiteral("notifyBox"));
    m_notifyBox->setAccessibleName(QStringLiteral("Notify On"));
    connect(m_notifyBox, &QCheckBox::toggled, this, [this](bool on) {
        m_entry.notifyOn = on;
        // redraw sets the box from notifyOn, which already equals its state by now, so toggled is
        // not emitted again and the calls do not loop.
        redraw();
    });
    m_notifyDate = pickField(QStringLiteral("notifyDateField"), QStringLiteral("Select Notify Date"),
                             QStringLiteral("Select Notify Date"), &AddSalesLeadPage::selectNotifyDate);
    m_notifyDate->setMark(Glyph::icon(Glyph::Kind::Calendar, Qt::black, 20));
    m_notifyRow = row(QStringLiteral("Notify On"), false, {m_notifyBox, m_notifyDate});
}

void AddSalesLeadPage::buildSaveBar() {
    // The button is kept in m_save because save hands it to the request.
    m_save = BottomButtons::bottomButton(QStringLiteral("SAVE"), [this] { save(); });
    m_save->setFixedHeight(54);
    m_save->setFont(Theme::font(18));
    m_form->addAction(m_save);
    // The bar runs across the whole window.
    if (auto* bar = m_form->findChild<QWidget*>(QStringLiteral("formActions")))
        bar->layout()->setContentsMargins(0, 0, 0, 0);
}

// m_state is null when the page is destroyed before initState has run, so it is tested first.
AddSalesLeadPage::~AddSalesLeadPage() {
    // A new lead's revisit date and assignee do not carry over; an edited lead's belong to its detail.
    if (m_state && addMode())
        m_state->formClosed();
}

// Gives the shared lead state to code that runs after initState. The assertion catches an earlier
// call in debug builds.
SalesLeadState& AddSalesLeadPage::state() const {
    Q_ASSERT(m_state);
    return *m_state;
}

// Puts a label and its fields on one line, appends it to the form and returns it, so that redraw
// can hide it and save can set an error on it. With field false the line is added as a plain
// widget.
QWidget* AddSalesLeadPage::row(const QString& label, bool required, const QList<QWidget*>& fields, bool field) {
    auto* r = new QWidget;
    auto* line = new QHBoxLayout(r);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    auto* labelBox = new QWidget;
    auto* labelLine = new QHBoxLayout(labelBox);
    labelLine->setContentsMargins(0, 8, 0, 0);
    labelLine->setSpacing(0);
    // An empty label still leaves its box in place, so the phone message lines up with the inputs
    // above it and not with the labels.
    if (!label.isEmpty()) {
        labelLine->addWidget(word(label));
        if (required) {
            AppText* star = word(QStringLiteral("*"));
            star->setColor(LeadLook::red);
            labelLine->addWidget(star);
        }
    }
    labelLine->addStretch(1);
    line->addWidget(labelBox, 1, Qt::AlignTop);
    auto* inputs = new QHBoxLayout;
    inputs->setSpacing(8);
    // Words keep their own width at the top, while fields share the remaining width equally.
    // m_phoneMessage is an AppText too, but it has to fill the line to wrap, so it is excluded
    // from the words; it must be assigned before its row is built.
    for (QWidget* w : fields) {
        // A stretched check box would not take a tap at its centre.
        const bool isWord = qobject_cast<AppText*>(w) && w != m_phoneMessage;
        if (qobject_cast<QCheckBox*>(w))
            inputs->addWidget(w, 0, Qt::AlignLeft | Qt::AlignVCenter);
        else
            inputs->addWidget(w, isWord ? 0 : 1, isWord ? Qt::AlignTop : Qt::Alignment());
    }
    // With stretches of 1 and 4 the label takes about a fifth of the line in each row, which keeps
    // the inputs in one column.
    line->addLayout(inputs, 4);
    if (field)
        m_form->addField(r);
    else
        m_form->addWidget(r);
    m_form->addSpacing(12);
    return r;
}

// Makes a field that opens a chooser when tapped. It takes no typing: redraw fills in its text
// from the entry, and the member function passed as open does the choosing.
ChooserField* AddSalesLeadPage::pickField(const QString& name, const QString& hint, const QString& accessibleName,
                                          void (AddSalesLeadPage::*open)()) {
    auto* field = new ChooserField(hint);
    field->setObjectName(name);
    field->setAccessibleName(accessibleName);
    field->setMinimumHeight(38);
    field->setMark(Glyph::icon(Glyph::Kind::DropDown, Qt::black, 20));
    connect(field, &ChooserField::tapped, this, open);
    return field;
}

void AddSalesLeadPage::initState() {
    // This comes before both branches, because redraw reads the revisit date's text through
    // state().
    m_state = &services().holders.get<SalesLeadState>();
    if (addMode())
        redraw();
    else
        prefill();
}

// Copies an existing lead into m_entry and the typed fields. It dereferences m_dataEdit, so
// initState calls it just in edit mode. The typed fields are set here because redraw does not fill
// them.
void AddSalesLeadPage::prefill() {
    m_entry = LeadRules::prefill(*m_dataEdit, m_options.intrestFilters);
    m_buyerName->setText(m_entry.buyerName);
    m_phone->setText(m_entry.phone);
    m_email->setText(m_entry.email);
    m_location->setText(m_entry.location);
    m_area->setText(m_entry.area);
    redraw();
    // The lead's area is already on show, but its suggestions need the location's regions, so
    // these are requested now. A lead without a location asks with "0".
    getRegionList(m_dataEdit->location_id_fk.value_or(QStringLiteral("0")));
}

// Brings the pick fields and the visibility of rows in line with m_entry and the shared state, and
// is called after each change to them. The typed texts are left alone, so a redraw while typing
// does not disturb the cursor.
void AddSalesLeadPage::redraw() {
    const QList<QPair<ChooserField*, QString>> shown{
        {m_requirement, m_entry.requirement}, {m_flat, m_entry.flat},
        {m_reraArea, m_entry.reraArea},       {m_budget, m_entry.budget},
        {m_source, m_entry.source},           {m_subSource, m_entry.subSource},
        {m_ethnicity, m_entry.ethnicity},     {m_leadStage, m_entry.leadStage},
        {m_lostReason, m_entry.lostReason},   {m_interest, m_entry.interest},
        {m_broker, m_entry.broker},           {m_revisit, state().controllerRevisitdate},
        {m_assignTo, m_entry.assignTo},       {m_sourceManager, m_entry.sourceManager},
        {m_notifyDate, m_entry.notifyDate}};
    // Fields that already show the right text are skipped, so a redraw touches just what changed.
    for (const auto& [field, value] : shown)
        if (field->text() != value)
            field->setText(value);
    // Counted from the field itself, so five digits show "5/10" both after typing and after
    // prefill.
    m_phoneCount->setFullText(QString::number(m_phone->text().size()) + QStringLiteral("/10"));
    m_phoneMessage->setFullText(m_phoneError);
    m_phoneMessageRow->setVisible(!m_phoneError.isEmpty());
    // Hiding a row also drops its error; otherwise a message could remain on a row the user no
    // longer sees.
    auto show = [this](QWidget* r, bool visible) {
        r->setVisible(visible);
        if (!visible)
            m_form->setError(r, QString());
    };
    // Whether a lost reason applies depends on the entry, so picking or clearing a lead stage can
    // make this row appear or go.
    show(m_lostReasonRow, LeadRules::lostReasonShown(m_entry));
    show(m_brokerRow, !m_options.brokerFilters.isEmpty());
    // These four rows belong to a new lead alone. save passes the same addMode to the checks, so
    // they can tell which form the user saw.
    for (QWidget* r : {m_revisitRow, m_assignToRow, m_commentRow, m_notifyRow})
        show(r, addMode());
    m_notifyBox->setChecked(m_entry.notifyOn);
    m_notifyDate->setVisible(m_entry.notifyOn);
    // m_notifyRow stays visible in add mode when the box is unticked, so show above does not clear
    // its error and it is done here.
    if (!m_entry.notifyOn)
        m_form->setError(m_notifyRow, QString());
}

bool AddSalesLeadPage::eventFilter(QObject* watched, QEvent* event) {
    // A press that no field took: a tap on the form's free space.
    if ((watched == m_form || watched == m_heading) && event->type() == QEvent::MouseButtonPress)
        tapOutside();
    // The press is passed on after tapOutside, so the form still handles it as usual.
    return Screen::eventFilter(watched, event);
}

// Settles location and area text that was typed in full but not picked from the suggestions.
// Editing sets a flag and picking clears it, so a field without open typing is skipped. Text that
// matches no name stays as typed.
void AddSalesLeadPage::tapOutside() {
    if (m_showLocationSuggestions) {
        m_showLocationSuggestions = false;
        // Of several options of that name the last one counts, as each would have replaced the one before.
        const int at = LeadRules::exactName(LeadRules::namesOf(m_options.location), m_location->text());
        if (at >= 0) {
            const AreaRangeList& option = m_options.location.at(at);
            m_entry.location = textOf(option.name);
            m_location->setText(m_entry.location);
            m_entry.locationId = textOf(option.id);
            // The area belonged to the previous location, so it is emptied before the regions of
            // the new one are requested.
            m_entry.area.clear();
            m_area->setText(QString());
            getRegionList(option.id.value_or(QStringLiteral("0")));
        }
    }
    if (m_showAreaSuggestions) {
        m_showAreaSuggestions = false;
        // Against the regions held before any request just started.
        const int at = LeadRules::exactName(LeadRules::namesOf(m_regionList), m_area->text());
        // The entry takes over the list's own spelling of the name along with its id, so text and
        // id belong to the same region.
        if (at >= 0) {
            m_entry.area = textOf(m_regionList.at(at).name);
            m_area->setText(m_entry.area);
            m_entry.regionId = textOf(m_regionList.at(at).id);
        }
    }
    redraw();
}

// Typing a location makes the chosen area and the loaded regions out of date, so they are dropped
// at once. locationText keeps what was typed, apart from location, because a pick replaces
// location with the full name while locationPicked still needs the typed text.
void AddSalesLeadPage::locationEdited(const QString& t) {
    m_entry.location = t;
    m_entry.locationText = t;
    m_showLocationSuggestions = true;
    m_entry.area.clear();
    m_area->setText(QString());
    m_regionList.clear();
    m_entry.regionId.clear();
}

void AddSalesLeadPage::locationPicked(const QString& name) {
    const QStringList names = LeadRules::namesOf(m_options.location);
    // Runs the same match as the suggestion box did, so the name is looked for just among the
    // options that were on offer.
    const QList<int> shown = LeadRules::matchingNames(names, m_entry.locationText, m_entry.locationText);
    for (int at : shown) {
        // The first suggestion with this name wins, since the loop returns after handling it.
        if (names.at(at) != name)
            continue;
        const AreaRangeList& option = m_options.location.at(at);
        // A picked location needs no settling, so the next tap outside leaves it alone.
        m_showLocationSuggestions = false;
        m_entry.locationId = textOf(option.id);
        m_entry.location = name;
        m_entry.area.clear();
        m_area->setText(QString());
        redraw();
        // Requested last, when the old area is already gone from the entry and the screen. A
        // missing id is sent as "0".
        getRegionList(option.id.value_or(QStringLiteral("0")));
        return;
    }
}

void AddSalesLeadPage::areaPicked(const QString& name) {
    // The regions may have been replaced since the name was offered; indexOf then gives -1 and the
    // pick is ignored.
    const int at = static_cast<int>(LeadRules::namesOf(m_regionList).indexOf(name));
    if (at < 0)
        return;
    m_showAreaSuggestions = false;
    m_entry.area = name;
    m_entry.regionId = textOf(m_regionList.at(at).id);
    redraw();
}

// Loads the regions of one location. A successful answer replaces m_regionList as a whole, and the
// area field uses it from its next question on; a failure leaves the list as it was.
void AddSalesLeadPage::getRegionList(const QString& locationId) {
    Fields fields = scopeFields(m_scope);
    fields.append({QStringLiteral("location_id"), locationId});
    Api::ActOptions options;
    // A location without regions is no news to the user; a failed request is.
    options.onProblem = [self = QPointer(this)](const Api::Problem& p) {
        if (self && !p.refused())
            showMessageAlert(self, Api::problemText(p));
    };
    Api::act<region_list_response::ResponseRegionListResponse>(
        this, kRegions, fields,
        [this](region_list_response::ResponseRegionListResponse&& r) { m_regionList = std::move(r.region_list); },
        options);
}

// Checks the number with the service once it has ten digits. The redraw below runs without waiting
// for the answer, so the counter follows each key; a refusal redraws again when it arrives.
void AddSalesLeadPage::phoneEdited(const QString& t) {
    m_entry.phone = t;
    // A new check starts from no message; a shorter number has none.
    m_phoneError.clear();
    if (t.size() == 10)
        validatePhoneNumber(t);
    redraw();
}

// Asks whether the number may be used. Success needs no action, because phoneEdited has already
// cleared the message, so the work is done in the problem handler.
void AddSalesLeadPage::validatePhoneNumber(const QString& phone) {
    Fields fields = scopeFields(m_scope);
    fields.append({QStringLiteral("phone_no"), phone});
    Api::fetch<lead_phone_number::ResponseLeadPhoneNumberResponse>(
        kPhone, fields, this, [](lead_phone_number::ResponseLeadPhoneNumberResponse&&) {},
        [this, phone](const Api::Problem& p) {
            // "2" names a number the project has as a lead already; an answer for another number is old.
            if (p.refused() && p.code == u"2" && m_phone->text() == phone) {
                m_phoneError = p.msg;
                redraw();
            }
        });
}

// ---- pick-lists

void AddSalesLeadPage::selectInterest() {
    // The handler below captures o by value, which copies the list behind the reference. A row
    // number therefore still fits the names that were shown, even if m_options changes while the
    // chooser is open.
    const QList<AreaRangeList>& o = m_options.intrestFilters;
    // The held id is turned into a row, so the chooser opens with the current choice marked.
    LeadLook::radioList(this, QStringLiteral("Select Interest"), LeadRules::namesOf(o),
                        LeadRules::positionOf(LeadRules::idsOf(o), m_entry.interestId), QStringLiteral("CLOSE"),
                        [this, o](int row) {
                            m_entry.interestId = textOf(o.at(row).id);
                            m_entry.interest = textOf(o.at(row).name);
                            redraw();
                        });
}

void AddSalesLeadPage::selectLostReason() {
    const QList<AreaRangeList>& o = m_options.lostReason;
    // The extra handler at the end offers an entry of the user's own, which goes through
    // addCustom.
    LeadLook::radioList(
        this, QStringLiteral("Select Lost Reason"), LeadRules::namesOf(o),
        LeadRules::positionOf(LeadRules::idsOf(o), m_entry.lostReasonId), QStringLiteral("CLOSE"),
        [this, o](int row) {
            m_entry.lostReasonId = textOf(o.at(row).id);
            m_entry.lostReason = textOf(o.at(row).name);
            redraw();
        },
        [this] { addCustom(LeadRules::CustomKind::LostReason); });
}

void AddSalesLeadPage::selectEthnicity() {
    const QList<AreaRangeList>& o = m_options.ethnicity;
    LeadLook::radioList(this, QStringLiteral("Select Ethnicity"), LeadRules::namesOf(o),
                        LeadRules::positionOf(LeadRules::idsOf(o), m_entry.ethnicityId), QStringLiteral("CLOSE"),
                        [this, o](int row) {
                            m_entry.ethnicityId = textOf(o.at(row).id);
                            m_entry.ethnicity = textOf(o.at(row).name);
                            redraw();
                        });
}

void AddSalesLeadPage::selectSubSource() {
    // Sub sources are held by id, unlike the sources below, which are held by name.
    const QList<AreaRangeList>& o = m_options.subSources;
    LeadLook::radioList(this, QStringLiteral("Select Sub Source"), LeadRules::namesOf(o),
                        LeadRules::positionOf(LeadRules::idsOf(o), m_entry.subSourceId), QStringLiteral("OKAY"),
                        [this, o](int row) {
                            m_entry.subSourceId = textOf(o.at(row).id);
                            m_entry.subSource = textOf(o.at(row).name);
                            redraw();
                        });
}

void AddSalesLeadPage::selectSource() {
    // The source is kept by its name.
    const QList<AreaRangeList>& o = m_options.sourceList;
    const QStringList names = LeadRules::namesOf(o);
    // The names act as ids too, so sourceId and source receive the same text and the current row
    // is found by name.
    LeadLook::radioList(this, QStringLiteral("Select Source"), names, LeadRules::positionOf(names, m_entry.sourceId),
                        QStringLiteral("OKAY"), [this, names](int row) {
                            m_entry.sourceId = names.at(row);
                            m_entry.source = names.at(row);
                            redraw();
                        });
}

void AddSalesLeadPage::selectBudget() {
    const QList<AreaRangeList>& o = m_options.rangeList;
    LeadLook::radioList(this, QStringLiteral("Select Budget"), LeadRules::namesOf(o),
                        LeadRules::positionOf(LeadRules::idsOf(o), m_entry.budgetId), QStringLiteral("OKAY"),
                        [this, o](int row) {
                            m_entry.budgetId = textOf(o.at(row).id);
                            m_entry.budget = textOf(o.at(row).name);
                            redraw();
                        });
}

void AddSalesLeadPage::selectReraArea() {
    const QList<AreaRangeList>& o = m_options.areaRangeList;
    // The title says "Select Area", but the choice goes into areaRangeId and reraArea. The area
    // belonging to a location is a separate pair, area and regionId.
    LeadLook::radioList(
        this, QStringLiteral("Select Area"), LeadRules::namesOf(o),
        LeadRules::positionOf(LeadRules::idsOf(o), m_entry.areaRangeId), QStringLiteral("OKAY"),
        [this, o](int row) {
            m_entry.areaRangeId = textOf(o.at(row).id);
            m_entry.reraArea = textOf(o.at(row).name);
            redraw();
        },
        [this] { addCustom(LeadRules::CustomKind::ReraArea); });
}

void AddSalesLeadPage::selectFlat() {
    const QList<sales_lead_default_filter::FlatDetail> flats = m_options.flatDetails;
    // Flats carry flat_name and flat_id instead of name and id, so both lists are gathered here in
    // the same order, and a position in one fits the other.
    QStringList names, ids;
    for (const auto& f : flats) {
        names << textOf(f.flat_name);
        ids << textOf(f.flat_id);
    }
    LeadLook::radioList(this, QStringLiteral("Select Flat"), names, LeadRules::positionOf(ids, m_entry.flatId),
                        QStringLiteral("OKAY"), [this, flats](int row) {
                            // The whole flat is passed on, so the rule decides which parts of the
                            // entry change and this page does not set them itself.
                            LeadRules::chooseFlat(m_entry, flats.at(row));
                            redraw();
                        });
}

void AddSalesLeadPage::selectRequirement() {
    const QStringList names = m_options.requirementFilter;
    // Requirements are plain texts without ids, so the list of names also serves to find the
    // current row.
    LeadLook::radioList(
        this, QStringLiteral("Select Requirement"), names, LeadRules::positionOf(names, m_entry.selectedRequirement),
        QStringLiteral("CLOSE"),
        [this, names](int row) {
            LeadRules::chooseRequirement(m_entry, names.at(row));
            redraw();
        },
        [this] { addCustom(LeadRules::CustomKind::Requirement); });
}

void AddSalesLeadPage::selectLeadStage() {
    // The check list gets a function that builds its rows, so the marks can be worked out afresh
    // from m_entry after a tap.
    LeadLook::checkList(
        this, QStringLiteral("Select Lead Stage"),
        [this] {
            LeadLook::CheckRows r;
            r.names = LeadRules::namesOf(m_options.leadStage);
            for (const AreaRangeList& o : std::as_const(m_options.leadStage))
                r.marked << (textOf(o.id) == m_entry.leadStageId);
            return r;
        },
        [this](int row) {
            const AreaRangeList& o = m_options.leadStage.at(row);
            // One stage is held at a time: tapping another replaces it, and tapping the marked one
            // removes it by setting the id to "0". A second tap thus undoes a choice.
            if (textOf(o.id) == m_entry.leadStageId) {
                m_entry.leadStageId = QStringLiteral("0");
                m_entry.leadStage.clear();
            } else {
                m_entry.leadStageId = textOf(o.id);
                m_entry.leadStage = textOf(o.name);
            }
            redraw();
        },
        true);
}

void AddSalesLeadPage::selectBroker() {
    // A search left from the last opening would otherwise filter the list before the user has
    // typed anything.
    m_brokerSearch.clear();
    // Gives the positions of the brokers that pass the search. It is worked out again from
    // m_brokerSearch for both the rows and the tap, so the two use the same order.
    auto shown = [this] {
        const QStringList names = LeadRules::namesOf(m_options.brokerFilters);
        return LeadRules::matchingNames(names, m_brokerSearch, m_brokerSearch);
    };
    LeadLook::checkList(
        this, QStringLiteral("Select Broker"),
        [this, shown] {
            LeadLook::CheckRows r;
            for (int at : shown()) {
                const auto& b = m_options.brokerFilters.at(at);
                r.names << textOf(b.company_name);
                r.marked << (textOf(b.broker_id) == m_entry.brokerId);
            }
            return r;
        },
        [this, shown](int row) {
            // row counts the filtered rows, not all brokers: if the search leaves positions 2 and
            // 5, row 1 stands for broker 5.
            const auto& b = m_options.brokerFilters.at(shown().at(row));
            if (textOf(b.broker_id) == m_entry.brokerId) {
                // No broker is held as an empty id here, whereas lead stage and users go back to
                // "0".
                m_entry.brokerId.clear();
                m_entry.broker.clear();
            } else {
                m_entry.brokerId = textOf(b.broker_id);
                m_entry.broker = textOf(b.company_name);
            }
            redraw();
        },
        false, QStringLiteral("Search by Name"), [this](const QString& search) { m_brokerSearch = search; });
}

void AddSalesLeadPage::selectSourceManager() {
    selectUser(QStringLiteral("Lead Source Manager"), false);
}

void AddSalesLeadPage::selectAssignTo() {
    selectUser(QStringLiteral("Lead Assign To"), true);
}

// One chooser serves both user fields, which offer the same people. The flag assignee decides
// where the chosen id and name are kept.
void AddSalesLeadPage::selectUser(const QString& title, bool assignee) {
    // The assignee's id belongs to the shared state and the source manager's to m_entry. The
    // written return type matters: without the reference the lambda would return a copy, and
    // assigning to held() would change nothing.
    auto held = [this, assignee]() -> QString& { return assignee ? state().assignToId : m_entry.sourceManagerId; };
    LeadLook::checkList(
        this, title,
        [this, held] {
            LeadLook::CheckRows r;
            for (const auto& u : std::as_const(m_options.assingUserList)) {
                r.names << textOf(u.trans_emp_name);
                r.marked << (textOf(u.trans_emp_id) == held());
            }
            return r;
        },
        [this, held, assignee](int row) {
            const auto& u = m_options.assingUserList.at(row);
            // Both names are kept in m_entry for redraw, even though the assignee's id is kept
            // elsewhere.
            QString& shown = assignee ? m_entry.assignTo : m_entry.sourceManager;
            if (textOf(u.trans_emp_id) == held()) {
                held() = QStringLiteral("0");
                shown.clear();
            } else {
                held() = textOf(u.trans_emp_id);
                shown = textOf(u.trans_emp_name);
            }
            redraw();
        });
}

void AddSalesLeadPage::selectRevisitDate() {
    // The picker answers later, so the handler holds a guarded pointer and ignores a day that
    // arrives after the page has gone.
    LeadLook::pickDay(this, state().revisitDate, [self = QPointer(this)](const QDate& day) {
        if (!self)
            return;
        self->state().revisitDate = day;
        // The day is kept twice: as a date to open the picker with next time, and as text for
        // redraw and the save request.
        self->state().controllerRevisitdate = LeadRules::dayText(day);
        self->redraw();
    });
}

void AddSalesLeadPage::selectNotifyDate() {
    // Works like the revisit date, but both forms of the day go into m_entry, so they end with
    // this page.
    LeadLook::pickDay(this, m_entry.notifyPicked, [self = QPointer(this)](const QDate& day) {
        if (!self)
            return;
        self->m_entry.notifyPicked = day;
        self->m_entry.notifyDate = LeadRules::dayText(day);
        self->redraw();
    });
}

// ---- custom entries

void AddSalesLeadPage::addCustom(LeadRules::CustomKind kind) {
    const bool requirement = kind == LeadRules::CustomKind::Requirement;
    // Requirements have their own draft, while lost reasons and rera areas share one. The
    // reference is to a member and not to a local, so the handlers below may use it after this
    // method has returned.
    QString& entry = requirement ? m_requirementEntry : m_customEntry;
    auto* dialog = new TextEntryDialog(QStringLiteral("ADD CUSTOM"), QStringLiteral("Please Enter Remark"), entry,
                                       QStringLiteral("CLOSE"), QStringLiteral("ADD"),
                                       {.closesOnOutsideTap = true, .titleBar = true});
    QPointer<TextEntryDialog> guard(dialog);
    // Each keystroke is stored in the draft, so text from a dialog closed without adding is there
    // when it is opened again.
    connect(dialog, &TextEntryDialog::textEdited, this, [&entry](const QString& t) { entry = t; });
    connect(dialog, &TextEntryDialog::firstPressed, this, [guard] {
        if (guard)
            guard->closeDialog();
    });
    connect(dialog, &TextEntryDialog::secondPressed, this, [this, guard, kind, requirement, &entry] {
        if (!guard)
            return;
        // The list is read when ADD is pressed, so entries added earlier on this page count as
        // taken too.
        const QStringList names = kind == LeadRules::CustomKind::LostReason ? LeadRules::namesOf(m_options.lostReason)
                                  : kind == LeadRules::CustomKind::ReraArea
                                      ? LeadRules::namesOf(m_options.areaRangeList)
                                      : m_options.requirementFilter;
        const QString refused = LeadRules::duplicateMessage(kind, entry, names);
        // Set even when the message is empty, which removes the error of an earlier attempt.
        guard->setError(refused);
        if (!refused.isEmpty())
            return;
        // A custom requirement needs no id from the service, so it is added to the list, chosen
        // and shown without a request.
        if (requirement) {
            m_options.requirementFilter << entry;
            LeadRules::chooseRequirement(m_entry, entry);
            // Cleared last, because entry refers to this very member; clearing it sooner would add
            // and choose an empty text.
            m_requirementEntry.clear();
            guard->closeDialog();
            redraw();
            return;
        }
        // The other two kinds need an id from the service. The dialog stays open meanwhile, and
        // addotherLeads closes it on success. "6" stands for a lost reason and "7" for a rera
        // area.
        addotherLeads(kind == LeadRules::CustomKind::LostReason ? QStringLiteral("6") : QStringLiteral("7"), entry,
                      guard);
    });
    navigator()->pushDialog(dialog);
}

// Registers a custom lost reason or rera area with the service, then adds it to the matching
// options and selects it. The options change just after a successful answer, so a failed request
// leaves the choice as it was.
void AddSalesLeadPage::addotherLeads(const QString& typeId, const QString& entry, QWidget* dialog) {
    const Fields fields{{QStringLiteral("user_id"), userId()},
                        {QStringLiteral("project_id"), m_scope.projectId},
                        {QStringLiteral("type_id"), typeId},
                        {QStringLiteral("type_name"), entry}};
    QPointer<QWidget> guard(dialog);
    // The handler captures entry by value. The parameter refers to m_customEntry, which the user
    // may still edit while the request runs.
    Api::act<lead_other_add::LaedOtherAddResponse>(
        this, kOtherAdd, fields, [this, typeId, entry, guard](lead_other_add::LaedOtherAddResponse&& r) {
            // Without an id the entry could not be held in lostReasonId or areaRangeId, so nothing
            // is added, and the dialog keeps its text for another try.
            if (!r.id) {
                showMessageAlert(this, QStringLiteral("The entry was not added: the service named no id for it."));
                return;
            }
            const AreaRangeList added{LeadRules::customId(*r.id), entry};
            if (typeId == u"6") {
                // The list and the entry get the same id, so the chooser finds the new entry as
                // the current row when it is next opened.
                m_options.lostReason << added;
                m_entry.lostReasonId = *added.id;
                m_entry.lostReason = entry;
            } else {
                m_options.areaRangeList << added;
                m_entry.areaRangeId = *added.id;
                m_entry.reraArea = entry;
            }
            m_customEntry.clear();
            // The user may have closed the dialog while the request ran; the guard is then null,
            // and so is the result of the cast.
            if (auto* d = qobject_cast<PlainDialog*>(guard.data()))
                d->closeDialog();
            redraw();
        });
}

// ---- save

void AddSalesLeadPage::save() {
    // Errors of the last attempt go first, so a row that has been corrected since does not keep
    // its message.
    m_form->clearErrors();
    // Translates a field named by the rules into the row that shows its error, which keeps
    // LeadRules free of widgets.
    auto rowOf = [this](LeadRules::LeadField field) -> QWidget* {
        switch (field) {
        case LeadRules::LeadField::BuyerName:
            return m_nameRow;
        case LeadRules::LeadField::Phone:
            return m_phoneRow;
        case LeadRules::LeadField::Email:
            return m_emailRow;
        case LeadRules::LeadField::Requirement:
        case LeadRules::LeadField::Flat:
            return m_requirementRow;
        case LeadRules::LeadField::Budget:
            return m_budgetRow;
        case LeadRules::LeadField::Source:
            return m_sourceRow;
        case LeadRules::LeadField::LostReason:
            return m_lostReasonRow;
        case LeadRules::LeadField::Interest:
            return m_interestRow;
        case LeadRules::LeadField::Update:
            return m_commentRow;
        case LeadRules::LeadField::Notify:
            return m_notifyRow;
        }
        return nullptr;
    };
    // Messages are gathered by row before being set, because two fields can share one and a second
    // setError would replace the first text. If requirement and flat both fail, their row shows
    // both messages, three spaces apart.
    QMap<QWidget*, QStringList> messages;
    for (const auto& [field, message] : LeadRules::checkEntry(m_entry, addMode()))
        messages[rowOf(field)] << message;
    for (auto it = messages.cbegin(); it != messages.cend(); ++it)
        m_form->setError(it.key(), it.value().join(QStringLiteral("   ")));
    // canSave also gets m_phoneError, which checkEntry does not, so a number refused by the
    // service can stop the save even when the entry itself has no errors.
    if (!LeadRules::canSave(m_entry, addMode(), m_phoneError)) {
        m_form->showFirstError();
        showMessageAlert(this, QStringLiteral("Please fill all mandatory field"));
        return;
    }
    Api::ActOptions options;
    options.button = m_save;
    options.busyOverlay = true;
    // Empty for a new lead, since there is no id before the service has stored it.
    const QString leadId = m_dataEdit ? textOf(m_dataEdit->mst_sales_lead_id) : QString();
    // The assignee's id and the revisit text are passed beside m_entry, because they are held in
    // the shared state.
    Api::act<Api::NoPayload>(
        this, kSave,
        LeadRules::addLeadFields(userId(), m_scope, m_entry, addMode(), leadId, state().assignToId,
                                 state().controllerRevisitdate),
        [this](Api::NoPayload&&) { saved(); }, options);
}

void AddSalesLeadPage::saved() {
    // The alert's button is pressed some time later, when the page may already be gone.
    QPointer<AddSalesLeadPage> self(this);
    showAlert(this, QStringLiteral("Lead Added Successfully"),
              {{QStringLiteral("OKAY"), [self] {
                    if (!self)
                        return;
                    // The navigator and the mode are read before the page is removed, since the
                    // page may not be used after that.
                    Navigator* nav = self->navigator();
                    const bool edit = !self->addMode();
                    nav->remove(self);
                    // An edited lead goes back to the list.
                    if (edit && qobject_cast<SalesLeadDeatilsPage*>(nav->top()))
                        nav->remove(nav->top());
                }}});
}

void AddSalesLeadPage::openClientForm() {
    // The button is there even without a link, and pressing it then does nothing.
    if (m_clientFormLink.isEmpty())
        return;
    // Strict parsing makes a malformed link an invalid QUrl, where the default mode would try to
    // correct it.
    openServiceLink(services().urlLauncher, QUrl(m_clientFormLink, QUrl::StrictMode));
}

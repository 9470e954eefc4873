/*
 * Collects a club membership and either books it at once or hands it to the payment terms. The
 * constructor builds the widgets, initState fills them from an existing booking when there is one
 * and then requests the flats, charges and GST percentage, and apply stores the answer and shows
 * the form. Chosen flats are held as ids and resolved against the loaded list when needed, while
 * the GST and the total follow the amount field. redraw copies this state to the widgets. Both
 * buttons pass through the same check before they act.
 */
#include "modules/bookingforms/membership_form_view.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/number_format.h"
#include "modules/bookingforms/booking_form_look.h"
#include "modules/bookingforms/booking_preview_view.h"
#include "modules/bookingforms/membership_rules.h"
#include "modules/bookingforms/payment_terms_view.h"
#include "ui/frame/choice_picker_dialog.h"
#include "ui/frame/date_picker_dialog.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/text_filter.h"
#include "ui/look/theme.h"
#include "ui/navigation/message_alert.h"
#include "ui/navigation/navigator.h"
#include "ui/widgets/chooser_field.h"
#include "ui/widgets/glyph.h"

using namespace get_flat_list_by_project;

// Reserve mode needs both the mode text and a booking to fill from; without the booking the form
// opens as a new one. Later code dereferences the optional booking on the strength of m_reserve
// alone, so the two conditions must stay together.
MembershipFormView::MembershipFormView(const QString& mode, const ProjectScope& scope, const Named& named,
                                       QWidget* parent)
    : Screen(parent)
    , m_reserve(mode == u"Reserve" && named.flatBuyerRequest)
    , m_scope(scope)
    , m_named(named)
    , m_frame(this, scope.projectName.toUpper() + QStringLiteral(" BOOK A SALE")) {
    setObjectName(QStringLiteral("membershipFormView"));
    if (m_named.memberShipform.isEmpty())
        m_named.memberShipform = QStringLiteral("0");
    setProperty(BookingPreviewView::startsChainProperty, true);
    // The form has to exist before initState runs, because prefilling writes straight into its
    // fields.
    m_frame.stack()->setContent(buildForm());
    connect(m_frame.stack(), &StateStack::retryRequested, this, &MembershipFormView::fetchDefaultSalesMgtDropdown);
}

// Makes the chooser for one date and registers it in m_dates under that day. Prefilling, the check
// and memberDetails read m_dates without testing for null, so buildForm has to create a field for
// each day they use.
ChooserField* MembershipFormView::dateField(Day day, const QString& hint) {
    ChooserField* field = BookingFormLook::chooser(QStringLiteral("memberDateField"), hint,
                                                   Glyph::icon(Glyph::Kind::Calendar, Qt::black, 20));
    connect(field, &ChooserField::tapped, this, [this, day] { pickDate(day); });
    m_dates[day] = field;
    return field;
}

QWidget* MembershipFormView::buildForm() {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* form = new FormFrame;
    form->column()->setSpacing(15);
    form->column()->setContentsMargins(24, 16, 24, 25);

    auto* types = new QWidget;
    auto* typeLine = new QHBoxLayout(types);
    typeLine->setContentsMargins(0, 0, 0, 0);
    m_gold = new RingTile(QStringLiteral("Gold"), QStringLiteral("Gold"), QAccessible::RadioButton, 26);
    m_silver = new RingTile(QStringLiteral("Silver"), QStringLiteral("Silver"), QAccessible::RadioButton, 26);
    // The two tiles share this handler. It stores the type as text and leaves the ticks to redraw,
    // which sets both tiles from that text so that one choice clears the other.
    for (RingTile* tile : {m_gold, m_silver}) {
        connect(tile, &TapCard::tapped, this, [this, tile] {
            m_memberType = tile == m_gold ? QStringLiteral("Gold") : QStringLiteral("Silver");
            redraw();
        });
        typeLine->addWidget(tile, 1);
    }
    form->addWidget(BookingFormLook::row(QStringLiteral("Membership Type"), types));

    // Adds a labelled row and returns the bare field, so the caller can keep it in a member while
    // the form owns the widget.
    auto textRow = [form](const QString& label, const QString& objectName, const QString& hint) {
        QLineEdit* field = BookingFormLook::field(objectName, hint);
        form->addWidget(BookingFormLook::row(label, field));
        return field;
    };
    auto boxRow = [form](const QString& label, const QString& objectName, const QString& hint) {
        QPlainTextEdit* box = BookingFormLook::textBox(objectName, hint, 3);
        form->addWidget(BookingFormLook::row(label, box));
        return box;
    };
    m_name = textRow(QStringLiteral("Member Name *"), QStringLiteral("memberNameField"),
                     QStringLiteral("Enter Member Name"));
    form->addWidget(BookingFormLook::row(QStringLiteral("Member D.O.B *"),
                                         dateField(MemberDob, QStringLiteral("Select Member Date of Birth"))));
    m_spouse =
        textRow(QStringLiteral("Spouse Name"), QStringLiteral("spouseNameField"), QStringLiteral("Enter Spouse Name"));
    form->addWidget(BookingFormLook::row(QStringLiteral("Spouse D.O.B"),
                                         dateField(SpouseDob, QStringLiteral("Select Spouse Date of Birth"))));
    m_child1 =
        textRow(QStringLiteral("Child1"), QStringLiteral("child1NameField"), QStringLiteral("Enter Child1 Name"));
    form->addWidget(BookingFormLook::row(QStringLiteral("Child1 D.O.B"),
                                         dateField(Child1Dob, QStringLiteral("Select Child1 Date of Birth"))));
    m_child2 =
        textRow(QStringLiteral("Child2"), QStringLiteral("child2NameField"), QStringLiteral("Enter Child2 Name"));
    form->addWidget(BookingFormLook::row(QStringLiteral("Child2 D.O.B"),
                                         dateField(Child2Dob, QStringLiteral("Select Child2 Date of Birth"))));

    m_flatPicker = new PickerTile(QStringLiteral("flatPicker"), QStringLiteral("Select one or multiple flats."),
                                  QStringLiteral("Flat No."), QStringLiteral("Select one or multiple flats."));
    connect(m_flatPicker, &TapCard::tapped, this, &MembershipFormView::openFlats);
    form->addWidget(BookingFormLook::row(QStringLiteral("Flat Number *"), m_flatPicker));

    const BookingFormLook::MobileRow mobile = BookingFormLook::mobileRow();
    m_mobile = mobile.field;
    form->addWidget(BookingFormLook::row(QStringLiteral("Mobile Number *"), mobile.row));
    m_email = textRow(QStringLiteral("Email *"), QStringLiteral("emailField"), QStringLiteral("Enter email address"));
    m_email->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    form->addWidget(BookingFormLook::row(QStringLiteral("Anniversary Date"),
                                         dateField(Anniversary, QStringLiteral("Select Anniversary Date"))));
    m_residential = boxRow(QStringLiteral("Residential Address *"), QStringLiteral("residentialField"),
                           QStringLiteral("Enter Residential Address"));
    m_correspondence = boxRow(QStringLiteral("Correspondence Address *"), QStringLiteral("correspondenceField"),
                              QStringLiteral("Enter Correspondence Address"));
    m_weddingYear = textRow(QStringLiteral("Expected Wedding Year"), QStringLiteral("weddingYearField"),
                            QStringLiteral("Enter Expected Wedding Year"));
    m_period = textRow(QStringLiteral("Membership Period *"), QStringLiteral("periodField"),
                       QStringLiteral("Enter Membership Period"));
    m_amount = textRow(QStringLiteral("Membership Amount *"), QStringLiteral("amountField"),
                       QStringLiteral("Enter Membership Amount"));
    // amountChanged ends in redraw, which touches the GST and total labels made further down. The
    // amount must therefore stay untouched until the whole form, including the bottom bar, has
    // been built.
    connect(m_amount, &QLineEdit::textChanged, this, &MembershipFormView::amountChanged);
    m_aadhar =
        textRow(QStringLiteral("Aadhar No. *"), QStringLiteral("aadharField"), QStringLiteral("Enter Aadhar Number"));
    m_remark = boxRow(QStringLiteral("Remark"), QStringLiteral("remarkField"), QStringLiteral("Enter Remark"));
    m_gstValue = new AppText(QString(), 15);
    m_gstValue->setObjectName(QStringLiteral("gstValue"));
    QWidget* gstRow = BookingFormLook::row(QStringLiteral("GST Value (%)"), m_gstValue);
    // The label of the row is fetched back so that redraw can put the percentage into it. This
    // relies on the row's label being found ahead of m_gstValue, which is an AppText as well.
    m_gstLabel = gstRow->findChild<AppText*>();
    form->addWidget(gstRow);

    column->addWidget(form, 1);
    column->addWidget(buildBottomBar());
    return content;
}

// Builds the total line and the two actions. The buttons are kept in members; the reserve button
// is later passed along with the booking request.
QWidget* MembershipFormView::buildBottomBar() {
    auto* totals = new QWidget;
    auto* line = new QHBoxLayout(totals);
    line->setContentsMargins(16, 10, 16, 10);
    auto* caption = new AppText(QStringLiteral("Total Value (Excl. G.S.T) : "), 17);
    caption->setSingleLine(true); // one line: the figure beside it takes what is left
    line->addWidget(caption);
    m_totalText = new AppText(QString(), 17, Qt::black, Qt::AlignRight | Qt::AlignVCenter);
    m_totalText->setObjectName(QStringLiteral("totalValue"));
    line->addWidget(m_totalText, 1);
    const BookingFormLook::ReserveBar bar = BookingFormLook::reserveBar(
        totals, [this] { reserve(); }, [this] { proceed(); });
    m_reserveButton = bar.reserve;
    m_proceedButton = bar.proceed;
    return bar.bar;
}

// ---- start and load

void MembershipFormView::initState() {
    m_remark->clear();
    // Prefilling comes before the request, so that when the percentage arrives apply can work out
    // the GST from the amount already in the field.
    prefill();
    fetchDefaultSalesMgtDropdown();
}

// Outside reserve mode this only redraws, with no flats loaded yet. In reserve mode it copies the
// booking's values into the fields and state; the chosen flats are left to apply, since their
// names come from the loaded list.
void MembershipFormView::prefill() {
    if (m_reserve) {
        const MembershipRules::MemberPrefill p = MembershipRules::memberPrefill(*m_named.flatBuyerRequest);
        m_memberType = p.memberType;
        BookingFormLook::BuyerRows{m_name, m_email, m_mobile, m_remark}.fill(p.buyer);
        m_flatAreaTotal = p.flatAreaTotal;
        m_finishingTypeName = p.finishingTypeName;
        // Setting the text fires amountChanged, which recomputes the GST and the total while no
        // percentage is loaded. The booking's own two figures are therefore assigned after this
        // line; put before it they would be overwritten.
        m_amount->setText(p.amountText);
        m_gstOnTotal = p.gstOnTotal;
        if (p.aadhar)
            m_aadhar->setText(*p.aadhar);
        m_totalValue = p.totalValue;
        if (p.member) {
            const get_broker_details::MemberDetail& m = *p.member;
            // Absent and empty values are skipped, so the field keeps showing its hint.
            auto put = [](QLineEdit* field, const Text& value) {
                if (value && !value->isEmpty())
                    field->setText(*value);
            };
            auto putBox = [](QPlainTextEdit* box, const Text& value) {
                if (value && !value->isEmpty())
                    box->setPlainText(*value);
            };
            // Dates as the service keeps them; the pickers still start from today.
            put(m_dates[MemberDob], m.member_dob);
            put(m_spouse, m.spouse_name);
            put(m_dates[SpouseDob], m.spouse_dob);
            put(m_child1, m.child_name_1);
            put(m_child2, m.child_name_2);
            put(m_dates[Child1Dob], m.child_1_dob);
            put(m_dates[Child2Dob], m.child_2_dob);
            put(m_dates[Anniversary], m.wedding_aniversary);
            putBox(m_residential, m.residential_address);
            putBox(m_correspondence, m.correspndence_address);
            put(m_weddingYear, m.exprected_wedding_year);
            put(m_period, m.member_ship_period);
        }
    }
    redraw();
}

// Requests the flats, charges and GST percentage, and runs again when the user retries after a
// failure. The buyer id is the booking's in reserve mode and empty for a new membership.
void MembershipFormView::fetchDefaultSalesMgtDropdown() {
    Fields fields = scopeFields(m_scope);
    fields.append(
        {QStringLiteral("buyer_id"), m_reserve ? textOf(m_named.flatBuyerRequest->flat_buyer_id) : QString()});
    fields.append({QStringLiteral("gst_flag"), QStringLiteral("1")});
    Api::Options options;
    options.trace = Trace::StatusOnly;
    Api::fetch<ResponseGetFlatListByProject>(
        QStringLiteral("get-flat-list-by-project"), fields, this, m_latest,
        [this](ResponseGetFlatListByProject&& r) { apply(std::move(r)); }, m_frame.stack()->failure(), options);
}

// Replaces everything taken from an earlier answer, so it can run again after a retry without
// doubling flats or charges. Content is shown last, once the figures and the flat names are up to
// date.
void MembershipFormView::apply(ResponseGetFlatListByProject&& r) {
    m_flatList.clear();
    for (const FlatList& flat : std::as_const(r.flat_list))
        m_flatList << BookingRules::SharedFlat::create(flat);
    m_percentagate = std::move(r.percentagate);
    m_addedToFlatValueCharges.clear();
    m_oneTimeCharges.clear();
    // The position of a charge group decides its kind: the first group is added to the flat value,
    // and the groups after it are one-time charges.
    for (qsizetype g = 0; g < r.custom_charges.size(); ++g)
        for (const CustomCharge& charge : std::as_const(r.custom_charges.at(g)))
            (g == 0 ? m_addedToFlatValueCharges : m_oneTimeCharges) << BookingRules::SharedCharge::create(charge);
    // The choice is reset to the booking's own flats at each answer. A new membership keeps
    // whatever ids are already chosen.
    if (m_reserve) {
        m_selectedFlatIds.clear();
        for (const FlatList& flat : m_named.flatBuyerRequest->selected_flat)
            m_selectedFlatIds << textOf(flat.flat_id);
    }
    // The GST could not be worked out from the percentage before this answer, so it is recomputed
    // now from the amount in the field. This also replaces the GST figure taken over by prefill.
    amountChanged();
    redraw();
    m_frame.stack()->showContent();
}

// ---- fields

void MembershipFormView::redraw() {
    // Writes the state to the widgets and computes no amounts, so a caller has to update the GST
    // and the total first. Until the percentage is loaded, the label reads "GST Value (%)".
    m_gold->setTicked(m_memberType == u"Gold");
    m_silver->setTicked(m_memberType == u"Silver");
    QStringList names;
    for (const BookingRules::SharedFlat& flat : chosenFlats())
        names << textOf(flat->flat_name);
    m_flatPicker->setChosen(names.join(QStringLiteral(", ")));
    const QString gstPer = m_percentagate ? textOf(m_percentagate->gst_per) : QString();
    m_gstLabel->setFullText(QStringLiteral("GST Value (") + gstPer + QStringLiteral("%)"));
    m_gstValue->setFullText(currencyFormat(m_gstOnTotal));
    m_totalText->setFullText(currencyFormat(m_totalValue));
}

// The amount is read without its symbol, grouping and blanks, for the GST and the total alike.
void MembershipFormView::amountChanged() {
    // The GST is recomputed at each change, but the total has three cases: a readable amount
    // becomes the total, a blank field gives 0, and other text leaves the last total standing.
    m_gstOnTotal = MembershipRules::gstOn(m_amount->text(), m_percentagate);
    if (const std::optional<double> amount = BookingRules::money(m_amount->text()))
        m_totalValue = *amount;
    else if (m_amount->text().trimmed().isEmpty())
        m_totalValue = 0;
    redraw();
}

// Opens the flat list with several choices allowed. A tap changes the selection immediately, so
// closing the dialog has nothing left to commit.
void MembershipFormView::openFlats() {
    auto* picker = new ChoicePickerDialog(QStringLiteral("Flat No."), QStringLiteral("Search"), QString());
    picker->setCloseText(QStringLiteral("SUBMIT"));
    // m_shown holds positions in m_flatList, one for each row on display. It starts with all
    // flats, so a search left over from an earlier opening does not carry over.
    m_shown = allChoices(m_flatList.size());
    connect(picker, &ChoicePickerDialog::searchEdited, this, [this](const QString& search) {
        QStringList names;
        for (const BookingRules::SharedFlat& flat : std::as_const(m_flatList))
            names << textOf(flat->flat_name);
        // The narrowing gets the names of all flats, not just the visible ones, because the
        // positions it returns must stay valid for m_flatList.
        m_shown = narrowChoices(names, search, m_shown, 1);
        refreshFlats();
    });
    connect(picker, &ChoicePickerDialog::entryTapped, this, [this](int row) {
        // A row is a position in m_shown, not in m_flatList: with m_shown holding 2 and 5, tapping
        // row 1 toggles the flat at position 5. Both steps are range-checked because the search
        // can change the rows.
        if (row < 0 || row >= m_shown.size() || m_shown.at(row) >= m_flatList.size())
            return;
        const QString id = textOf(m_flatList.at(m_shown.at(row))->flat_id);
        if (m_selectedFlatIds.contains(id))
            m_selectedFlatIds.removeAll(id);
        else
            m_selectedFlatIds << id;
        // The total area came with the prefilled booking and belongs to its flats, so it is
        // dropped as soon as the choice changes. proceed then hands on 0 as the area.
        m_flatAreaTotal = 0;
        redraw();
        refreshFlats();
    });
    // refreshFlats returns early without a picker, so the member has to be set before the first
    // fill.
    m_picker = picker;
    refreshFlats();
    navigator()->pushDialog(picker);
}

void MembershipFormView::refreshFlats() {
    if (!m_picker)
        return;
    // Ticks are derived from the selected ids each time, so a flat stays selected while a search
    // hides it and shows its tick again when it comes back.
    QList<ChoicePickerDialog::Entry> entries;
    for (int i : std::as_const(m_shown))
        if (i < m_flatList.size())
            entries.append({textOf(m_flatList.at(i)->flat_name),
                            {},
                            m_selectedFlatIds.contains(textOf(m_flatList.at(i)->flat_id))});
    m_picker->setEntries(entries);
}

void MembershipFormView::pickDate(Day day) {
    // Opens on the date last picked for this day, or on today when none was picked, within 1
    // January 1800 to 1 January 2101.
    const QDate initial = m_picked[day].value_or(QDate::currentDate());
    DatePickerDialog::open(this, initial, QDate(1800, 1, 1), QDate(2101, 1, 1),
                           [self = QPointer(this), day](const QDate& picked) {
                               // An empty m_picked never equals a date, so a first pick is always
                               // written, even when it is the day the dialog opened on. Picking
                               // the same date again changes nothing.
                               if (!self || self->m_picked[day] == picked)
                                   return;
                               self->m_picked[day] = picked;
                               self->m_dates[day]->setText(picked.toString(QStringLiteral("dd-MM-yyyy")));
                           });
}

// ---- actions

QList<BookingRules::SharedFlat> MembershipFormView::chosenFlats() const {
    return BookingRules::chosenFlats(m_selectedFlatIds, m_flatList);
}

// Reads the member's fields as they stand, with dates as the text shown, so a prefilled date goes
// back in the form it arrived in. Both the hand-over and the direct booking use it, which keeps
// the two routes alike.
MemberDetails MembershipFormView::memberDetails() const {
    MemberDetails m;
    m.member_dob = m_dates[MemberDob]->text();
    m.spouse_name = m_spouse->text();
    m.spouse_dob = m_dates[SpouseDob]->text();
    m.child_name_1 = m_child1->text();
    m.child_1_dob = m_dates[Child1Dob]->text();
    m.child_name_2 = m_child2->text();
    m.child_2_dob = m_dates[Child2Dob]->text();
    m.wedding_aniversary = m_dates[Anniversary]->text();
    m.residential_address = m_residential->toPlainText();
    m.correspndence_address = m_correspondence->toPlainText();
    m.exprected_wedding_year = m_weddingYear->text();
    m.member_ship_period = m_period->text();
    m.member_aadhar_no = m_aadhar->text();
    return m;
}

// Gathers the required inputs and shows only the first problem found, so the user meets one
// message per attempt. The flats are judged by the selected ids.
bool MembershipFormView::passes() {
    MembershipRules::MemberCheck c;
    c.name = m_name->text();
    c.dob = m_dates[MemberDob]->text();
    c.flatsChosen = !m_selectedFlatIds.isEmpty();
    c.mobile = m_mobile->text();
    c.email = m_email->text();
    c.residential = m_residential->toPlainText();
    c.correspondence = m_correspondence->toPlainText();
    c.period = m_period->text();
    c.amount = m_amount->text();
    c.aadhar = m_aadhar->text();
    const QString problem = MembershipRules::firstProblem(c);
    if (problem.isEmpty())
        return true;
    showMessageAlert(this, problem);
    return false;
}

// Recasts the membership as a booking so that the payment terms screen can take it. Rate and area
// are both handed on as 1, and the cleaned amount serves as flat value and as total; for an amount
// of 50000 both hold that same figure.
void MembershipFormView::proceed() {
    if (!passes())
        return;
    PaymentTermsHandOver h;
    BookingHandOver& b = h.booking;
    const QString amount = MembershipRules::cleanAmount(m_amount->text());
    b.rate_put = 1.0;
    // The cleaned amount: the payment terms share out a number.
    b.total_value = amount;
    b.customer_charges = BookingRules::chosenCharges(m_addedToFlatValueCharges, m_oneTimeCharges);
    b.flatList = chosenFlats();
    b.buyer_email = m_email->text();
    b.buyer_number = m_mobile->text();
    b.buyer_name = m_name->text();
    // "Gold" becomes "0" and any other type "1". The direct booking uses the same mapping, so the
    // two must change together.
    b.flag_investor = m_memberType == u"Gold" ? QStringLiteral("0") : QStringLiteral("1");
    b.area_sqft = m_flatAreaTotal;
    // The hand-over joins the flats' inventry_flat_name, whereas the form's own flat tile shows
    // flat_name.
    QStringList names;
    for (const BookingRules::SharedFlat& flat : std::as_const(b.flatList))
        names << textOf(flat->inventry_flat_name);
    b.inventry_flat_name = names.join(QStringLiteral(", "));
    b.funding_type = QStringLiteral("Self Funding");
    b.flat_buyer_id = m_named.strBuyerID;
    b.finishing_type = m_finishingTypeName;
    b.flat_area = QStringLiteral("1");
    b.flat_value = amount;
    b.gst_value = shortestNumberText(m_gstOnTotal);
    b.flat_remark = m_remark->toPlainText();
    b.sd_value = QStringLiteral("0");
    b.flag_stump_cal = QStringLiteral("0");
    h.rate_text = QStringLiteral("1");
    h.memberShipform = m_named.memberShipform;
    h.member = memberDetails();
    navigator()->push(new PaymentTermsView(m_scope, h));
}

// Nothing is sent yet: after the check the user is asked, and the request goes out from the
// callback given to that question.
void MembershipFormView::reserve() {
    if (!passes())
        return;
    BookingFormLook::askToReserve(this, [this] { webServiceForReserveBooking(); });
}

// Sends the booking from the fields as they are when this runs. The flat value and the total are
// the same cleaned amount, with the GST sent separately, in line with the bottom bar's total
// excluding GST.
void MembershipFormView::webServiceForReserveBooking() {
    MembershipRules::MemberBooking m;
    m.user_id = userId();
    m.project_id = m_scope.projectId;
    m.towar_id = m_scope.towarId;
    m.buyer_name = m_name->text();
    // Cleaned whole: no symbol, grouping or leading blank reaches the service.
    m.flat_value = MembershipRules::cleanAmount(m_amount->text());
    m.gst_value = shortestNumberText(m_gstOnTotal);
    m.total_value = m.flat_value;
    m.buyer_email = m_email->text();
    m.buyer_number = m_mobile->text();
    m.flatList = BookingRules::toJsonText(chosenFlats());
    m.flat_booking_status = QStringLiteral("3");
    m.flag_investor = m_memberType == u"Gold" ? QStringLiteral("0") : QStringLiteral("1");
    m.aadhar_no = m_aadhar->text();
    // In reserve mode the id ties the request to the booking the form was filled from; a new
    // membership sends it empty.
    m.flat_buyer_id = m_reserve ? textOf(m_named.flatBuyerRequest->flat_buyer_id) : QString();
    m.flat_remark = m_remark->toPlainText();
    m.member = memberDetails();
    const Fields fields = MembershipRules::memberBookingFields(m);
    Api::ActOptions options;
    options.button = m_reserveButton;
    // Names, dates of birth, addresses and the Aadhaar number: only the status is traced.
    options.call.trace = Trace::StatusOnly;
    // On success a message is shown, and its callback then leaves the form. The screen may be gone
    // when the answer arrives or by the time the message is closed, so the guarded pointer is
    // tested at both points.
    Api::act<Api::NoPayload>(
        this, QStringLiteral("set-flat-member-book"), fields,
        [self = QPointer(this)](Api::NoPayload&&) {
            if (!self)
                return;
            showCloseDialog(
                self, QString(), QStringLiteral("Successfully updated your flat details."),
                [self] {
                    if (self)
                        self->back();
                },
                true);
        },
        options);
}

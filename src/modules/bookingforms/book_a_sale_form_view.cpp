/*
 * Runs the form on which flats are booked, reserved or, for a reserved booking, rejected. The
 * members hold the state and redraw copies them into the widgets; handlers change a member and
 * then redraw. initState prefills the form and asks for the lists, apply takes the reply, and
 * customChargesCalculation turns the field texts and chosen records into the totals through
 * BookingRules. Proceed hands everything to BuyerDetailsView, while reserve and reject post to the
 * server and go back on success. Proceed and reserve do nothing until a first reply has been
 * applied.
 */
#include "modules/bookingforms/book_a_sale_form_view.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/number_format.h"
#include "modules/bookingforms/booking_form_look.h"
#include "modules/bookingforms/booking_preview_view.h"
#include "modules/bookingforms/buyer_details_view.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/buttons.h"
#include "ui/look/text_filter.h"
#include "ui/navigation/message_alert.h"
#include "ui/navigation/navigator.h"

using namespace get_flat_list_by_project;
using BookingRules::Action;

namespace {

const QString kOperationFlats = QStringLiteral("get-flat-list-by-project");
// 15 digits, hundredths included, stay below 2^53, where a double still holds the amount exactly.
constexpr int kAmountDigits = 15;
} // namespace

// Builds the widgets and nothing more; filling them and asking for the lists is left to initState.
// A mode word other than "Reserve" or "InventoryNew" opens a plain new sale, so an unknown word is
// no error.
BookaSaleFormView::BookaSaleFormView(const QString& mode, const ProjectScope& scope, const Named& named,
                                     QWidget* parent)
    : Screen(parent)
    , m_mode(mode == u"Reserve"        ? Mode::Reserve
             : mode == u"InventoryNew" ? Mode::InventoryNew
                                       : Mode::BookNewSale)
    , m_scope(scope)
    , m_named(named)
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName)) {
    setObjectName(QStringLiteral("bookaSaleFormView"));
    setProperty(BookingPreviewView::startsChainProperty, true);
    m_frame.stack()->setContent(buildForm());
    // A retry repeats the request alone, not prefill, so the starting values are not written a
    // second time over what the fields hold by then.
    connect(m_frame.stack(), &StateStack::retryRequested, this, &BookaSaleFormView::fetchDefaultSalesMgtDropdown);
}

// ---- the form

QLineEdit* BookaSaleFormView::moneyField(const QString& objectName, const QString& hint) {
    QLineEdit* edit = BookingFormLook::field(objectName, hint);
    // Typed or pasted, an amount keeps only what amounts are written with; it stays below 2^53.
    TextFilter::install(edit, new DigitsValidator(kAmountDigits, DigitsValidator::Kind::Amount));
    return edit;
}

// The sections appear in the order of these calls. All of them must exist before the first redraw,
// because redraw reaches into the widgets of every section without testing for null.
QWidget* BookaSaleFormView::buildForm() {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    column->addWidget(buildReserveStrip());

    auto* form = new FormFrame;
    form->column()->setSpacing(15);
    form->column()->setContentsMargins(24, 16, 24, 25);

    buildBuyerSection(form);
    buildFlatSection(form);
    buildParkingSection(form);
    buildChargesSection(form);
    buildStampDutySection(form);

    // Stretch 1 gives the form the spare height, so the strip keeps to the top and the total with
    // its buttons to the bottom.
    column->addWidget(form, 1);
    column->addWidget(buildBottomBar());
    return content;
}

// The strip over a reserved inventory's form, with its reject button.
QWidget* BookaSaleFormView::buildReserveStrip() {
    // Built in all modes and merely hidden outside Reserve, so redraw can set its visibility
    // without a null test.
    m_reserveStrip = new QWidget;
    m_reserveStrip->setObjectName(QStringLiteral("reserveStrip"));
    m_reserveStrip->setAttribute(Qt::WA_StyledBackground);
    // The selector by object name keeps the line on the strip itself; a rule without a selector
    // would be inherited by the heading and the button too.
    m_reserveStrip->setStyleSheet(QStringLiteral("#reserveStrip { border-bottom: 1px solid #bdbdbd; }"));
    auto* strip = new QHBoxLayout(m_reserveStrip);
    strip->setContentsMargins(16, 8, 16, 8);
    // The equal stretches on both sides centre the heading in the width that the button leaves
    // free.
    strip->addStretch(1);
    strip->addWidget(new AppText(QStringLiteral("RESERVED INVENTORY"), 17, Qt::black, Qt::AlignCenter));
    strip->addStretch(1);
    m_reject = new BorderButton(
        QStringLiteral("REJECT"), nullptr,
        BorderButton::Look{.textSize = 16, .line = QColor(0x9e, 0x9e, 0x9e), .radius = 4, .padY = 6, .padX = 16});
    m_reject->setObjectName(QStringLiteral("rejectButton"));
    connect(m_reject, &QPushButton::clicked, this, &BookaSaleFormView::rejectReserveInventoryModal);
    strip->addWidget(m_reject);
    m_reserveStrip->setVisible(m_mode == Mode::Reserve);
    if (m_mode == Mode::Reserve)
        nameAfter(QStringLiteral("RESERVED INVENTORY"), NameFrom::Heading);
    return m_reserveStrip;
}

// Who buys, how it is paid for, and how to reach the buyer.
void BookaSaleFormView::buildBuyerSection(FormFrame* form) {
    // Makes two tiles that share one string member, given as a pointer to member. A tile's caption
    // is also the value it stores, so a changed caption must be changed in the comparisons of
    // redraw, proceed and webServiceForReserveBooking as well. Tapping one tile does not untick
    // the other here: redraw compares both captions with the member, and at most one matches.
    auto pair = [this](const QString& a, const QString& b, QString BookaSaleFormView::*value) {
        auto* w = new QWidget;
        auto* line = new QHBoxLayout(w);
        line->setContentsMargins(0, 0, 0, 0);
        QList<RingTile*> tiles;
        for (const QString& text : {a, b}) {
            auto* tile = new RingTile(text, text, QAccessible::RadioButton, 26);
            // The caption is captured by value, since the list the loop runs over is gone long
            // before a tap arrives.
            connect(tile, &TapCard::tapped, this, [this, text, value] {
                this->*value = text;
                redraw();
            });
            line->addWidget(tile, 1);
            tiles << tile;
        }
        return std::pair{w, tiles};
    };
    const auto [buyers, buyerTiles] =
        pair(QStringLiteral("End Buyer"), QStringLiteral("Investor"), &BookaSaleFormView::m_buyerType);
    m_endBuyer = buyerTiles.at(0);
    m_investor = buyerTiles.at(1);
    form->addWidget(BookingFormLook::row(QStringLiteral("Buyer's  Type"), buyers));
    const auto [funding, fundingTiles] =
        pair(QStringLiteral("Self Funding"), QStringLiteral("Bank Funding"), &BookaSaleFormView::m_fundingType);
    m_selfFunding = fundingTiles.at(0);
    m_bankFunding = fundingTiles.at(1);
    form->addWidget(BookingFormLook::row(QStringLiteral("Funding Type"), funding));

    m_buyerName = BookingFormLook::field(QStringLiteral("buyerNameField"), QStringLiteral("Enter Buyer Name"));
    form->addWidget(BookingFormLook::row(QStringLiteral("Buyer's Name"), m_buyerName));
    m_email = BookingFormLook::field(QStringLiteral("emailField"), QStringLiteral("Enter email address (Optional)"));
    m_email->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    form->addWidget(BookingFormLook::row(QStringLiteral("Email"), m_email));

    const BookingFormLook::MobileRow mobile = BookingFormLook::mobileRow();
    m_mobile = mobile.field;
    form->addWidget(BookingFormLook::row(QStringLiteral("Mobile Number"), mobile.row));
}

// The flats, their finishing and their price.
void BookaSaleFormView::buildFlatSection(FormFrame* form) {
    m_flatPicker = new PickerTile(QStringLiteral("flatPicker"), QStringLiteral("Select one or multiple flats."),
                                  QStringLiteral("Flat No."), QStringLiteral("Select one or multiple flats."));
    connect(m_flatPicker, &TapCard::tapped, this, [this] { openPicker(Picker::Flats); });
    form->addWidget(BookingFormLook::row(QStringLiteral("Flat Number"), m_flatPicker));
    m_flatArea = BookingFormLook::field(QStringLiteral("flatAreaField"), QStringLiteral("Area"));
    // Closed to typing, yet its text is an input: customChargesCalculation reads the area from it,
    // in the form prefill writes, such as "850 SqFt". Changing how the area is shown therefore
    // touches the price as well.
    m_flatArea->setEnabled(false);
    form->addWidget(BookingFormLook::row(QStringLiteral("Flat Area"), m_flatArea));
    m_finishingPicker = new PickerTile(QStringLiteral("finishingPicker"), QStringLiteral("Select finishing type"),
                                       QStringLiteral("Finishing Type"), QStringLiteral("Select finishing type"));
    connect(m_finishingPicker, &TapCard::tapped, this, [this] { openPicker(Picker::Finishing); });
    form->addWidget(BookingFormLook::row(QStringLiteral("Finishing Type"), m_finishingPicker));

    m_rate = moneyField(QStringLiteral("rateField"), QStringLiteral("Enter Rate Per Sq.Ft."));
    // The event filter sees Tab and the loss of focus, while Return arrives through returnPressed.
    // Together they cover the ways of finishing a price, so the sums are not redone at each key.
    m_rate->installEventFilter(this);
    // Rate and agreement value are partners: each names the other here, so that emptying one can
    // empty the other in priceSubmitted.
    connect(m_rate, &QLineEdit::returnPressed, this, [this] { priceSubmitted(m_rate, m_agreement); });
    form->addWidget(BookingFormLook::row(QStringLiteral("Rate Per Sq.Ft."), m_rate));
    m_agreement = moneyField(QStringLiteral("agreementField"), QStringLiteral("Enter flat agreement value"));
    m_agreement->installEventFilter(this);
    connect(m_agreement, &QLineEdit::returnPressed, this, [this] { priceSubmitted(m_agreement, m_rate); });
    // Typing only redraws, because the ink of the stamp duty box depends on whether this field is
    // empty. Calculating here could rewrite the text under the user's cursor. redraw does not
    // write to this field, so the signal cannot loop.
    connect(m_agreement, &QLineEdit::textChanged, this, [this] { redraw(); });
    form->addWidget(BookingFormLook::row(QStringLiteral("Flat Agreement Value"), m_agreement));
    m_market = moneyField(QStringLiteral("marketField"), QStringLiteral("Enter flat market value"));
    connect(m_market, &QLineEdit::returnPressed, this, &BookaSaleFormView::customChargesCalculation);
    form->addWidget(BookingFormLook::row(QStringLiteral("Flat Market Value"), m_market));
}

void BookaSaleFormView::buildParkingSection(FormFrame* form) {
    // Parking: the switch, then while it is on the count with the places that may be allotted, and the places.
    auto* parking = new QWidget;
    auto* parkingLine = new QHBoxLayout(parking);
    parkingLine->setContentsMargins(0, 0, 0, 0);
    m_parkingBox = BookingFormLook::checkBox(QStringLiteral("parkingBox"), QStringLiteral("Include Parking"));
    // The clicked signal comes from the user alone, unlike toggled. redraw can therefore call
    // setChecked on the box without running tapParking again.
    connect(m_parkingBox, &QCheckBox::clicked, this, &BookaSaleFormView::tapParking);
    parkingLine->addWidget(m_parkingBox);
    m_parkingCountRow = new QWidget;
    auto* countLine = new QHBoxLayout(m_parkingCountRow);
    countLine->setContentsMargins(10, 0, 0, 0);
    m_parkingCount = BookingFormLook::field(QStringLiteral("parkingCountField"), QStringLiteral("Enter Parking Count"));
    TextFilter::install(m_parkingCount, new DigitsValidator(4));
    connect(m_parkingCount, &QLineEdit::returnPressed, this, &BookaSaleFormView::customChargesCalculation);
    countLine->addWidget(m_parkingCount, 1);
    m_parkingAvailable = new AppText(QStringLiteral("/ 0"), 15);
    m_parkingAvailable->setObjectName(QStringLiteral("parkingAvailable"));
    countLine->addWidget(m_parkingAvailable);
    parkingLine->addWidget(m_parkingCountRow, 1);
    // With stretch 0 this gap yields to the count row, which has stretch 1. Once the count row is
    // hidden, the gap takes the spare width and holds the box at the left.
    parkingLine->addStretch(0);
    form->addWidget(BookingFormLook::row(QStringLiteral("Include Parking"), parking));
    // The last argument receives the text inside the tile; redraw later writes the chosen serial
    // numbers into it.
    m_placeTile = BookingFormLook::tile(QStringLiteral("placeTile"), QStringLiteral("Select Parking Place"),
                                        QStringLiteral("Select Parking Place"), &m_placeNames);
    connect(m_placeTile, &TapCard::tapped, this, &BookaSaleFormView::openParkingPicker);
    // The tile must stay a direct child of this row: redraw hides the tile's parent widget to make
    // the whole row vanish while parking is off. A further container in between would leave an
    // empty row standing.
    form->addWidget(BookingFormLook::row(QString(), m_placeTile));
}

// The other charges and the broker.
void BookaSaleFormView::buildChargesSection(FormFrame* form) {
    m_chargesTile = BookingFormLook::tile(QStringLiteral("chargesTile"), QStringLiteral("Select Other Charges"),
                                          QStringLiteral("Select Other Charges"), &m_chargeNames);
    connect(m_chargesTile, &TapCard::tapped, this, &BookaSaleFormView::openCharges);
    form->addWidget(BookingFormLook::row(QStringLiteral("Other Charges"), m_chargesTile));
    m_totalOtherCharges = BookingFormLook::field(QStringLiteral("totalOtherChargesField"), QStringLiteral("Rs. 0"));
    m_totalOtherCharges->setEnabled(false);
    form->addWidget(BookingFormLook::row(QStringLiteral("Total Other Charges"), m_totalOtherCharges));

    m_brokerPicker = new PickerTile(QStringLiteral("brokerPicker"), QStringLiteral("Broker"), QStringLiteral("Broker"),
                                    QStringLiteral("Select Broker"));
    connect(m_brokerPicker, &TapCard::tapped, this, [this] { openPicker(Picker::Brokers); });
    form->addWidget(BookingFormLook::row(QStringLiteral("Select Broker"), m_brokerPicker));
    m_brokerPercentage =
        BookingFormLook::field(QStringLiteral("brokerPercentageField"), QStringLiteral("Enter broker percentage"));
    form->addWidget(BookingFormLook::row(QStringLiteral("Broker Percentage"), m_brokerPercentage));
}

// The stamp duty and the remark.
void BookaSaleFormView::buildStampDutySection(FormFrame* form) {
    auto* stamp = new QWidget;
    auto* stampLine = new QHBoxLayout(stamp);
    stampLine->setContentsMargins(0, 0, 0, 0);
    m_stampBox = BookingFormLook::checkBox(QStringLiteral("stampDutyBox"), stampDutyLabel());
    // Connected to clicked for the same reason as the parking box: redraw sets the tick from
    // m_isStampDutyIncluded and must not set off tapStampDuty by doing so.
    connect(m_stampBox, &QCheckBox::clicked, this, &BookaSaleFormView::tapStampDuty);
    stampLine->addWidget(m_stampBox);
    m_stampAmount = new AppText(QString(), 15);
    m_stampAmount->setObjectName(QStringLiteral("stampDutyAmount"));
    stampLine->addSpacing(10);
    // The stretch, not the amount, takes the rest of the row: the box stays at the row's start while the
    // amount is hidden.
    stampLine->addWidget(m_stampAmount);
    stampLine->addStretch(1);
    QWidget* stampRow = BookingFormLook::row(stampDutyLabel(), stamp);
    // The row contains two AppTexts, its label and the amount. findChild prefers a direct child to
    // a deeper one, so this gets the label as long as the row holds the label directly and the
    // amount lies inside the inner widget. If it got the amount, redraw would write the label's
    // words over it.
    m_stampLabel = stampRow->findChild<AppText*>();
    form->addWidget(stampRow);

    m_remark = BookingFormLook::textBox(QStringLiteral("remarkField"), QStringLiteral("Enter Remark"), 3);
    form->addWidget(BookingFormLook::row(QStringLiteral("Remark"), m_remark));
}

QWidget* BookaSaleFormView::buildBottomBar() {
    m_totalText = new AppText(QString(), 17, Qt::black, Qt::AlignCenter);
    m_totalText->setObjectName(QStringLiteral("totalValue"));
    m_totalText->setContentsMargins(0, 10, 0, 10);
    const BookingFormLook::ReserveBar bar = BookingFormLook::reserveBar(
        m_totalText, [this] { reserve(); }, [this] { proceed(); });
    // Kept because webServiceForReserveBooking passes this button along with its request.
    m_reserveButton = bar.reserve;
    m_proceedButton = bar.proceed;
    return bar.bar;
}

// Until a reply has brought the percentage the text reads "Stamp Duty Value (%)"; with a
// stamp_durty of 6 it reads "Stamp Duty Value (6%)". redraw asks for it anew each time, so the
// row's label and the box's accessible name follow the reply.
QString BookaSaleFormView::stampDutyLabel() const {
    const QString percent = m_percentagate ? textOf(m_percentagate->stamp_durty) : QString();
    return QStringLiteral("Stamp Duty Value (") + percent + QStringLiteral("%)");
}

// ---- start and load

void BookaSaleFormView::initState() {
    // Cleared before prefill, which may put the remark of a reserved booking here.
    m_remark->clear();
    m_buyerId = m_named.strBuyerID;
    // Must come before the request: apply marks the parking places chosen here and ends in a
    // calculation that reads the area and prices written here.
    prefill();
    fetchDefaultSalesMgtDropdown();
}

// Puts the starting values of the mode into members and fields and redraws once at the end. The
// lists have not arrived yet, so what is chosen by id gets its name from them only after apply;
// the finishing type can already show, because its name is stored with it.
void BookaSaleFormView::prefill() {
    switch (m_mode) {
    case Mode::Reserve: {
        // Reserve mode without a booking record leaves the fields as they are, and the break still
        // reaches the redraw below.
        if (!m_named.flatBuyerRequest)
            break;
        // Several parts of the result are optional. A missing one leaves the member or field at
        // its present value instead of overwriting it with an empty one.
        const BookingRules::ReservePrefill p = BookingRules::reservePrefill(*m_named.flatBuyerRequest);
        if (p.brokerId) {
            m_selectedBrokerId = *p.brokerId;
            m_brokerPercentage->setText(p.brokerPercentage);
        }
        if (p.stampDutyBasis)
            m_stampDutyBasis = *p.stampDutyBasis;
        m_buyerType = p.buyerType;
        m_fundingType = p.fundingType;
        BookingFormLook::BuyerRows{m_buyerName, m_email, m_mobile, m_remark}.fill(p.buyer);
        m_flatAreaTotal = p.flatAreaTotal;
        m_flatArea->setText(p.flatAreaText);
        m_finishingTypeName = p.finishingTypeName;
        m_finishingTypeId = p.finishingTypeId;
        m_rate->setText(p.rateText);
        // Setting this text fires textChanged and thus a redraw while members further down are
        // still unset. That does no harm, since redraw changes no state and the one at the end
        // shows the final values.
        m_agreement->setText(p.agreementText);
        if (p.marketText)
            m_market->setText(*p.marketText);
        if (p.parkingCount) {
            // A stored parking count is what tells that the booking included parking; there is no
            // separate flag. The stamp duty amount below plays the same part for stamp duty.
            m_isParkingIncluded = true;
            m_parkingCount->setText(*p.parkingCount);
        }
        m_podiumIdText = p.podiumId;
        // The chosen places become objects of their own, distinct from those the reply will bring.
        // That is why apply has to match the two by mst_parking_id and not by pointer.
        m_selectedParkingList.clear();
        for (const ParkingList& place : p.places)
            m_selectedParkingList << SharedPlace::create(place);
        m_parkingSerialNos = p.parkingSerialNos;
        m_gstOnTotal = p.gstOnTotal;
        if (p.stampDutyAmount) {
            m_isStampDutyIncluded = true;
            m_stampDutyAmount = *p.stampDutyAmount;
            m_stampDutyText = p.stampDutyText;
        }
        if (p.totalValue)
            m_totalValue = *p.totalValue;
        // The sum of the other charges starts at zero because the charges themselves come with the
        // reply. The calculation in apply then sets it from the charges marked there.
        m_selectedTotalOtherCharges = 0;
        m_selectedChargeNames = p.chargeNames;
        break;
    }
    case Mode::InventoryNew:
        m_selectedFlatIds = m_named.flatNoIds.value_or(QStringList());
        // An area of "850" is shown as "850 SqFt", while m_flatAreaTotal keeps the plain number
        // 850. Text that is no number counts as 0 there.
        m_flatArea->setText(m_named.totalflatAreaCount + QStringLiteral(" SqFt"));
        m_flatAreaTotal = parseNumber(m_named.totalflatAreaCount).value_or(0);
        break;
    case Mode::BookNewSale:
        if (!m_named.buyerName.isEmpty())
            m_buyerName->setText(m_named.buyerName);
        if (!m_named.emailId.isEmpty())
            m_email->setText(m_named.emailId);
        if (!m_named.mobileNumber.isEmpty())
            m_mobile->setText(m_named.mobileNumber);
        break;
    }
    redraw();
}

void BookaSaleFormView::fetchDefaultSalesMgtDropdown() {
    // Both conditions are needed, as textOf below reads the record. Reserve mode without a record
    // sends an empty buyer_id, just as the other modes do.
    const bool reserve = m_mode == Mode::Reserve && m_named.flatBuyerRequest;
    Fields fields = scopeFields(m_scope);
    fields.append({QStringLiteral("buyer_id"), reserve ? textOf(m_named.flatBuyerRequest->flat_buyer_id) : QString()});
    fields.append({QStringLiteral("gst_flag"), QStringLiteral("1")});
    // The reply carries buyers' names and identity numbers: only its status is traced.
    Api::Options options;
    options.trace = Trace::StatusOnly;
    // A failure is shown by the same stack whose retryRequested signal calls this method again.
    Api::fetch<ResponseGetFlatListByProject>(
        kOperationFlats, fields, this, m_latest, [this](ResponseGetFlatListByProject&& r) { apply(std::move(r)); },
        m_frame.stack()->failure(), options);
}

// Takes over a reply. Each list filled from it is first cleared or replaced, so a second reply
// after a retry does not add to the first. The order counts: records first, then the marks of
// places and charges that a booking had chosen, and then the calculation, which needs both.
void BookaSaleFormView::apply(ResponseGetFlatListByProject&& r) {
    m_finishingRecords = std::move(r.finishing_book_list);
    m_podiumRecords.clear();
    for (PodiumList& podium : r.podium_list) {
        Podium entry;
        for (const ParkingList& place : std::as_const(podium.parking_list))
            entry.places << SharedPlace::create(place);
        // The places live on in entry.places as shared objects. Emptying the raw list leaves one
        // set of places, so a selected mark cannot be set on one copy and read from another.
        podium.parking_list.clear();
        entry.record = std::move(podium);
        m_podiumRecords << entry;
    }
    m_flatList.clear();
    for (const FlatList& flat : std::as_const(r.flat_list))
        m_flatList << SharedFlat::create(flat);
    m_customCharges.clear();
    for (const QList<CustomCharge>& group : std::as_const(r.custom_charges)) {
        // Charges are shared objects because each is reached through two lists, m_customCharges
        // and one of the two split off below. A mark or value set through one list is seen through
        // the other.
        QList<SharedCharge> shared;
        for (const CustomCharge& charge : group)
            shared << SharedCharge::create(charge);
        m_customCharges << shared;
    }
    m_brokerRecords = std::move(r.borker_list);
    m_percentagate = std::move(r.percentagate);

    // The free places are added up over all podiums. The number comes as text, and text that is no
    // number adds 0: " 12 " and "" together give 12.
    m_totalAvailableParking = 0;
    for (const Podium& podium : std::as_const(m_podiumRecords))
        m_totalAvailableParking += podium.record.available.trimmed().toLongLong();
    // Marks those places of the reply that are already chosen. A chosen place whose id the reply
    // lacks gets no mark, but it stays in m_selectedParkingList.
    for (const SharedPlace& chosen : std::as_const(m_selectedParkingList))
        for (const Podium& podium : std::as_const(m_podiumRecords))
            for (const SharedPlace& place : podium.places)
                if (place->mst_parking_id == chosen->mst_parking_id)
                    place->selected = QStringLiteral("true");

    m_flatChoices.clear();
    for (const SharedFlat& flat : std::as_const(m_flatList))
        m_flatChoices.append({textOf(flat->flat_id), textOf(flat->flat_name)});
    m_finishingChoices.clear();
    for (const FinishingBookList& f : std::as_const(m_finishingRecords))
        m_finishingChoices.append({textOf(f.mst_finishing_id), textOf(f.mst_finishing_name)});

    // The first group holds the charges that are added to the flat value. value(0) yields an empty
    // list when the reply has no groups, where at(0) would be out of range.
    m_addedToFlatValueCharges = m_customCharges.value(0);
    m_oneTimeCharges.clear();
    // All later groups are joined into one flat list of one-time charges. Groups of 2, 3 and 1
    // charges give 2 charges above and 4 here.
    for (qsizetype i = 1; i < m_customCharges.size(); ++i)
        m_oneTimeCharges << m_customCharges.at(i);

    if (m_mode == Mode::Reserve && m_named.flatBuyerRequest) {
        const get_broker_details::FlatBuyerRequest& booking = *m_named.flatBuyerRequest;
        // The chosen flats are set from the booking as ids; their records are looked up in
        // m_flatList when needed, so the reply's flats must be in place by then.
        m_selectedFlatIds.clear();
        for (const FlatList& flat : booking.selected_flat)
            m_selectedFlatIds << textOf(flat.flat_id);
        if (!textOf(booking.broker_name).isEmpty()) {
            m_selectedBrokerId = textOf(booking.broker_id_fk);
            m_brokerPercentage->setText(textOf(booking.broker_percentage));
        }
        if (!booking.custom_charges.isEmpty()) {
            // The booking's choices are copied onto the reply's charge records, because the
            // calculation works on those. The ids are compared in both lists, and a booked charge
            // that the reply lacks finds no match and is left out.
            m_selectedTotalOtherCharges = 0;
            // A charge named twice takes the later value.
            for (const QList<get_broker_details::CustomCharge>& group : booking.custom_charges)
                for (const get_broker_details::CustomCharge& mine : group)
                    for (const QList<SharedCharge>* list : {&m_addedToFlatValueCharges, &m_oneTimeCharges})
                        for (const SharedCharge& charge : *list)
                            if (charge->charges_id == mine.charges_id) {
                                charge->selected = QStringLiteral("true");
                                charge->value = mine.value;
                            }
        }
    }
    // Runs after the marking above so that the booked charges enter the sums.
    customChargesCalculation();
    m_brokerChoices.clear();
    for (const BorkerList& broker : std::as_const(m_brokerRecords))
        m_brokerChoices.append({textOf(broker.broker_id), textOf(broker.company_name)});
    // Opens proceed and reserve, which would otherwise send a booking before its flats and charges
    // are known.
    m_isLoaded = true;
    // Needed besides the redraw inside the calculation: that one is skipped when a number is
    // missing, and it ran before the broker choices were filled, so the broker's name could not
    // show.
    redraw();
    m_frame.stack()->showContent();
}

// ---- the figures

void BookaSaleFormView::setFieldText(QLineEdit* field, const QString& value) {
    // Equal text is left alone, because setText would drop the selection and the undo history for
    // nothing.
    if (field->text() == value)
        return;
    const int cursor = field->cursorPosition();
    field->setText(value);
    // setText moves the cursor to the end, so it is put back, but no further than the new text
    // reaches. A cursor at 7 in "1250000" lands at 6 in "950000".
    field->setCursorPosition(std::min(cursor, int(value.size())));
}

BookingRules::ChargeContext BookaSaleFormView::chargeContext() const {
    std::optional<double> flatArea = BookingRules::area(m_flatArea->text());
    // An area of 0 is passed on as no area, so the rules see a missing number and not a real zero.
    if (flatArea && *flatArea == 0)
        flatArea.reset();
    // The values go in by position: area, flats, parking count. The flats start empty and are
    // filled by the loop below. The count is worked out from both the number of chosen places and
    // the typed text.
    BookingRules::ChargeContext context{
        flatArea, {}, BookingRules::parkingCount(m_selectedParkingList.size(), m_parkingCount->text())};
    for (const SharedFlat& flat : BookingRules::chosenFlats(m_selectedFlatIds, m_flatList))
        context.flats << *flat;
    return context;
}

// Gathers texts and choices into one PriceInput, lets BookingRules compute, and writes the result
// back. The charges and flats are copied into the input, so the computation itself cannot alter
// the shared records; that happens in the loops after it. On an incomplete input the method leaves
// before changing anything, redraw included.
void BookaSaleFormView::customChargesCalculation() {
    BookingRules::PriceInput in;
    in.areaText = m_flatArea->text();
    in.rateText = m_rate->text();
    in.agreementText = m_agreement->text();
    in.marketText = m_market->text();
    for (const SharedCharge& c : std::as_const(m_addedToFlatValueCharges))
        in.addedToFlatValue << *c;
    for (const SharedCharge& c : std::as_const(m_oneTimeCharges))
        in.oneTime << *c;
    for (const SharedFlat& flat : BookingRules::chosenFlats(m_selectedFlatIds, m_flatList))
        in.chosenFlats << *flat;
    in.parkingIncluded = m_isParkingIncluded;
    in.chosenPlaces = m_selectedParkingList.size();
    in.parkingCountText = m_parkingCount->text();
    in.percentagate = m_percentagate;
    in.stampDutyIncluded = m_isStampDutyIncluded;
    in.stampDutyBasis = m_stampDutyBasis;
    const std::optional<BookingRules::PriceResult> r = BookingRules::customChargesCalculation(in);
    // A number it needs is missing or unreadable: the last complete figures stay.
    if (!r)
        return;
    // Totals belong to charges by position: entry 2 is for the third charge passed in. An empty
    // entry keeps that charge's earlier total_value, and the test against both sizes keeps at() in
    // range.
    for (qsizetype i = 0; i < r->addedTotals.size() && i < m_addedToFlatValueCharges.size(); ++i)
        if (r->addedTotals.at(i))
            m_addedToFlatValueCharges.at(i)->total_value = *r->addedTotals.at(i);
    for (qsizetype i = 0; i < r->oneTimeTotals.size() && i < m_oneTimeCharges.size(); ++i)
        if (r->oneTimeTotals.at(i))
            m_oneTimeCharges.at(i)->total_value = *r->oneTimeTotals.at(i);
    m_selectedTotalOtherCharges = r->selectedTotalOtherCharges;
    m_totalOtherCharges->setText(r->totalOtherChargesText);
    // A field that takes no focus is read by its name alone: the name carries the amount.
    m_totalOtherCharges->setAccessibleName(QStringLiteral("Total Other Charges ") + r->totalOtherChargesText);
    // A price is written only when the result carries one; otherwise the field stays as typed.
    // This can run while the user is in the field, so setFieldText is used to preserve the cursor.
    if (r->rateText)
        setFieldText(m_rate, *r->rateText);
    if (r->agreementText)
        setFieldText(m_agreement, *r->agreementText);
    // Amount and text change together, so what is shown and what is sent as sd_value come from the
    // same calculation. Without a new amount both keep their old values.
    if (r->stampDutyAmount) {
        m_stampDutyAmount = *r->stampDutyAmount;
        m_stampDutyText = r->stampDutyText.value_or(QStringLiteral("0"));
    }
    m_totalValue = r->totalValue;
    m_gstOnTotal = r->gstOnTotal;
    redraw();
    redrawCharges();
}

// Copies the members into the widgets and changes no member itself, so it may be called at any
// point once the form is built. It writes to none of the input fields and so does not disturb
// typing.
void BookaSaleFormView::redraw() {
    m_reserveStrip->setVisible(m_mode == Mode::Reserve);
    m_endBuyer->setTicked(m_buyerType == u"End Buyer");
    m_investor->setTicked(m_buyerType == u"Investor");
    m_selfFunding->setTicked(m_fundingType == u"Self Funding");
    m_bankFunding->setTicked(m_fundingType == u"Bank Funding");

    QStringList flatNames;
    for (const SharedFlat& flat : BookingRules::chosenFlats(m_selectedFlatIds, m_flatList))
        flatNames << textOf(flat->flat_name);
    m_flatPicker->setChosen(flatNames.join(QStringLiteral(", ")));
    QString finishing;
    for (const Choice& c : std::as_const(m_finishingChoices))
        if (c.id == m_finishingTypeId)
            finishing = c.name;
    // An id with no match in the choices, as before the reply arrives, falls back to the name
    // stored with it. With no id at all the picker shows nothing chosen.
    m_finishingPicker->setChosen(finishing.isEmpty() && !m_finishingTypeId.isEmpty() ? m_finishingTypeName : finishing);

    m_parkingBox->setChecked(m_isParkingIncluded);
    // Parking that a booking already includes counts too, so its box gets the same ink before any
    // podium has been loaded.
    BookingFormLook::setCheckBoxInk(m_parkingBox, m_isParkingIncluded || !m_podiumRecords.isEmpty());
    m_parkingCountRow->setVisible(m_isParkingIncluded);
    m_parkingAvailable->setFullText(QStringLiteral("/ ") + QString::number(m_totalAvailableParking));
    m_placeTile->parentWidget()->setVisible(m_isParkingIncluded);
    m_placeNames->setFullText(m_parkingSerialNos);
    m_chargeNames->setFullText(m_selectedChargeNames);

    QString broker;
    for (const Choice& c : std::as_const(m_brokerChoices))
        if (c.id == m_selectedBrokerId)
            broker = c.name;
    m_brokerPicker->setChosen(broker);

    const QString stampLabel = stampDutyLabel();
    m_stampLabel->setFullText(stampLabel);
    m_stampBox->setAccessibleName(stampLabel);
    m_stampBox->setChecked(m_isStampDutyIncluded);
    BookingFormLook::setCheckBoxInk(m_stampBox, m_isStampDutyIncluded || !m_agreement->text().isEmpty());
    m_stampAmount->setVisible(m_isStampDutyIncluded);
    m_stampAmount->setFullText(currencyFormat(m_stampDutyAmount));

    m_totalText->setFullText(QStringLiteral("Total Value (Excl. G.S.T) : ") + currencyFormat(m_totalValue));
}

// ---- keys of the price fields

bool BookaSaleFormView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_rate || watched == m_agreement) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Before the focus moves on.
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
                // Tab on the rate has a rule of its own for a missing area. The loss of focus that
                // follows calculates once more, from the texts this step has left.
                if (watched == m_rate)
                    rateTab();
                else
                    customChargesCalculation();
            }
        } else if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Another window or a menu taking the keyboard is no leaving of the field.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                customChargesCalculation();
        }
    }
    // Nothing is consumed here, so Tab still moves the focus and the field still handles its own
    // events.
    return Screen::eventFilter(watched, event);
}

void BookaSaleFormView::rateTab() {
    // With an area, the rate leads to a calculation. Without one, an agreement value left standing
    // could not be matched to the rate just typed, so it is emptied.
    if (!m_flatArea->text().isEmpty()) {
        customChargesCalculation();
        return;
    }
    m_agreement->clear();
    redraw();
}

void BookaSaleFormView::priceSubmitted(QLineEdit* field, QLineEdit* other) {
    // An emptied price empties the other; a price recalculates once there is an area.
    if (field->text().isEmpty()) {
        other->clear();
        // Needed for the case where the rate was emptied here: only the agreement field redraws by
        // itself when its text changes.
        redraw();
    } else if (!m_flatArea->text().isEmpty()) {
        customChargesCalculation();
    }
}

// ---- actions

BookingRules::FormCheck BookaSaleFormView::formCheck() const {
    // The texts go in as typed. Reading them, and deciding which of them an action requires, is
    // left to BookingRules::firstProblem.
    BookingRules::FormCheck c;
    c.flatsChosen = !m_selectedFlatIds.isEmpty();
    c.rate = m_rate->text();
    c.agreement = m_agreement->text();
    c.mobile = m_mobile->text();
    c.brokerChosen = !m_selectedBrokerId.isEmpty();
    c.parkingIncluded = m_isParkingIncluded;
    c.parkingCount = m_parkingCount->text();
    c.brokerPercentage = m_brokerPercentage->text();
    return c;
}

// Reports one problem at a time: the first one found is shown and stops the action, and an empty
// answer means that the form may go on.
bool BookaSaleFormView::passes(Action action) {
    const QString problem = BookingRules::firstProblem(formCheck(), action);
    if (problem.isEmpty())
        return true;
    showMessageAlert(this, problem);
    return false;
}

void BookaSaleFormView::proceed() {
    if (!m_isLoaded || !passes(Action::Proceed))
        return;
    // Carries the form to the next screen; nothing is sent to the server here. Flats and parking
    // places go over as shared pointers, so a later change to such a record is seen by this form
    // too.
    BookingHandOver h;
    h.rate_put = BookingRules::money(m_rate->text()).value_or(0);
    h.total_value = shortestNumberText(m_totalValue);
    h.customer_charges = BookingRules::chosenCharges(m_addedToFlatValueCharges, m_oneTimeCharges);
    h.flatList = BookingRules::chosenFlats(m_selectedFlatIds, m_flatList);
    // Places chosen before parking was switched off are kept for switching it on again, not booked.
    if (m_isParkingIncluded)
        h.parkinglist = m_selectedParkingList;
    h.buyer_email = m_email->text();
    h.buyer_number = m_mobile->text();
    h.buyer_name = m_buyerName->text();
    // "End Buyer" gives "0" and any other value "1". webServiceForReserveBooking uses the same
    // coding, so the two must change together.
    h.flag_investor = m_buyerType == u"End Buyer" ? QStringLiteral("0") : QStringLiteral("1");
    h.area_sqft = m_flatAreaTotal;
    QStringList names;
    for (const SharedFlat& flat : std::as_const(h.flatList))
        names << textOf(flat->inventry_flat_name);
    h.inventry_flat_name = names.join(QStringLiteral(", "));
    h.funding_type = m_fundingType;
    h.broker_id = m_selectedBrokerId;
    h.broker_percentage = BookingRules::cleanPercent(m_brokerPercentage->text());
    h.flat_buyer_id = m_buyerId;
    h.finishing_type = m_finishingTypeName;
    h.flat_area = BookingRules::cleanMoney(m_flatArea->text());
    h.flat_value = BookingRules::cleanMoney(m_agreement->text());
    h.gst_value = shortestNumberText(m_gstOnTotal);
    h.flat_market_value = BookingRules::cleanMoney(m_market->text());
    h.no_of_park = m_parkingCount->text();
    h.podium_id = m_podiumIdText;
    h.flat_remark = m_remark->toPlainText();
    h.sd_value = m_stampDutyText;
    h.flag_stump_cal = QString::number(m_stampDutyBasis);
    navigator()->push(new BuyerDetailsView(m_scope, h));
}

void BookaSaleFormView::reserve() {
    if (!m_isLoaded || !passes(Action::Reserve))
        return;
    // The request sits in the callback, so passing the checks alone does not send anything.
    BookingFormLook::askToReserve(this, [this] { webServiceForReserveBooking(); });
}

void BookaSaleFormView::webServiceForReserveBooking() {
    const QString investor = m_buyerType == u"End Buyer" ? QStringLiteral("0") : QStringLiteral("1");
    // Only a reserved booking that came with its record has an id to send; otherwise flat_buyer_id
    // goes out empty.
    const QString bookingId = m_mode == Mode::Reserve && m_named.flatBuyerRequest
                                  ? textOf(m_named.flatBuyerRequest->flat_buyer_id)
                                  : QString();
    // Flats, charges and parking places travel as JSON text inside ordinary fields. As in proceed,
    // places chosen before parking was switched off are left out, by sending an empty list.
    Fields fields = scopeFields(m_scope);
    fields << qMakePair(QStringLiteral("buyer_name"), m_buyerName->text())
           << qMakePair(QStringLiteral("flat_area"), m_flatArea->text())
           << qMakePair(QStringLiteral("rate_put"), BookingRules::withoutSymbolAndCommas(m_rate->text()))
           << qMakePair(QStringLiteral("flat_value"), BookingRules::withoutSymbolAndCommas(m_agreement->text()))
           << qMakePair(QStringLiteral("flat_market_value"), BookingRules::withoutSymbolAndCommas(m_market->text()))
           << qMakePair(QStringLiteral("brokerage_value"), QStringLiteral("0"))
           << qMakePair(QStringLiteral("sd_value"), m_stampDutyText)
           << qMakePair(QStringLiteral("gst_value"), shortestNumberText(m_gstOnTotal))
           << qMakePair(QStringLiteral("total_value"), shortestNumberText(m_totalValue))
           << qMakePair(QStringLiteral("finshing_type"), m_finishingTypeId)
           << qMakePair(QStringLiteral("payment_term_type"), QStringLiteral("0"))
           << qMakePair(QStringLiteral("payment_term_json"), QString())
           << qMakePair(QStringLiteral("buyer_email"), m_email->text())
           << qMakePair(QStringLiteral("buyer_number"), m_mobile->text())
           << qMakePair(QStringLiteral("podium_id"), m_podiumIdText)
           << qMakePair(QStringLiteral("no_of_park"), m_parkingCount->text())
           << qMakePair(QStringLiteral("flatList"),
                        BookingRules::toJsonText(BookingRules::chosenFlats(m_selectedFlatIds, m_flatList)))
           << qMakePair(QStringLiteral("flat_booking_status"), QStringLiteral("3"))
           << qMakePair(QStringLiteral("customer_charges"), BookingRules::toJsonText(BookingRules::chosenCharges(
                                                                m_addedToFlatValueCharges, m_oneTimeCharges)))
           << qMakePair(QStringLiteral("flag_investor"), investor) << qMakePair(QStringLiteral("aadhar_no"), QString())
           << qMakePair(QStringLiteral("pan_no"), QString()) << qMakePair(QStringLiteral("flat_buyer_id"), bookingId)
           << qMakePair(QStringLiteral("parkinglist"),
                        BookingRules::toJsonText(m_isParkingIncluded ? m_selectedParkingList : QList<SharedPlace>()))
           << qMakePair(QStringLiteral("broker_id"), m_selectedBrokerId)
           << qMakePair(QStringLiteral("broker_percentage"), m_brokerPercentage->text())
           << qMakePair(QStringLiteral("flag_stump_cal"), QString::number(m_stampDutyBasis))
           << qMakePair(QStringLiteral("lead_id"), m_linkedLeadId)
           << qMakePair(QStringLiteral("flat_remark"), m_remark->toPlainText())
           << qMakePair(QStringLiteral("flat_funding_type"),
                        m_fundingType == u"Self Funding" ? QStringLiteral("0") : QStringLiteral("1"));
    Api::ActOptions options;
    options.button = m_reserveButton;
    // As when loading, only the status is traced, since the buyer's name, email and number are
    // part of this exchange.
    options.call.trace = Trace::StatusOnly;
    Api::act<Api::NoPayload>(
        this, QStringLiteral("set-flat-book"), fields,
        [self = QPointer(this)](Api::NoPayload&&) {
            // The screen may have been closed while the request ran; the pointer is then null and
            // there is nothing left to update.
            if (!self)
                return;
            // Going back waits in the dialog's callback so that the message can be read first. The
            // pointer is tested again there, because the screen may vanish while the dialog is
            // open.
            showCloseDialog(self, QString(), QStringLiteral("Successfully updated your flat details."), [self] {
                if (self)
                    self->back();
            });
        },
        options);
}

void BookaSaleFormView::rejectReserveInventoryModal() {
    PlainDialog::Options look;
    look.buttonWidth = 250;
    auto* dialog = new PlainDialog(QStringLiteral("Are you sure you want to reject this booking?"), look);
    dialog->setObjectName(QStringLiteral("rejectDialog"));
    QPointer<PlainDialog> guard(dialog);
    QPushButton* no = dialog->addButton(QStringLiteral("NO"), [guard] {
        if (guard)
            guard->closeDialog();
    });
    QPushButton* yes = dialog->addButton(QStringLiteral("YES"), [this] { rejectReserveInventory(); });
    // rejectReserveInventory finds the button by this name, so the two strings must stay equal.
    yes->setObjectName(QStringLiteral("rejectYesButton"));
    // NO is both the cancel and the default button, so a hasty key press does not reject the
    // booking.
    dialog->setCancelButton(no);
    dialog->setDefaultButton(no);
    // Remembered so that the request can find its button and, on success, close the dialog.
    m_rejectDialog = dialog;
    navigator()->pushDialog(dialog);
}

void BookaSaleFormView::rejectReserveInventory() {
    Fields fields = scopeFields(m_scope);
    fields << qMakePair(QStringLiteral("flat_buyer_id"), m_named.flatbuyerid)
           << qMakePair(QStringLiteral("status"), QStringLiteral("2"))
           << qMakePair(QStringLiteral("flat_id_fk"), m_named.flatidfk);
    Api::ActOptions options;
    // If the dialog is gone by now, the request simply runs without a button.
    options.button =
        m_rejectDialog ? m_rejectDialog->findChild<QPushButton*>(QStringLiteral("rejectYesButton")) : nullptr;
    options.call.trace = Trace::StatusOnly;
    // The dialog stays open while the request runs and after a refusal.
    Api::act<Api::NoPayload>(
        this, QStringLiteral("set-flat-status"), fields,
        [self = QPointer(this)](Api::NoPayload&&) {
            if (!self)
                return;
            // The dialog goes first, then the screen beneath it. This runs on success alone, so
            // after a refusal the user can still answer again or choose NO.
            if (self->m_rejectDialog)
                self->m_rejectDialog->closeDialog();
            self->back();
        },
        options);
}

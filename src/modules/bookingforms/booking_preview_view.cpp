/*
 * Draws up a purchase order preview for a booking that is not made yet, and then makes the booking
 * on request. Opening the screen first copies an investor's buyers into the flats and then
 * requests the document; a retry repeats only the request. The preview and the sale upload build
 * their fields with the same function, so both describe the same booking, while a membership fills
 * a record of its own and goes to another operation. Either success ends in one dialog, whose
 * button pops the whole chain of booking screens.
 */
#include "modules/bookingforms/booking_preview_view.h"

#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app_services.h"
#include "core/multipart_upload.h"
#include "core/number_format.h"
#include "core/rules/preview_rules.h"
#include "core/service_config.h"
#include "modules/bookingforms/booking_rules.h"
#include "modules/bookingforms/membership_rules.h"
#include "modules/bookingforms/records/get_sale_booking_preview.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/navigation/api.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/bottom_buttons.h"
#include "ui/parts/preview_parts.h"
#include "ui/widgets/embedded_pdf_view.h"

using get_sale_booking_preview::ResponseWebgetSalePreview;

BookingPreviewView::BookingPreviewView(const ProjectScope& scope, const PreviewHandOver& booking, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_booking(booking)
    , m_frame(this, scope.projectName.toUpper() + QStringLiteral(" -- PURCHASE ORDER PREVIEW"))
    , m_pdf(new EmbeddedPdfView) {
    setObjectName(QStringLiteral("bookingPreviewView"));
    PreviewParts::addActions(m_frame.bar(), m_pdf, {});
    m_frame.stack()->setContent(m_pdf);
    connect(m_frame.stack(), &StateStack::retryRequested, this, &BookingPreviewView::wsSaleBookingPreview);
    // A document can still fail after its address was accepted, when the request's own failure
    // handler no longer applies. This handler covers that case and passes on whether the view can
    // retry.
    connect(m_pdf, &EmbeddedPdfView::settled, this, [this](bool ok) {
        if (!ok)
            m_frame.stack()->showDocumentFailed(m_pdf->canRetry());
    });
    // The booking does not wait for the document: it may be made while the preview loads or after it failed.
    m_bookButton = BottomButtons::bottomButton(QStringLiteral("SET PAYMENT TERMS & BOOK"), [this] { book(); });
    m_bookButton->setObjectName(QStringLiteral("bookButton"));
    // The cast is unchecked: it relies on this screen's layout being a QVBoxLayout by the time the
    // constructor body runs. The button goes below whatever that layout already holds.
    static_cast<QVBoxLayout*>(layout())->addWidget(m_bookButton);
}

void BookingPreviewView::initState() {
    // An investor's buyers go into their flats, the booking form's own records.
    const PaymentTermsHandOver& t = m_booking.terms;
    // Any flag other than "0" counts as an investor, the same reading that reservePrefill uses for
    // the buyer type.
    if (t.booking.flag_investor != u"0") {
        const QList<flat_buyers_list::BuyerListDetail>& buyers = *t.documents.arrBuyerDetails;
        // Flats and buyers are paired by position, and the loop stops at the shorter list. With
        // three flats and two buyers the third flat keeps the buyer fields it had.
        for (qsizetype i = 0; i < t.booking.flatList.size() && i < buyers.size(); ++i) {
            const BookingRules::SharedFlat& flat = t.booking.flatList.at(i);
            // A null flat is passed over without shifting the pairing, because the index moves on
            // for both lists.
            if (!flat)
                continue;
            const flat_buyers_list::BuyerListDetail& buyer = buyers.at(i);
            // These writes go through the shared pointer into the record itself, so other holders
            // of the same flat see the buyer too.
            flat->buyer_name = buyer.buyer_name;
            flat->mobile_number = buyer.mobile_number;
            flat->emailid = buyer.emailid;
            flat->address = buyer.address;
            flat->pan = buyer.pan;
            flat->aadhar = buyer.aadhar;
        }
    }
    // This has to come after the copying, since the request serialises the flats with their
    // buyers.
    wsSaleBookingPreview();
}

// Builds the fields afresh from the hand-over at each call. Lists travel as JSON text, and the
// form's display names become codes: "Finished" is sent as "2" and other finishing types as "1",
// "Self Funding" as "0" and other funding as "1". A change here affects both the preview and the
// sale.
Fields BookingPreviewView::bookingFields() const {
    const PaymentTermsHandOver& t = m_booking.terms;
    const BookingHandOver& b = t.booking;
    return {
        {QStringLiteral("user_id"), userId()},
        {QStringLiteral("project_id"), m_scope.projectId},
        {QStringLiteral("buyer_name"), b.buyer_name},
        {QStringLiteral("flat_area"), b.flat_area},
        {QStringLiteral("rate_put"), fixedDecimals(b.rate_put, 2)},
        {QStringLiteral("flat_value"), b.flat_value},
        {QStringLiteral("brokerage_value"), QStringLiteral("0")},
        {QStringLiteral("sd_value"), b.sd_value},
        {QStringLiteral("gst_value"), b.gst_value},
        {QStringLiteral("total_value"), b.total_value},
        {QStringLiteral("finshing_type"), b.finishing_type == u"Finished" ? QStringLiteral("2") : QStringLiteral("1")},
        {QStringLiteral("payment_term_json"), toJson(m_booking.paymentStages)},
        {QStringLiteral("buyer_email"), b.buyer_email},
        {QStringLiteral("buyer_number"), b.buyer_number},
        {QStringLiteral("podium_id"), b.podium_id},
        {QStringLiteral("no_of_park"), b.no_of_park},
        {QStringLiteral("flatList"), BookingRules::toJsonText(b.flatList)},
        {QStringLiteral("customer_charges"), BookingRules::toJsonText(b.customer_charges)},
        {QStringLiteral("flat_booking_status"), QStringLiteral("0")},
        {QStringLiteral("flag_investor"), b.flag_investor},
        {QStringLiteral("aadhar_no"), t.aadhar_no},
        {QStringLiteral("pan_no"), t.pan_no},
        {QStringLiteral("flat_buyer_id"), b.flat_buyer_id},
        {QStringLiteral("parkinglist"), BookingRules::toJsonText(b.parkinglist)},
        {QStringLiteral("address"), t.strAddress.value_or(QString())},
        {QStringLiteral("broker_id"), b.broker_id},
        {QStringLiteral("broker_percentage"), b.broker_percentage},
        {QStringLiteral("towar_id"), m_scope.towarId},
        {QStringLiteral("flat_market_value"), b.flat_market_value},
        {QStringLiteral("flag_stump_cal"), b.flag_stump_cal},
        {QStringLiteral("lead_id"), QString()},
        {QStringLiteral("payment_term_type"), m_booking.payment_term_type},
        {QStringLiteral("flat_remark"), b.flat_remark},
        {QStringLiteral("flat_booking_remark"), b.flat_remark},
        {QStringLiteral("flat_funding_type"),
         b.funding_type == u"Self Funding" ? QStringLiteral("0") : QStringLiteral("1")}};
}

void BookingPreviewView::wsSaleBookingPreview() {
    m_frame.stack()->showLoading();
    Fields fields = bookingFields();
    // Added to the local copy, so the sale upload, which calls bookingFields itself, does not
    // carry it.
    fields << qMakePair(QStringLiteral("fluter"), QStringLiteral("1"));
    Api::Options options;
    // The fields and the reply carry names, PAN and Aadhaar numbers and addresses.
    options.trace = Trace::StatusOnly;
    Api::fetch<ResponseWebgetSalePreview>(
        QStringLiteral("template-flat-sell-before"), fields, this,
        [this](ResponseWebgetSalePreview&& r) {
            // Only a web address is opened; the file name is percent-encoded into it.
            const QUrl address = PreviewRules::documentUrl(r.filePath, r.fileName);
            // A reply can succeed and still name no address that may be opened; this is shown as a
            // failure of the page.
            if (address.isEmpty()) {
                m_frame.stack()->showFailed();
                return;
            }
            // The content is shown before loading starts, so a later settled(false) can still
            // replace it with the failed state.
            m_frame.stack()->showContent();
            m_pdf->load(services().network, address);
        },
        m_frame.stack()->failure(), options);
}

// Only the exact text "1" leads to a membership; any other value is booked as a sale.
void BookingPreviewView::book() {
    if (m_booking.terms.memberShipform == u"1")
        webServiceForReserveBooking();
    else
        submitSaleBooking();
}

void BookingPreviewView::submitSaleBooking() {
    MultipartUpload upload;
    upload.url = ServiceConfig::operationUrl(QStringLiteral("set-flat-book"));
    upload.fields = bookingFields();
    upload.header = UploadHeader::Authorization;
    upload.mediaType = UploadMediaType::Default;
    const BuyerDocuments& d = m_booking.terms.documents;
    // The field name takes the pick's own index, not its place in the list: a pick with index 2 is
    // sent as pan_image_2 even when it comes first. std::as_const keeps the loop from detaching
    // the shared list.
    for (const flat_buyer_upload_files::BuyerUploadFiles& pick : std::as_const(*d.arrPanFilesUpload))
        upload.files.append({QStringLiteral("pan_image_") + QString::number(pick.index), pick.imageData.path});
    for (const flat_buyer_upload_files::BuyerUploadFiles& pick : std::as_const(*d.arrAadharFilesUpload))
        upload.files.append({QStringLiteral("aadhar_image_") + QString::number(pick.index), pick.imageData.path});
    Api::ActOptions options;
    options.button = m_bookButton;
    options.call.only200 = true;
    Api::actUpload<Api::NoPayload>(
        this, upload,
        [self = QPointer(this)](Api::NoPayload&&) {
            // The screen may be gone when the reply arrives. The QPointer is then null and no
            // dialog is pushed, although the booking has been made.
            if (self)
                self->booked(QStringLiteral("Successfully booked a flat."));
        },
        options);
}

// Sends a smaller set than the sale: no rate, area, charges, parking or broker, and no image
// files, but the member's data from the terms step.
void BookingPreviewView::webServiceForReserveBooking() {
    const PaymentTermsHandOver& t = m_booking.terms;
    const BookingHandOver& b = t.booking;
    MembershipRules::MemberBooking m;
    m.user_id = userId();
    m.project_id = m_scope.projectId;
    m.towar_id = m_scope.towarId;
    m.buyer_name = b.buyer_name;
    m.flat_value = b.flat_value;
    m.gst_value = b.gst_value;
    m.total_value = b.total_value;
    m.payment_term_json = toJson(m_booking.paymentStages);
    m.buyer_email = b.buyer_email;
    m.buyer_number = b.buyer_number;
    // For an investor these flats already hold the buyers that initState copied in.
    m.flatList = BookingRules::toJsonText(b.flatList);
    m.flat_booking_status = QStringLiteral("0");
    m.flag_investor = b.flag_investor;
    m.aadhar_no = t.aadhar_no;
    m.flat_buyer_id = b.flat_buyer_id;
    m.flat_remark = b.flat_remark;
    m.member = t.member;
    const Fields fields = MembershipRules::memberBookingFields(m);
    Api::ActOptions options;
    options.button = m_bookButton;
    // These fields carry names, an Aadhaar number and contact data too, so the trace is limited as
    // for the preview.
    options.call.trace = Trace::StatusOnly;
    Api::act<Api::NoPayload>(
        this, QStringLiteral("set-flat-member-book"), fields,
        [self = QPointer(this)](Api::NoPayload&&) {
            if (self)
                self->booked(QStringLiteral("Successfully updated your flat details."));
        },
        options);
}

void BookingPreviewView::booked(const QString& message) {
    PlainDialog::Options look;
    // A tap outside must not dismiss the dialog, because closing the chain hangs on the CLOSE
    // button and the booking button would otherwise be within reach again.
    look.closesOnOutsideTap = false;
    look.buttonWidth = 100;
    auto* dialog = new PlainDialog(QString(), look);
    dialog->setObjectName(QStringLiteral("bookedDialog"));
    auto* shown = new AppText(message, 17, Qt::black, Qt::AlignCenter);
    shown->setObjectName(QStringLiteral("bookedMessage"));
    dialog->setContent(shown);
    dialog->setDefaultButton(dialog->addButton(QStringLiteral("CLOSE"), [self = QPointer(this)] {
        if (self)
            self->closeChain();
    }));
    navigator()->pushDialog(dialog);
}

// Back to the screen that opened the booking form, however many steps led here.
void BookingPreviewView::closeChain() {
    // The navigator and the route list are held in locals because the pops below remove this
    // screen; the loop uses no member.
    Navigator* nav = navigator();
    const QList<QWidget*> routes = nav->routes();
    // Without a marked route only this screen and whatever lies above it are closed.
    qsizetype start = routes.indexOf(this);
    // Searching from the top finds the nearest marked route, so an older chain further down stays
    // open.
    for (qsizetype i = routes.size() - 1; i >= 0; --i)
        if (routes.at(i) && routes.at(i)->property(startsChainProperty).toBool()) {
            start = i;
            break;
        }
    // Neither a marked route nor this screen is on the stack, so nothing is popped.
    if (start < 0)
        return;
    // The marked route is popped as well. With four routes and the mark at index 1, three pops
    // leave only the route at index 0.
    for (qsizetype n = routes.size() - start; n > 0; --n)
        nav->pop();
}

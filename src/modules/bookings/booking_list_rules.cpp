/*
 * Turns booking, charge, payment and cash-flow records into the texts, flags, addresses and
 * choices that screens show or send, keeping no changing state between calls. A screen's mode and
 * the service's string codes go in; row lines, labels and URLs come out. The booking and buyer
 * rows share the private helpers for funding, parking and cancellation, while memberships take a
 * layout of their own. Codes are compared as exact strings, so an unknown or missing one falls
 * through to the default of its function. Balances are summed and tested in whole hundredths, not
 * as floating-point values.
 */
#include "modules/bookings/booking_list_rules.h"

#include "core/date_format.h"
#include "core/multipart_upload.h"
#include "core/number_format.h"
#include "core/rules/sales_rules.h"
#include "core/service_config.h"

using get_broker_details::FlatBuyerRequest;
using get_flat_list_by_project::CustomCharge;

namespace BookingListRules {

namespace {

QString gstSubLabel(bool gst) {
    return gst ? QStringLiteral("(Incl. GST)") : QStringLiteral("(Excl. GST)");
}

// "(05 Mar 2024)", or nothing without a date.
QString dated(const std::optional<QDateTime>& date) {
    return date ? u'(' + DateFormat::format(*date, QStringLiteral("dd MMM yyyy")) + u')' : QString();
}

// Just "0" reads as self funding; a missing or different code gets the bank text.
QString funding(const FlatBuyerRequest& b) {
    return b.flat_funding_type == QLatin1String("0") ? QStringLiteral("(Self Funding)")
                                                     : QStringLiteral("(Bank Funding)");
}

// The count comes from its own field and isn't derived from the list, so the two can differ. A
// count of "2" with serials "P1" and "P2" gives "2 (P1, P2)"; without serials the count stands
// alone, with no brackets.
QString parking(const FlatBuyerRequest& b) {
    QStringList serials;
    for (const auto& p : b.parking_list)
        serials << textOf(p.parking_serial_no);
    const QString joined = serials.join(QStringLiteral(", "));
    const QString count = textOf(b.no_of_parking);
    return joined.isEmpty() ? count : count + QStringLiteral(" (") + joined + u')';
}

// The two lines are independent: a reason is shown even when the status is not "4". The reason is
// tested trimmed but shown as it came, so one made of blanks adds no line. Both callers run this
// last, which keeps these lines at the end of the row.
void addCancellation(QList<RowLine>& lines, const FlatBuyerRequest& b) {
    if (b.buyer_flat_status == QLatin1String("4"))
        lines.append({QStringLiteral("Status"), {}, {}, QStringLiteral("Cancellation Request"), true});
    if (b.request_cancelation_res && !b.request_cancelation_res->trimmed().isEmpty())
        lines.append({QStringLiteral("Cancellation Reason"), {}, {}, *b.request_cancelation_res});
}

// A fixed set of nine lines: missing data leaves a value empty but doesn't drop its line. The
// remark and the approver come from the booking itself, yet they are filled only when there are
// member details.
QList<RowLine> membershipLines(const FlatBuyerRequest& b, bool gst) {
    const bool members = !b.member_details.isEmpty();
    // Takes the field as a small function so that the emptiness check stands in one place: first()
    // must not be called on an empty list.
    const auto member = [&b](auto field) {
        return b.member_details.isEmpty() ? QString() : textOf(field(b.member_details.first()));
    };
    return {
        {QStringLiteral("Membership No."), {}, {}, textOf(b.flat_buyer_order_no)},
        {QStringLiteral("Membership Name."), {}, {}, textOf(b.flat_buyer_name)},
        {QStringLiteral("Membership Amt."),
         gstSubLabel(gst),
         {},
         money(gst ? b.flat_total_value_with_gst : b.flat_total_without_gst)},
        // A membership without its flat shows an empty unit.
        {QStringLiteral("Unit."),
         {},
         {},
         b.selected_flat.isEmpty() ? QString() : textOf(b.selected_flat.first().inventry_flat_name)},
        {QStringLiteral("Spouse Name."), {}, {}, member([](const auto& m) { return m.spouse_name; })},
        {QStringLiteral("Requested By"), {}, {}, textOf(b.flat_requested_by_name)},
        {QStringLiteral("Membership Period."), {}, {}, member([](const auto& m) { return m.member_ship_period; })},
        {QStringLiteral("Remark."), {}, {}, members ? textOf(b.flat_booking_remark) : QString()},
        {QStringLiteral("Approved By."), {}, {}, members ? textOf(b.flat_approved_by_name) : QString()},
    };
}
} // namespace

// Modes other than these two, kSalesRequest included, ask for "0".
QString statusForMode(const QString& mode) {
    if (mode == kSoldInventory)
        return QStringLiteral("1");
    if (mode == kReserve)
        return QStringLiteral("3");
    return QStringLiteral("0");
}

QString listTitle(const QString& mode) {
    if (mode == kSalesRequest)
        return QStringLiteral("SALES REQUEST");
    if (mode == kSoldInventory)
        return QStringLiteral("SOLD INVENTORY");
    return QStringLiteral("RESERVED INVENTORY");
}

// The opposite of the two flags below, so the three can't be merged or swapped: with GST on, this
// gives "0" and they give "1".
QString bookingListGstFlag(bool gst) {
    return gst ? QStringLiteral("0") : QStringLiteral("1");
}

QString buyersListGstFlag(bool gst) {
    return gst ? QStringLiteral("1") : QStringLiteral("0");
}

QString cashFlowGstFlag(bool gst) {
    return gst ? QStringLiteral("1") : QStringLiteral("0");
}

QString money(const Text& amount) {
    return SalesRules::money(textOf(amount));
}

// The order of the appends is the order on screen. The membership check comes first, so for those
// rows the mode has no effect and neither the documents link nor the cancellation lines appear.
QList<RowLine> bookingLines(const FlatBuyerRequest& b, bool gst, const QString& mode, const QString& membershipFlag) {
    if (membershipFlag == u"1")
        return membershipLines(b, gst);
    QList<RowLine> lines{{QStringLiteral("Booking No."), {}, textOf(b.flat_buyer_order_no), funding(b)},
                         {QStringLiteral("Buyer's Name"), {}, {}, textOf(b.flat_buyer_name)}};
    // The dereference relies on this check: it is reached only when the broker name has text.
    if (!textOf(b.broker_name).isEmpty())
        lines.append({QStringLiteral("Broker Name"), {}, {}, *b.broker_name});
    lines.append({QStringLiteral("Total Flat Value"),
                  gstSubLabel(gst),
                  {},
                  money(gst ? b.flat_total_value_with_gst : b.flat_total_without_gst)});
    // With GST on, the row shows two amounts: the total including GST above, and here the value
    // GST is payable on. With GST off, this line is left out and the total comes from the field
    // without GST.
    if (gst)
        lines.append(
            {QStringLiteral("Flat Value"), QStringLiteral("(As Per GST Payable)"), {}, money(b.flat_total_value)});
    lines.append({QStringLiteral("Unit"), {}, {}, textOf(b.inventry_flat_name)});
    lines.append({QStringLiteral("No. of Parking"), {}, {}, parking(b)});
    lines.append(
        {QStringLiteral("Requested By"), {}, {}, textOf(b.flat_requested_by_name) + u' ' + dated(b.flat_request_date)});
    lines.append(
        {QStringLiteral("Reserved By"), {}, {}, textOf(b.flat_reserved_by_name) + u' ' + dated(b.reserved_date)});
    lines.append({QStringLiteral("Remark"), {}, {}, textOf(b.flat_booking_remark)});
    // The approver is read once because the text decides whether a date follows. "Admin" approved
    // on 5 March 2024 gives "Admin (05 Mar 2024)", while "--" stays as it is, even if the record
    // has a date.
    const QString approver = textOf(b.flat_approved_by_name);
    RowLine approved{QStringLiteral("Approved By"),
                     {},
                     {},
                     approver == u"--" ? approver : approver + u' ' + dated(b.flat_approved_date)};
    // This flag puts "View Docs" on the approver's line, so for bookings the link exists in sold
    // mode only.
    approved.docs = mode == kSoldInventory;
    lines.append(approved);
    addCancellation(lines, b);
    return lines;
}

// Close to bookingLines, but with no broker, no reserver and no dates, and with the documents link
// on every row. A change to a line the two have in common has to be made in both.
QList<RowLine> buyerLines(const FlatBuyerRequest& b, bool gst, const QString& typeId) {
    QList<RowLine> lines{{QStringLiteral("Booking No."), {}, textOf(b.flat_buyer_order_no), funding(b)},
                         {QStringLiteral("Buyer's Name"), {}, {}, textOf(b.flat_buyer_name)},
                         {QStringLiteral("Total Flat Value"),
                          gstSubLabel(gst),
                          {},
                          money(gst ? b.flat_total_value_with_gst : b.flat_total_without_gst)}};
    if (gst)
        lines.append(
            {QStringLiteral("Flat Value"), QStringLiteral("(As Per GST Payable)"), {}, money(b.flat_total_value)});
    // The type id decides just this one line. For "1" the label is empty and the line is dropped;
    // for "2" show_value appears as "Payment Received".
    const BuyerType type = buyerType(typeId);
    if (!type.paymentLabel.isEmpty())
        lines.append({type.paymentLabel, {}, {}, money(b.show_value)});
    lines.append({QStringLiteral("Unit"), {}, {}, textOf(b.inventry_flat_name)});
    lines.append({QStringLiteral("No. of Parking"), {}, {}, parking(b)});
    lines.append({QStringLiteral("Requested By"), {}, {}, textOf(b.flat_requested_by_name)});
    lines.append({QStringLiteral("Remark"), {}, {}, textOf(b.flat_booking_remark)});
    RowLine approved{QStringLiteral("Approved By"), {}, {}, textOf(b.flat_approved_by_name)};
    approved.docs = true;
    lines.append(approved);
    addCancellation(lines, b);
    return lines;
}

// Trimming removes the joining blank when either part is empty: number "17" without a name gives
// "17", not "17 ".
QString rowName(const FlatBuyerRequest& b) {
    return QString(textOf(b.flat_buyer_order_no) + u' ' + textOf(b.flat_buyer_name)).trimmed();
}

// An empty payment label is a signal to buyerLines to leave the payment line out, not a text to
// show. Ids other than "1", "2" and "3" count as payments still to receive.
BuyerType buyerType(const QString& typeId) {
    if (typeId == u"1")
        return {QStringLiteral("TOTAL SOLD "), {}};
    if (typeId == u"2")
        return {QStringLiteral("PAYMENT RECEIVED"), QStringLiteral("Payment Received")};
    if (typeId == u"3")
        return {QStringLiteral("PAYMENT OVERDUE"), QStringLiteral("Payment Overdue")};
    return {QStringLiteral("PAYMENT TO RECEIVE"), QStringLiteral("Payment to Receive")};
}

// Sold mode offers other charges alone, at full width, and leaves the booking button at None. In
// the other modes an ordinary booking with charges gets two halves, while a membership gets one
// full-width booking button.
DetailButtons detailButtons(const QString& mode, const QString& membershipFlag, const Text& otherChargesFlag,
                            const Text& status) {
    using Width = DetailButtons::Width;
    const bool ordinary = membershipFlag == u"0";
    // Charges need both flags: a membership never shows them, even if its charges flag is "1".
    const bool charges = ordinary && otherChargesFlag == QLatin1String("1");
    DetailButtons out;
    if (mode == kSoldInventory) {
        out.otherCharges = charges ? Width::Full : Width::None;
        return out;
    }
    out.otherCharges = charges ? Width::Half : Width::None;
    out.booking = ordinary ? Width::Half : Width::Full;
    // The same status "4" that makes addCancellation write "Cancellation Request" turns the
    // booking button into the cancel button.
    out.cancel = status == QLatin1String("4");
    return out;
}

// A missing or unknown status counts as open, so a stage is never marked paid or overdue without
// its exact code.
StageMark stageMark(const Text& doneStatus) {
    if (doneStatus == QLatin1String("1"))
        return StageMark::Paid;
    if (doneStatus == QLatin1String("2"))
        return StageMark::Overdue;
    return StageMark::Open;
}

// The position of a group carries its meaning, so the outer list must not be sorted or stripped of
// empty groups beforehand. Groups of 2, 1 and 3 charges give 2 added to the flat value and 4
// one-time; no groups give two empty lists.
Charges splitCharges(const QList<QList<CustomCharge>>& groups) {
    Charges out;
    for (qsizetype i = 0; i < groups.size(); ++i)
        (i == 0 ? out.addedToFlatValue : out.oneTime).append(groups.at(i));
    return out;
}

QString chargeValueText(const CustomCharge& charge) {
    // An empty value is caught before money(), which would show "--" for it; a charge without a
    // value reads as zero here.
    const QString value = textOf(charge.value).isEmpty() ? QStringLiteral("₹0") : money(charge.value);
    return value + u' ' + textOf(charge.unit);
}

QString chargeTotalText(const CustomCharge& charge) {
    return textOf(charge.total_value).isEmpty() ? QStringLiteral("₹0") : money(charge.total_value);
}

// The dot is required first, so a file named just "pdf" is not taken for a PDF.
bool isPdfFile(const QString& name) {
    return name.contains(u'.') && fileExtension(name) == u"pdf";
}

QUrl registrationDocUrl(const QString& name) {
    return ServiceConfig::mediaUrl(QStringLiteral("images/flat-register-document"), name);
}

// Returns positions in `all`, not copies, so the result holds only as long as that list keeps its
// order and length.
QList<int> searchPayments(const QList<ws_get_buyer_payment_details::FlatPaymentHistory>& all, const QList<int>& shown,
                          const QString& text) {
    if (text.isEmpty()) {
        QList<int> every;
        for (int i = 0; i < all.size(); ++i)
            every << i;
        return every;
    }
    // One or two characters leave the display as it was. Typing "ma" after "mar" therefore keeps
    // the hits for "mar", and only clearing the text brings back the full list.
    if (text.size() < 3)
        return shown;
    QList<int> hits;
    // The search runs over the full list, not over `shown`, so changing the text can bring back
    // payments an earlier search had left out. A payment without a title is matched as an empty
    // text and so is never a hit.
    for (int i = 0; i < all.size(); ++i)
        if (all.at(i).title.value_or(QString()).toLower().contains(text.toLower()))
            hits << i;
    return hits;
}

QString paymentDate(const QString& text) {
    return DateFormat::reformat(text, QStringLiteral("dd MMM yyyy"));
}

bool isMarked(const get_cashflow_details::CashFlowList& row) {
    return row.cash_flow_payment_type == QLatin1String("1");
}

// Needs a marked row, a readable balance and more than zero hundredths; zero, negative and
// unreadable balances are not red.
bool balanceRed(const get_cashflow_details::CashFlowList& row) {
    const std::optional<double> balance = parseNumber(textOf(row.balance));
    return isMarked(row) && balance && toHundredths(*balance) > 0;
}

// Adding whole hundredths avoids the rounding drift of summed doubles: 10.50 and 2.25 add up as
// 1050 + 225 = 1275. A caller has to divide by 100 before showing the sum as an amount.
qint64 markedBalance(const QList<get_cashflow_details::CashFlowList>& rows) {
    qint64 sum = 0;
    for (const auto& row : rows) {
        // Tested before the balance is dereferenced below, so the order of the two checks matters.
        if (!isMarked(row) || textOf(row.balance).isEmpty())
            continue;
        if (const std::optional<double> balance = parseNumber(*row.balance))
            sum += toHundredths(*balance);
    }
    return sum;
}

QString plainAmount(const Text& amount) {
    const std::optional<double> v = parseNumber(textOf(amount));
    return v ? currencyFormatWothoutSymbol(*v) : QStringLiteral("--");
}

QString cashFlowTitle(const QString& projectName, const QString& towerName) {
    return projectName.toUpper() + u' ' + (towerName.isEmpty() ? QString() : QStringLiteral("-")) + u' ' +
           towerName.toUpper();
}

// The order returned is the order on screen, and tileGrey and tileIcon go by position in it, so
// moving or inserting a tile affects them too. Tenant mode is decided first and ignores the plot
// flag.
QList<DocumentTile> documentTiles(const QString& mode, const QString& plotSalesFlag) {
    using T = DocumentTile;
    if (mode == kTenantMode)
        return {T::Consent, T::Paaa, T::IdentityProof, T::Tot, T::RentReceipt};
    if (plotSalesFlag == u"1")
        return {T::SaleAllotment, T::DemandNotes, T::Invoices};
    return {T::SaleAllotment, T::CustomCharges, T::DemandNotes, T::Invoices, T::BankLetter};
}

QString tileLabel(DocumentTile tile) {
    switch (tile) {
    case DocumentTile::Consent:
        return QStringLiteral("Consent");
    case DocumentTile::Paaa:
        return QStringLiteral("PAAA");
    case DocumentTile::IdentityProof:
        return QStringLiteral("Identity Proof");
    case DocumentTile::Tot:
        return QStringLiteral("TOT");
    case DocumentTile::RentReceipt:
        return QStringLiteral("Rent Receipt");
    case DocumentTile::SaleAllotment:
        return QStringLiteral("Sale Allotment");
    case DocumentTile::CustomCharges:
        return QStringLiteral("Custom Charges");
    case DocumentTile::DemandNotes:
        return QStringLiteral("Demand Notes");
    case DocumentTile::Invoices:
        return QStringLiteral("Invoices");
    case DocumentTile::BankLetter:
        return QStringLiteral("Bank Letter");
    }
    // Reached only for a value outside the enum.
    return {};
}

// Positions count from 0, so 4 is the place of BankLetter in the sales list of five tiles.
bool tileGrey(int position, const QString& fundingType) {
    return position == 4 && fundingType != u"1";
}

// The pictures stand in the order of that same five-tile list. A position outside 0 to 4 gives an
// empty path instead of reading past the end.
QString tileIcon(int position) {
    static const QStringList icons{QStringLiteral(":/images/projectmanagement/saleallotment.png"),
                                   QStringLiteral(":/images/projectmanagement/custom3.png"),
                                   QStringLiteral(":/images/projectmanagement/demandnote.png"),
                                   QStringLiteral(":/images/projectmanagement/invoices.png"),
                                   QStringLiteral(":/images/projectmanagement/bankletter.png")};
    return position >= 0 && position < icons.size() ? icons.at(position) : QString();
}

// An empty result has the kind Nothing, which is how a tile says that a tap has no effect. The
// conditions are checked here and not in documentTiles, so a tile can be listed and still open
// nothing.
TileOpen tileOpen(DocumentTile tile, const QString& plotSalesFlag, const QString& fundingType,
                  const QString& allotLetter, const QString& bankLetter) {
    const bool plots = plotSalesFlag == u"1";
    switch (tile) {
    case DocumentTile::Consent:
    case DocumentTile::Paaa:
    case DocumentTile::IdentityProof:
    case DocumentTile::Tot:
        // The label travels as the title, so the four tenant tiles share one kind and are told
        // apart by it.
        return {TileOpen::TenantGroup, tileLabel(tile), {}};
    case DocumentTile::RentReceipt:
        return {TileOpen::RentReceipts, {}, {}};
    case DocumentTile::SaleAllotment:
        if (allotLetter.isEmpty())
            return {};
        return {TileOpen::Pdf, allotLetter, ServiceConfig::mediaUrl(QStringLiteral("sell-download"), allotLetter)};
    // Uses the same letter name as the sale allotment but another folder; both need a name, and
    // this one also needs a booking that isn't for a plot.
    case DocumentTile::CustomCharges:
        if (plots || allotLetter.isEmpty())
            return {};
        return {TileOpen::Pdf, allotLetter,
                ServiceConfig::mediaUrl(QStringLiteral("custom-charges-download"), allotLetter)};
    case DocumentTile::DemandNotes:
        return plots ? TileOpen{} : TileOpen{TileOpen::DemandList, {}, {}};
    case DocumentTile::Invoices:
        return plots ? TileOpen{} : TileOpen{TileOpen::InvoiceList, {}, {}};
    case DocumentTile::BankLetter: {
        // The letter's address comes whole from the service: it opens only from the web.
        const QUrl url(bankLetter);
        // Four conditions must hold together: not a plot, funding type exactly "1", an address
        // present, and one that isWebAddress accepts. The other PDF tiles build their address from
        // a file name with mediaUrl; this one is used as received.
        if (plots || fundingType != u"1" || bankLetter.isEmpty() || !SalesRules::isWebAddress(url))
            return {};
        return {TileOpen::Pdf, bankLetter, url};
    }
    }
    return {};
}

bool showsPdfMark(const QString& viewPdf) {
    return viewPdf.contains(QLatin1String(".pdf"), Qt::CaseInsensitive);
}

// Decided by the extension: a name that isn't a PDF opens as a picture, whatever its kind. For
// PDFs, "Demand" picks the demand-note folder and every other kind the invoice folder.
DocumentOpen buyerDocumentOpen(const QString& kind, const QString& viewPdf) {
    if (!isPdfFile(viewPdf))
        return {false, invoicePictureUrl(viewPdf)};
    const QString folder = kind == u"Demand" ? QStringLiteral("sell-demand-note") : QStringLiteral("sell-invoice");
    return {true, ServiceConfig::mediaUrl(folder, viewPdf)};
}

QUrl tenantDocumentUrl(const QString& name) {
    return ServiceConfig::mediaUrl(QStringLiteral("images/tenant-document"), name);
}

QUrl invoicePictureUrl(const QString& viewPdf) {
    return ServiceConfig::mediaUrl(QStringLiteral("images/invoice"), viewPdf);
}

} // namespace BookingListRules

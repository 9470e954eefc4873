#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QUrl>

#include "core/json_record.h"
#include "core/records/get_broker_details.h"
#include "core/rules/booking_modes.h"
#include "modules/bookings/records/get_cashflow_details.h"
#include "modules/bookings/records/ws_get_buyer_payment_details.h"

// The booking, buyer, cash-flow and document screens' rules beyond a lookup, free of widgets.
namespace BookingListRules {

// The "status" a booking list asks for in each mode.
QString statusForMode(const QString& mode);
QString listTitle(const QString& mode);

// The GST switch goes out three ways: the booking lists send "0" for on, the buyers lists "1", the cash flow "1".
QString bookingListGstFlag(bool gst);
QString buyersListGstFlag(bool gst);
QString cashFlowGstFlag(bool gst);

// An amount as money, "--" when it is missing or not a number.
QString money(const Text& amount);

// One line of a booking row: the label (with a grey sub-label under it), a dash, the value.
struct RowLine {
    QString label;
    QString subLabel;
    QString boldValue; // shown first, in bold
    QString value;
    bool red = false;
    bool docs = false; // the line ends with "View Docs"
    bool operator==(const RowLine&) const = default;
};

// The booking lists' rows: the membership layout for a membership flag of "1", else the booking layout.
QList<RowLine> bookingLines(const get_broker_details::FlatBuyerRequest& booking, bool gst, const QString& mode,
                            const QString& membershipFlag);
// The buyers lists' rows, by the figure's type id.
QList<RowLine> buyerLines(const get_broker_details::FlatBuyerRequest& booking, bool gst, const QString& typeId);
// The row's name for assistive technology: its booking number and buyer.
QString rowName(const get_broker_details::FlatBuyerRequest& booking);

// The title of a buyers list and the label of its payment line ("" for none).
struct BuyerType {
    QString title;
    QString paymentLabel;
};
BuyerType buyerType(const QString& typeId);

// ---- booking details

struct DetailButtons {
    enum class Width { None, Half, Full };
    Width otherCharges = Width::None;
    Width booking = Width::None;
    bool cancel = false; // the booking button cancels instead of previewing
    bool operator==(const DetailButtons&) const = default;
};
DetailButtons detailButtons(const QString& mode, const QString& membershipFlag, const Text& otherChargesFlag,
                            const Text& status);

enum class StageMark { Paid, Overdue, Open };
StageMark stageMark(const Text& doneStatus);

// The first group is added to the flat value; every further group, in order, holds one-time charges.
struct Charges {
    QList<get_flat_list_by_project::CustomCharge> addedToFlatValue;
    QList<get_flat_list_by_project::CustomCharge> oneTime;
};
Charges splitCharges(const QList<QList<get_flat_list_by_project::CustomCharge>>& groups);
// "<money> <unit>", "₹0" in place of an empty value; the total likewise.
QString chargeValueText(const get_flat_list_by_project::CustomCharge& charge);
QString chargeTotalText(const get_flat_list_by_project::CustomCharge& charge);

// The name's extension is "pdf", in any case.
bool isPdfFile(const QString& name);
QUrl registrationDocUrl(const QString& name);

// ---- payments received

// The payments shown for `text`: all of them for an empty text, those whose title holds it (in any case) from three
// characters on, and what was shown before for one or two characters.
QList<int> searchPayments(const QList<ws_get_buyer_payment_details::FlatPaymentHistory>& all, const QList<int>& shown,
                          const QString& text);
// A date text as "dd MMM yyyy", "" when it does not read.
QString paymentDate(const QString& text);

// ---- cash flow

bool isMarked(const get_cashflow_details::CashFlowList& row);
bool balanceRed(const get_cashflow_details::CashFlowList& row);
// The sum of the marked rows' balances in hundredths; an empty or unreadable balance counts for nothing.
qint64 markedBalance(const QList<get_cashflow_details::CashFlowList>& rows);
// An amount without the symbol, "--" when it does not read.
QString plainAmount(const Text& amount);
// "<PROJECT> - <TOWER>", or "<PROJECT>" and two blanks when there is no tower.
QString cashFlowTitle(const QString& projectName, const QString& towerName);

// ---- documents

enum class DocumentTile {
    Consent,
    Paaa,
    IdentityProof,
    Tot,
    RentReceipt,
    SaleAllotment,
    CustomCharges,
    DemandNotes,
    Invoices,
    BankLetter
};
QList<DocumentTile> documentTiles(const QString& mode, const QString& plotSalesFlag);
QString tileLabel(DocumentTile tile);
// The fifth tile's label is grey unless the booking is bank funded.
bool tileGrey(int position, const QString& fundingType);
QString tileIcon(int position);

// What a tap on a tile opens.
struct TileOpen {
    enum Kind { Nothing, Pdf, DemandList, InvoiceList, TenantGroup, RentReceipts };
    Kind kind = Nothing;
    QString title;
    QUrl url;
};
TileOpen tileOpen(DocumentTile tile, const QString& plotSalesFlag, const QString& fundingType,
                  const QString& allotLetter, const QString& bankLetter);

// A buyer document row: the PDF mark for a name that mentions ".pdf", and what a tap opens.
bool showsPdfMark(const QString& viewPdf);
struct DocumentOpen {
    bool pdf = false;
    QUrl url;
};
DocumentOpen buyerDocumentOpen(const QString& kind, const QString& viewPdf);
QUrl tenantDocumentUrl(const QString& name);
// The buyer document's picture.
QUrl invoicePictureUrl(const QString& viewPdf);

} // namespace BookingListRules

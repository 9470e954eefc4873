#pragma once

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/records/get_broker_details.h"
#include "core/records/get_flat_list_by_project.h"

// The book-a-sale form's rules, free of widgets: cleaning of typed texts, the price of the other charges, the
// rate or agreement value, stamp duty, total and GST, and the checks before a booking goes on.
namespace BookingRules {

using get_flat_list_by_project::CustomCharge;
using get_flat_list_by_project::FlatList;
using get_flat_list_by_project::ParkingList;
using get_flat_list_by_project::Percentagate;

// The form's records are shared with the later booking steps, which write into the same objects.
using SharedFlat = QSharedPointer<FlatList>;
using SharedCharge = QSharedPointer<CustomCharge>;
using SharedPlace = QSharedPointer<ParkingList>;

// A money text without "₹", "," and blanks.
QString cleanMoney(const QString& text);
// An area text without "SqFt", "Sq.ft.", "," and blanks.
QString cleanArea(const QString& text);
// A percentage without "%", "," and blanks.
QString cleanPercent(const QString& text);
// Without "₹" and ",": the blank after the symbol stays, as the reservation sends its amounts.
QString withoutSymbolAndCommas(const QString& text);
// The cleaned text as a number; nullopt when it is empty or no number.
std::optional<double> money(const QString& text);
std::optional<double> area(const QString& text);
// A total area as the area field shows it: 1250 gives "1250.0 SqFt".
QString areaText(double total);

// How a charge is priced, by `calculated` and `charges_id`.
enum class ChargeKind { Area, FloorRise, PerFlat, PerParking, None };
ChargeKind chargeKind(const CustomCharge& charge);
bool isChosen(const CustomCharge& charge);

// What pricing one charge needs besides the charge.
struct ChargeContext {
    std::optional<double> area;         // the area field's number; none when empty, unreadable or 0
    QList<FlatList> flats;              // the chosen flats found in the flat list, in the order chosen
    std::optional<double> parkingCount; // none when the count text is unreadable
};
// The amount of `charge`, GST inside it where it takes GST; none for a kind without an amount or when a number
// it needs is missing or unreadable. A per-parking charge is priced whether parking is on or not.
std::optional<double> chargeAmount(const CustomCharge& charge, const ChargeContext& context);
// The parking count the per-parking charges use: the places chosen, else the typed count, else 1.
std::optional<double> parkingCount(qsizetype chosenPlaces, const QString& countText);

// Everything the recalculation reads, as the form holds it at the moment.
struct PriceInput {
    QString areaText;
    QString rateText;
    QString agreementText;
    QString marketText;
    QList<CustomCharge> addedToFlatValue;
    QList<CustomCharge> oneTime;
    QList<FlatList> chosenFlats;
    bool parkingIncluded = false;
    qsizetype chosenPlaces = 0;
    QString parkingCountText;
    std::optional<Percentagate> percentagate;
    bool stampDutyIncluded = false;
    qint64 stampDutyBasis = 0;
};

// What a complete recalculation writes; a field left empty keeps what the form shows.
struct PriceResult {
    QList<std::optional<QString>> addedTotals; // the new `total_value` of each record, none when untouched
    QList<std::optional<QString>> oneTimeTotals;
    double selectedTotalOtherCharges = 0;
    QString totalOtherChargesText;
    std::optional<QString> rateText;
    std::optional<QString> agreementText;
    std::optional<double> stampDutyAmount;
    std::optional<QString> stampDutyText;
    double totalValue = 0;
    double gstOnTotal = 0;
};

// The whole recalculation; none when a number it needs is empty, 0 where it divides or multiplies the flat
// (the area), or unreadable: the form then keeps the figures of its last complete run.
std::optional<PriceResult> customChargesCalculation(const PriceInput& in);

// For each id in order, the first flat of `flats` with that `flat_id`; ids without one are left out.
QList<SharedFlat> chosenFlats(const QStringList& ids, const QList<SharedFlat>& flats);
// The sum of the chosen flats' areas (an unreadable area adds nothing).
double chosenArea(const QStringList& ids, const QList<SharedFlat>& flats);
// The chosen charges, the flat-value group first.
QList<SharedCharge> chosenCharges(const QList<SharedCharge>& added, const QList<SharedCharge>& oneTime);
// The names of the chosen charges joined with ", ".
QString chargeNames(const QList<SharedCharge>& added, const QList<SharedCharge>& oneTime);

// The checks of PROCEED and RESERVE, in order: the message of the first that fails, "" when all pass.
enum class Action { Proceed, Reserve };
struct FormCheck {
    bool flatsChosen = false;
    QString rate;
    QString agreement;
    QString mobile;
    bool brokerChosen = false;
    bool parkingIncluded = false;
    QString parkingCount;
    QString brokerPercentage;
};
QString firstProblem(const FormCheck& form, Action action);

// What a reserved booking fills in before the form's choices have loaded.
// The buyer's rows a reservation fills in, each when the booking gives it.
struct BuyerPrefill {
    std::optional<QString> remark, name, email, mobile;
};
BuyerPrefill buyerPrefill(const get_broker_details::FlatBuyerRequest& booking);

struct ReservePrefill {
    std::optional<QString> brokerId; // with its percentage, when the booking names a broker
    QString brokerPercentage;
    std::optional<qint64> stampDutyBasis; // when `flag_stump_cal` is a whole number
    QString buyerType;                    // "End Buyer" or "Investor"
    QString fundingType;                  // "Self Funding" or "Bank Funding"
    BuyerPrefill buyer;
    double flatAreaTotal = 0;
    QString flatAreaText;
    QString finishingTypeName, finishingTypeId;
    QString rateText;
    QString agreementText;
    std::optional<QString> marketText;
    std::optional<QString> parkingCount; // parking included with this count
    QString podiumId;
    QList<ParkingList> places;
    QString parkingSerialNos;
    double gstOnTotal = 0;
    std::optional<double> stampDutyAmount; // stamp duty included with this amount
    QString stampDutyText = QStringLiteral("0");
    std::optional<double> totalValue;
    QString chargeNames;
};
ReservePrefill reservePrefill(const get_broker_details::FlatBuyerRequest& booking);

// The ordered JSON text of shared records.
template <class R> QString toJsonText(const QList<QSharedPointer<R>>& records) {
    QStringList parts;
    for (const QSharedPointer<R>& r : records)
        if (r)
            parts << toJson(*r);
    return u'[' + parts.join(u',') + u']';
}

} // namespace BookingRules

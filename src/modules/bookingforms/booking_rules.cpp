/*
 * Does the arithmetic and text handling of a booking form as plain functions that depend only on
 * their arguments. Typed texts are cleaned and then parsed into optionals, so that a price
 * calculation can stop at a missing number instead of taking it for zero. The recalculation prices
 * the chosen charges first, then derives the agreement value from the rate or the rate from the
 * agreement value, and last works out stamp duty, total and GST. The remaining functions pick the
 * chosen flats and charges, check the form before it goes on, and turn an existing booking into
 * starting values.
 */
#include "modules/bookingforms/booking_rules.h"

#include <algorithm>
#include <functional>

#include "core/number_format.h"

namespace BookingRules {

namespace {

// Removes each occurrence of every part, with case taken into account.
QString without(QString text, const QStringList& parts) {
    for (const QString& part : parts)
        text.remove(part);
    return text;
}

QString withoutBlanks(QString text) {
    // isSpace also matches no-break spaces and blanks inside the text, which trimmed() would leave
    // or miss.
    text.removeIf([](QChar c) { return c.isSpace(); });
    return text;
}

// An empty text counts as no number; so does one that does not read.
std::optional<double> number(const QString& cleaned) {
    if (cleaned.isEmpty())
        return std::nullopt;
    return parseNumber(cleaned);
}

// Nothing is stripped here: the text goes to parseNumber as it stands.
std::optional<double> percent(const Text& t) {
    return t ? parseNumber(*t) : std::nullopt;
}
} // namespace

QString cleanMoney(const QString& text) {
    // "₹ 12,50,000" becomes "1250000"; the grouping of the digits does not matter.
    return withoutBlanks(without(text, {QStringLiteral("₹"), QStringLiteral(",")}));
}

QString cleanArea(const QString& text) {
    return withoutBlanks(without(text, {QStringLiteral("SqFt"), QStringLiteral("Sq.ft."), QStringLiteral(",")}));
}

QString cleanPercent(const QString& text) {
    return withoutBlanks(without(text, {QStringLiteral("%"), QStringLiteral(",")}));
}

QString withoutSymbolAndCommas(const QString& text) {
    return without(text, {QStringLiteral("₹"), QStringLiteral(",")});
}

std::optional<double> money(const QString& text) {
    return number(cleanMoney(text));
}

std::optional<double> area(const QString& text) {
    return number(cleanArea(text));
}

QString areaText(double total) {
    return shortestNumberText(total) + QStringLiteral(" SqFt");
}

// The order of the tests decides the kind. A `calculated` of "2" is per parking whatever the id,
// and charge "3" must be tested before the general cases: with `calculated` "1" it is a floor
// rise, while another id with "1" is priced per flat.
ChargeKind chargeKind(const CustomCharge& charge) {
    const QString calculated = textOf(charge.calculated);
    const bool floor = charge.charges_id == QLatin1String("3");
    if (calculated == u"2")
        return ChargeKind::PerParking;
    if (floor && (calculated == u"0" || calculated == u"1"))
        return ChargeKind::FloorRise;
    if (calculated == u"0")
        return ChargeKind::Area;
    if (calculated == u"1")
        return ChargeKind::PerFlat;
    return ChargeKind::None;
}

bool isChosen(const CustomCharge& charge) {
    // Only the exact text "true" counts, so a missing value means not chosen.
    return charge.selected == QLatin1String("true");
}

// Chosen places win over the typed count: two places and a typed "5" give 2. No places and a blank
// text give 1, but an unreadable text gives none, which makes a per-parking charge fail rather
// than fall back to 1.
std::optional<double> parkingCount(qsizetype chosenPlaces, const QString& countText) {
    if (chosenPlaces > 0)
        return double(chosenPlaces);
    if (!countText.trimmed().isEmpty())
        return parseNumber(countText);
    return 1.0;
}

std::optional<double> chargeAmount(const CustomCharge& charge, const ChargeContext& context) {
    const ChargeKind kind = chargeKind(charge);
    if (kind == ChargeKind::None)
        return std::nullopt;
    const std::optional<double> value = number(textOf(charge.value).trimmed());
    if (!value)
        return std::nullopt;
    double amount = 0;
    switch (kind) {
    case ChargeKind::Area:
        if (!context.area)
            return std::nullopt;
        // The value is a price per unit of area: 50 on an area of 1000 gives 50000.
        amount = *context.area * *value;
        break;
    case ChargeKind::FloorRise:
        for (const FlatList& flat : context.flats) {
            const std::optional<double> floor = number(textOf(flat.floor_number).trimmed());
            const std::optional<double> flatArea = number(textOf(flat.flat_area).trimmed());
            // One flat without a readable floor or area voids the whole charge, so a partial sum
            // is never returned.
            if (!floor || !flatArea)
                return std::nullopt;
            // Each flat adds floor times value times its own area: floor 5, value 10 and area 1000
            // add 50000. With no flats chosen the amount stays 0.
            amount += *floor * *value * *flatArea;
        }
        break;
    case ChargeKind::PerFlat:
        amount = *value * double(context.flats.size());
        break;
    case ChargeKind::PerParking:
        // Parking charges never take GST into their amount.
        if (!context.parkingCount)
            return std::nullopt;
        return *value * *context.parkingCount;
    case ChargeKind::None:
        return std::nullopt;
    }
    const QString gst = textOf(charge.charges_gst).trimmed();
    // A charge with `collected` "0" skips GST here because customChargesCalculation adds it to the
    // flat value, where the GST on the total covers it; taking it here too would count it twice.
    // The same holds for parking charges, which have returned above.
    if (charge.collected != QLatin1String("0") && !gst.isEmpty()) {
        const std::optional<double> rate = parseNumber(gst);
        if (!rate)
            return std::nullopt;
        // An amount of 50000 at a rate of 18 becomes 59000.
        amount += amount * *rate / 100;
    }
    return amount;
}

// Works on a local result and returns none at the first number it cannot do without, so a caller
// never receives half a recalculation.
std::optional<PriceResult> customChargesCalculation(const PriceInput& in) {
    PriceResult out;
    std::optional<double> flatArea = area(in.areaText);
    // An area of 0 is treated as missing, since the agreement value is divided by it further down.
    if (flatArea && *flatArea == 0)
        flatArea.reset();
    const ChargeContext context{flatArea, in.chosenFlats, parkingCount(in.chosenPlaces, in.parkingCountText)};

    // Sums the charges that raise the flat value, from both lists.
    double addedToFlatValue = 0;
    auto price = [&](const QList<CustomCharge>& charges, QList<std::optional<QString>>& totals) {
        totals.clear();
        for (const CustomCharge& charge : charges) {
            // Every charge gets an entry, even one that is skipped, so positions in the totals
            // match positions in the input list.
            totals << std::nullopt;
            const ChargeKind kind = chargeKind(charge);
            // Skipping is no failure: an unchosen charge, one without a kind, or a parking charge
            // while parking is off leaves its total empty.
            if (!isChosen(charge) || kind == ChargeKind::None ||
                (kind == ChargeKind::PerParking && !in.parkingIncluded))
                continue;
            const std::optional<double> amount = chargeAmount(charge, context);
            // A chosen charge that cannot be priced ends the whole recalculation, not just its own
            // entry.
            if (!amount)
                return false;
            out.selectedTotalOtherCharges += *amount;
            // The charge itself decides whether it joins the flat value, by its kind and
            // `collected`, not the list it came from. It counts in the total of other charges
            // either way.
            if (kind == ChargeKind::PerParking || charge.collected == QLatin1String("0"))
                addedToFlatValue += *amount;
            totals.last() = shortestNumberText(*amount);
        }
        return true;
    };
    // Both lists must be priced before anything below, which uses the sums they build up.
    if (!price(in.addedToFlatValue, out.addedTotals) || !price(in.oneTime, out.oneTimeTotals))
        return std::nullopt;
    out.totalOtherChargesText = currencyFormat(out.selectedTotalOtherCharges);

    const std::optional<Percentagate>& p = in.percentagate;
    const std::optional<double> gstPercent = p ? percent(p->gst_per) : std::nullopt;
    // The GST rate is needed for every result, even when no rate or agreement value has been
    // entered.
    if (!gstPercent)
        return std::nullopt;
    // Stamp duty on `base`, which is asked for only when stamp duty is charged.
    auto stampDuty = [&](const std::function<std::optional<double>()>& base) -> bool {
        double amount = 0;
        // With stamp duty off the amount becomes 0 and `base` is not called, so an unreadable
        // market value cannot stop the calculation.
        if (in.stampDutyIncluded) {
            const std::optional<double> rate = p ? percent(p->stamp_durty) : std::nullopt;
            const std::optional<double> on = base();
            if (!rate || !on)
                return false;
            // A base of 5050000 at a rate of 6 gives 303000.
            amount = *on * *rate / 100;
        }
        out.stampDutyAmount = amount;
        out.stampDutyText = shortestNumberText(amount);
        return true;
    };
    const auto market = [&in] { return money(in.marketText); };
    // Basis 0: the agreement value as its field shows it (so to two decimals) with the charges added to the flat
    // value; 1: the market value; any other: `otherwise`, or the amount stays when there is none.
    auto stampByBasis = [&](const QString& agreementShown, std::optional<double> otherwise) {
        if (in.stampDutyBasis == 0) {
            // A value of 3703.701 is shown with two decimals, so the duty is taken on 3703.70 plus
            // the charges and agrees with what the user sees.
            const std::optional<double> readBack = money(agreementShown);
            return stampDuty([&] { return readBack ? std::optional(*readBack + addedToFlatValue) : std::nullopt; });
        }
        if (in.stampDutyBasis == 1)
            return stampDuty(market);
        // Without `otherwise` this succeeds and leaves the stamp duty fields unset, which tells
        // the form to keep its figures.
        return !otherwise || stampDuty([otherwise] { return otherwise; });
    };

    const QString agreement = cleanMoney(in.agreementText);
    // A filled agreement value takes precedence, and the rate is then derived from it; the rate is
    // read only when the agreement value is empty.
    if (agreement.isEmpty()) {
        if (cleanMoney(in.rateText).isEmpty()) {
            // With neither value entered the total is just the added charges. No area is needed,
            // and the stamp duty fields stay unset.
            out.totalValue = addedToFlatValue;
        } else {
            const std::optional<double> rate = money(in.rateText);
            if (!rate || !flatArea)
                return std::nullopt;
            // A rate of 4000 on an area of 1250 gives 5000000; with 50000 of added charges the
            // total is 5050000. The rate text is left unset, so the form keeps what was typed.
            const double flatValue = *rate * *flatArea;
            out.agreementText = currencyFormat(flatValue);
            const double withCharges = flatValue + addedToFlatValue;
            if (!stampByBasis(*out.agreementText, withCharges))
                return std::nullopt;
            out.totalValue = withCharges;
        }
    } else {
        const std::optional<double> value = parseNumber(agreement);
        if (!value || !flatArea)
            return std::nullopt;
        // The reverse of the other branch: 5000000 over an area of 1250 gives a rate of 4000. The
        // division is possible because an area of 0 was dropped at the start.
        out.rateText = currencyFormat(*value / *flatArea);
        out.agreementText = currencyFormat(*value);
        if (!stampByBasis(*out.agreementText, std::nullopt))
            return std::nullopt;
        out.totalValue = *value + addedToFlatValue;
    }
    // The total holds the flat value and the charges added to it, without stamp duty or the
    // separately collected charges. At 5 percent, 5050000 gives 252500.
    out.gstOnTotal = out.totalValue * *gstPercent / 100;
    return out;
}

QList<SharedFlat> chosenFlats(const QStringList& ids, const QList<SharedFlat>& flats) {
    QList<SharedFlat> out;
    for (const QString& id : ids)
        for (const SharedFlat& flat : flats)
            if (flat && flat->flat_id == id) {
                // The result shares the records with `flats`, so writing to one changes the form's
                // flat too. An id listed twice gives its flat twice.
                out << flat;
                break;
            }
    return out;
}

double chosenArea(const QStringList& ids, const QList<SharedFlat>& flats) {
    double total = 0;
    // Goes through chosenFlats, so an id without a flat adds no area and a repeated id adds it
    // again.
    for (const SharedFlat& flat : chosenFlats(ids, flats))
        total += parseNumber(textOf(flat->flat_area)).value_or(0);
    return total;
}

QList<SharedCharge> chosenCharges(const QList<SharedCharge>& added, const QList<SharedCharge>& oneTime) {
    QList<SharedCharge> out;
    // Looping over pointers avoids copying the two lists and fixes the order of the result.
    for (const QList<SharedCharge>* list : {&added, &oneTime})
        for (const SharedCharge& charge : *list)
            if (charge && isChosen(*charge))
                out << charge;
    return out;
}

QString chargeNames(const QList<SharedCharge>& added, const QList<SharedCharge>& oneTime) {
    QStringList names;
    for (const SharedCharge& charge : chosenCharges(added, oneTime))
        names << textOf(charge->name);
    return names.join(QStringLiteral(", "));
}

QString firstProblem(const FormCheck& form, Action action) {
    // Each check is reached only when those before it pass, so the user sees one message at a
    // time. The rate and agreement texts are tested for being empty, not for being readable
    // numbers.
    if (!form.flatsChosen)
        return QStringLiteral("Please select flat no from a flat list.");
    if (form.rate.isEmpty())
        return QStringLiteral("Please enter Rate per SqFt.");
    if (form.agreement.isEmpty())
        return action == Action::Reserve ? QStringLiteral("Please enter flat value.")
                                         : QStringLiteral("Please enter flat agreement value.");
    if (form.mobile.isEmpty())
        return QStringLiteral("Please enter mobile number.");
    // Exactly ten digits: a masked number from a lead ("******1234") is no number to book with.
    const bool tenDigits = form.mobile.size() == 10 && std::all_of(form.mobile.cbegin(), form.mobile.cend(),
                                                                   [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!tenDigits)
        return QStringLiteral("Mobile number should be 10 digit.");
    if (!form.brokerChosen && form.parkingIncluded && form.parkingCount.isEmpty())
        return QStringLiteral("Please enter no. of parking required.");
    if (form.brokerChosen && form.brokerPercentage.isEmpty())
        return QStringLiteral("Please enter broker percentage");
    return {};
}

BuyerPrefill buyerPrefill(const get_broker_details::FlatBuyerRequest& b) {
    auto filled = [](const Text& t) { return t && !t->isEmpty() ? std::optional<QString>(*t) : std::nullopt; };
    // The values are matched to BuyerPrefill by position: remark, name, email, mobile. All four
    // have the same type, so a swapped pair would still compile.
    return {filled(b.flat_booking_remark), filled(b.flat_buyer_name), filled(b.flat_buyer_email),
            filled(b.flat_buyer_number)};
}

ReservePrefill reservePrefill(const get_broker_details::FlatBuyerRequest& b) {
    ReservePrefill out;
    auto filled = [](const Text& t) { return t && !t->isEmpty() ? std::optional<QString>(*t) : std::nullopt; };
    // A readable number other than 0: an empty or unreadable one counts as not given.
    auto given = [](const Text& t) -> std::optional<double> {
        if (!t || *t == u"0")
            return std::nullopt;
        return number(t->trimmed());
    };
    // The broker's id and percentage are taken only when the booking has a broker name; otherwise
    // brokerId stays unset.
    if (filled(b.broker_name)) {
        out.brokerId = textOf(b.broker_id_fk);
        out.brokerPercentage = textOf(b.broker_percentage);
    }
    if (filled(b.flag_stump_cal)) {
        bool ok = false;
        const qint64 basis = b.flag_stump_cal->trimmed().toLongLong(&ok);
        // A text such as "1.5" is no whole number, so the basis stays unset.
        if (ok)
            out.stampDutyBasis = basis;
    }
    // Only "0" means an end buyer, so a missing flag reads as an investor. The funding type below
    // works alike, with bank funding as the fallback.
    out.buyerType = b.flag_investor == QLatin1String("0") ? QStringLiteral("End Buyer") : QStringLiteral("Investor");
    out.fundingType =
        b.flat_funding_type == QLatin1String("0") ? QStringLiteral("Self Funding") : QStringLiteral("Bank Funding");
    out.buyer = buyerPrefill(b);
    out.flatAreaTotal = area(textOf(b.flat_area)).value_or(0);
    out.flatAreaText = textOf(b.flat_area);
    if (b.finshing_type == QLatin1String("1")) {
        out.finishingTypeName = QStringLiteral("Raw");
        out.finishingTypeId = QStringLiteral("1");
    } else {
        out.finishingTypeName = QStringLiteral("Finished");
        // A stored "0" becomes the id "2", the code bookingFields sends for "Finished"; other
        // values keep their own id.
        out.finishingTypeId = b.finshing_type == QLatin1String("0") ? QStringLiteral("2") : textOf(b.finshing_type);
    }
    out.rateText = cleanMoney(textOf(b.flat_rate_cal));
    if (const std::optional<double> value = money(textOf(b.flat_value)))
        out.agreementText = currencyFormat(*value);
    if (filled(b.flat_market_value))
        if (const std::optional<double> value = money(*b.flat_market_value))
            out.marketText = currencyFormat(*value);
    // An empty count or "0" leaves the field unset, which stands for no parking included.
    if (const std::optional<QString> count = filled(b.no_of_parking); count && *count != u"0")
        out.parkingCount = *count;
    out.podiumId = textOf(b.flat_id_fk);
    QStringList serials;
    for (const ParkingList& place : b.parking_list) {
        out.places << place;
        serials << textOf(place.parking_serial_no);
    }
    out.parkingSerialNos = serials.join(QStringLiteral(", "));
    out.gstOnTotal = number(textOf(b.flat_gst_value).trimmed()).value_or(0);
    // A value here proves that the text exists, so it can be dereferenced below. Otherwise
    // stampDutyText keeps its default of "0".
    if (const std::optional<double> stamp = given(b.flat_stamp_duty_value)) {
        out.stampDutyAmount = *stamp;
        out.stampDutyText = *b.flat_stamp_duty_value;
    }
    out.totalValue = given(b.flat_total_without_gst);
    QStringList names;
    // The charges come in groups, which are flattened in order. Unlike chargeNames, this does not
    // look at whether a charge is selected.
    for (const QList<get_broker_details::CustomCharge>& group : b.custom_charges)
        for (const get_broker_details::CustomCharge& charge : group)
            names << textOf(charge.name);
    out.chargeNames = names.join(QStringLiteral(", "));
    return out;
}

} // namespace BookingRules

/*
 * Holds the excavation pages' decisions as free functions without state: which rows a trip shows,
 * how values are worded, and which fields go to the service. The pages pass in what they hold and
 * get back text, title and value pairs, or request fields. Today's date is a parameter instead of
 * being read here, so the same input gives the same rows. Saved trips and the entry form decide on
 * truck rows by different tests, showsTruckRows and formShowsTruckRows.
 */
#include "modules/dailyreports/excavation/excavation_rules.h"

#include <QLocale>

#include "core/date_format.h"
#include "core/multipart_upload.h"
#include "core/number_format.h"
#include "core/service_config.h"

// The fallback of 0.0 comes before formatting, so a missing value reads "0.00" and "12.5" reads
// "12.50".
QString bottomBarQuantity(const Text& value) {
    return fixedDecimals(parseNumber(textOf(value)).value_or(0.0), 2);
}

// The test is for "1" alone, so a type such as "2" counts as a truck here, although
// formShowsTruckRows("2") is false.
bool showsTruckRows(const FinalExcavalionList& trip) {
    return trip.vehicel_type != QStringLiteral("1");
}

QString tripDate(const FinalExcavalionList& trip, const QDate& today) {
    const QDate day = trip.excavation_updated_at ? trip.excavation_updated_at->date() : today;
    return DateFormat::format(day, QStringLiteral("dd-MM-yyyy")) + QStringLiteral(" by ") + textOf(trip.user_name);
}

// Both branches give six rows: a truck has 1 + 1 + 1 + 2 + 1, a hired vehicle 1 + 3 + 1 + 1. The
// card list sizes its cells for six, so a row added or dropped here needs the same change there.
TitledRows tripCardRows(const FinalExcavalionList& trip, const QDate& today) {
    const bool truck = showsTruckRows(trip);
    TitledRows rows{{QStringLiteral("Vehicle Type"), textOf(trip.vehilce_type_name)}};
    if (truck) {
        rows.append({QStringLiteral("Truck Size"), textOf(trip.truck_size_name)});
    } else {
        rows.append({QStringLiteral("Hiring Charges"), textOf(trip.hiring_charges)});
        rows.append({QStringLiteral("Shift Required"), textOf(trip.shift_required)});
        rows.append({QStringLiteral("Excavation From"), textOf(trip.excavation_used_for)});
    }
    rows.append({QStringLiteral("Challan No"), textOf(trip.excavation_challan_no)});
    if (truck) {
        rows.append({QStringLiteral("CUM Loaded"), textOf(trip.cum_load_value)});
        rows.append({QStringLiteral("Type"), textOf(trip.type_royality_name)});
    }
    rows.append({QStringLiteral("Date"), tripDate(trip, today)});
    return rows;
}

// A truck gives five rows and a hired vehicle six, plus the upload heading if there are documents.
// The count may vary because the detail page lays its rows out freely.
TitledRows tripDetailRowsAbove(const FinalExcavalionList& trip) {
    const bool truck = showsTruckRows(trip);
    auto joined = [](const Text& a, const Text& b) -> QString { return textOf(a) + QStringLiteral(" - ") + textOf(b); };
    TitledRows rows{{QStringLiteral("Vehicle Type"), textOf(trip.vehilce_type_name)}};
    if (truck) {
        rows.append({QStringLiteral("Truck Size"), textOf(trip.truck_size_name)});
    } else {
        rows.append({QStringLiteral("Shift From"), joined(trip.shift_start_date, trip.shift_start_time)});
        rows.append({QStringLiteral("Shift To"), joined(trip.shift_end_date, trip.shift_end_time)});
        rows.append({QStringLiteral("Shift Required"), textOf(trip.shift_required)});
        rows.append({QStringLiteral("Hiring Charges"), textOf(trip.hiring_charges)});
    }
    rows.append({QStringLiteral("Royality Challan No"), textOf(trip.excavation_challan_no)});
    if (truck) {
        rows.append({QStringLiteral("CUM Loaded"), textOf(trip.cum_load_value)});
        rows.append({QStringLiteral("Type"), textOf(trip.type_royality_name)});
    }
    // The row has an empty value because it serves as a heading for the tiles drawn right after
    // it, and so it must stay last.
    if (!trip.chalan_document.isEmpty())
        rows.append({QStringLiteral("Upload Challan"), QString()});
    return rows;
}

TitledRows tripDetailRowsBelow(const FinalExcavalionList& trip, const QDate& today) {
    return {{QStringLiteral("Used For"), textOf(trip.from_excavation)},
            {QStringLiteral("Date"), tripDate(trip, today)}};
}

// The extension is lowered along with the rest: "CHALLAN_1.PDF" becomes "Challan_1.pdf". This is
// for display only; addresses need the name as it was stored.
QString documentCaption(const QString& fileName) {
    if (fileName.isEmpty())
        return {};
    return fileName.left(1).toUpper() + fileName.mid(1).toLower();
}

bool isPdfName(const QString& fileName) {
    return fileExtension(fileName) == u"pdf";
}

QUrl excavationDocumentUrl(const QString& fileName) {
    return ServiceConfig::mediaUrl(QStringLiteral("images/excavation"), fileName);
}

// An empty offset is sent as "0", the first page. Empty filters are still sent, as empty fields,
// and a page is asked for with a limit of 20.
Fields excavationListFields(const QString& userId, const ProjectScope& scope, const QString& slabId,
                            const QString& royalty, const QString& offset, const QString& truck) {
    return {{QStringLiteral("user_id"), userId},
            {QStringLiteral("project_id"), scope.projectId},
            {QStringLiteral("towar_id"), scope.towarId},
            {QStringLiteral("slab_id"), slabId},
            {QStringLiteral("type_royality_id"), royalty},
            {QStringLiteral("offset"), offset.isEmpty() ? QStringLiteral("0") : offset},
            {QStringLiteral("truck_id"), truck},
            {QStringLiteral("limit"), QStringLiteral("20")}};
}

bool formShowsTruckRows(const QString& vehicleType) {
    return vehicleType == u"0";
}

// An entry without an id becomes "0" here, so a form that starts with it shows the truck rows.
QString presetVehicleTypeId(const TruckSize& entry) {
    return entry.id.value_or(QStringLiteral("0"));
}

// An entry without an id becomes "-1" here, which formShowsTruckRows rejects, so the same entry
// hides the truck rows once it is picked in the dialog.
QString chosenVehicleTypeId(const TruckSize& entry) {
    return entry.id.value_or(QStringLiteral("-1"));
}

// 14:05 gives "14:05" or "2:05 PM". The locale is fixed to US English so that the AM or PM mark
// does not change with the system's language.
QString shiftTimeText(const QTime& time, bool twentyFourHour) {
    if (twentyFourHour)
        return time.toString(QStringLiteral("HH:mm"));
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(time, QStringLiteral("h:mm AP"));
}

// A 12-hour format carries an AM/PM mark written with an "a" in either case, as in "h:mm AP",
// while "HH:mm" has none.
bool systemUses24HourClock() {
    const QString format = QLocale::system().timeFormat(QLocale::ShortFormat);
    return !format.contains(u'a', Qt::CaseInsensitive);
}

// excavatedFrom goes out twice, as from_excution and as used_for. Fields of hidden rows are sent
// too, with whatever the entry holds.
Fields addVehicleFields(const QString& userId, const ProjectScope& scope, const QString& slabId, const TripEntry& e) {
    return {{QStringLiteral("user_id"), userId},
            {QStringLiteral("project_id"), scope.projectId},
            {QStringLiteral("slab_id"), slabId},
            {QStringLiteral("towar_id"), scope.towarId},
            {QStringLiteral("vehicle_type"), e.vehicleType},
            {QStringLiteral("vehicle_no"), e.vehicleNo},
            {QStringLiteral("truck_size"), e.truckSize},
            {QStringLiteral("cum_loaded_value"), e.cumLoaded},
            {QStringLiteral("type_royality"), e.royaltyType},
            {QStringLiteral("chalan_no"), e.challanNo},
            {QStringLiteral("from_excution"), e.excavatedFrom},
            {QStringLiteral("excution_date"), e.date},
            {QStringLiteral("hiring_charges"), e.hiringCharges},
            {QStringLiteral("shift_start_date"), e.shiftStartDate},
            {QStringLiteral("shift_end_date"), e.shiftEndDate},
            {QStringLiteral("shift_start_time"), e.shiftStartTime},
            {QStringLiteral("shift_end_time"), e.shiftEndTime},
            {QStringLiteral("used_for"), e.excavatedFrom},
            {QStringLiteral("shift_required"), e.shiftRequired}};
}

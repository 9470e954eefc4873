#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "core/json_record.h"
#include "modules/finishing/records/get_finishing_exterior_list_new.h"

// The figures and checks of the finishing screens, free of widgets.
namespace FinishingRules {

// A quantity text as a number: 0 when absent, blank or not a number.
double quantity(const Text& text);

enum class Status { None, Green, Yellow };
// The bar under "Certify": green when all of a non-zero estimate is certified, none when nothing is certified of
// an estimate of 0 or more, yellow otherwise. Compared in hundredths.
Status status(double certified, double estimate);

// "Total BOQ": the estimate to the nearest whole number, Indian grouping.
QString totalBoqText(const Text& boq);

// The current estimate of an exterior row: what is typed, or the fetched value while the input is empty.
Text currentBoq(const QString& typed, const Text& fetched);
// Whether a row can be certified: its estimate is the same text as the fetched one ("10.0" is not "10").
bool unchanged(const Text& current, const Text& fetched);

// finishing_arr of the exterior save: [{"qty":…,"id":…}], an absent value as null.
QString exteriorArr(const QList<get_finishing_exterior_list_new::FinalResultTemp>& items);

// Interior: a column head shows the tick when the two texts are the same and neither is "0".
bool headTicked(const QString& consumed, const QString& estimated);
// The texts handed to a grid cell: an absent or blank estimate as "0", an absent consumed quantity as "0".
QString cellEstimate(const Text& finishingQty);
QString cellConsumed(const Text& consumeQty);
// "12.50 / 40.00".
QString cellFigure(const QString& consumed, const QString& estimated);

} // namespace FinishingRules

namespace FinishingRules {
// A header entry of the quantities grid: "2 BHK (1100) \n(Qty Per Flat)" over the inputs ("1"), else
// " Total Qty =  24 Flats".
QString quantitiesHeadText(const QString& qtyPerFlat, const QString& name, const QString& sqft);
// A cell total: the quantity typed per flat times the flats (a count that is not a whole number counts as 0),
// to the nearest whole number, Indian grouping; "0" for a blank cell.
QString cellTotal(const QString& typed, const QString& flats);
// A total of the service's, to the nearest whole number, Indian grouping.
QString serviceTotal(const QString& total);
} // namespace FinishingRules

namespace FinishingRules {
// The form's first failing rule, in order, as its message under the field; empty when the form is valid.
struct FormErrors {
    QString contractor;
    QString quantity;
    QString unit;
    bool valid() const { return contractor.isEmpty() && quantity.isEmpty() && unit.isEmpty(); }
};
FormErrors validate(const QString& contractor, const QString& quantity, const QString& unit);

// The most that may be certified: T − C for a new entry, T − C + E for an edited one. Compared in hundredths.
struct Exceed {
    bool exceeds = false;
    QString message; // "Certified Value Cannot Exceed more than <limit>"
};
Exceed exceedCheck(double total, double certified, double typed, std::optional<double> editedQuantity);

// The certified quantity after a successful certification: C + Q, or C − E + Q for an edited entry.
double certifiedAfter(double certified, double typed, std::optional<double> editedQuantity);

// A stored document opens as a PDF when its name holds ".pdf" in any case.
bool storedIsPdf(const QString& documentName);
// A picked file shows as a picture when its extension is jpg, jpeg or png in any case.
bool pickedIsPicture(const QString& fileName);
} // namespace FinishingRules

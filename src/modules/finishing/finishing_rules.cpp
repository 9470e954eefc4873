/*
 * Holds the calculations and checks behind the finishing screens as functions without state.
 * Quantities arrive as optional texts and pass through quantity() or parseNumber(), where
 * unreadable input becomes 0. Comparisons that decide something are made either on whole
 * hundredths or on the exact text, never on raw doubles.
 */
#include "modules/finishing/finishing_rules.h"

#include "core/number_format.h"

namespace FinishingRules {

// A result of 0 may mean a real zero or an unusable text; a caller that must tell them apart has
// to look at the text itself.
double quantity(const Text& text) {
    if (!text)
        return 0;
    return parseNumber(*text).value_or(0);
}

Status status(double certified, double estimate) {
    const qint64 c = toHundredths(certified);
    const qint64 b = toHundredths(estimate);
    // 10.004 certified of 10 is green, as both are 1000 hundredths. 0 of 0 fails the second test
    // and falls through to None. 5 of 10 and 12 of 10 are both yellow, as is 0 of a negative
    // estimate.
    if (c == b && c != 0)
        return Status::Green;
    if (c == 0 && b >= 0)
        return Status::None;
    return Status::Yellow;
}

QString totalBoqText(const Text& boq) {
    return indianGroupedWhole(quantity(boq));
}

Text currentBoq(const QString& typed, const Text& fetched) {
    return typed.isEmpty() ? fetched : Text(typed);
}

// Two absent values are equal, but an absent value differs from "0" and from an empty text.
bool unchanged(const Text& current, const Text& fetched) {
    return current == fetched;
}

QString exteriorArr(const QList<get_finishing_exterior_list_new::FinalResultTemp>& items) {
    return toJson(items);
}

bool headTicked(const QString& consumed, const QString& estimated) {
    return consumed == estimated && consumed != QLatin1String("0");
}

// Trimming serves only the blank test; a text with content is returned as it is.
QString cellEstimate(const Text& finishingQty) {
    const Text shown = shownNumberText(finishingQty);
    return shown && !shown->trimmed().isEmpty() ? *shown : QStringLiteral("0");
}

QString cellConsumed(const Text& consumeQty) {
    return shownNumberText(consumeQty).value_or(QStringLiteral("0"));
}

QString cellFigure(const QString& consumed, const QString& estimated) {
    return fixedDecimals(quantity(consumed), 2) + QStringLiteral(" / ") + fixedDecimals(quantity(estimated), 2);
}

} // namespace FinishingRules

namespace FinishingRules {

QString quantitiesHeadText(const QString& qtyPerFlat, const QString& name, const QString& sqft) {
    if (qtyPerFlat == QLatin1String("1"))
        return name + QStringLiteral(" (") + sqft + QStringLiteral(")") + QStringLiteral(" \n(Qty Per Flat)");
    return QStringLiteral(" Total Qty =  ") + qtyPerFlat + QStringLiteral(" Flats");
}

QString cellTotal(const QString& typed, const QString& flats) {
    if (typed.trimmed().isEmpty())
        return QStringLiteral("0");
    bool whole = false;
    const qlonglong count = flats.trimmed().toLongLong(&whole);
    QString number = typed.trimmed();
    // A number still being typed may end in its decimal point: "12." is read as 12, and with 24
    // flats the total is 288.
    if (number.endsWith(u'.'))
        number.chop(1);
    const double perFlat = parseNumber(number).value_or(0);
    return indianGroupedWhole(perFlat * double(whole ? count : 0));
}

QString serviceTotal(const QString& total) {
    return indianGroupedWhole(parseNumber(total).value_or(0));
}

} // namespace FinishingRules

namespace FinishingRules {

// Each field is checked on its own, so several messages can be set at once. For the quantity,
// 0.001 is refused as 0 because it has no whole hundredth, and so is a text that is not a number.
FormErrors validate(const QString& contractor, const QString& quantity, const QString& unit) {
    FormErrors e;
    if (contractor.isEmpty())
        e.contractor = QStringLiteral("(Contractor Name Cannot Be Empty)");
    if (quantity.isEmpty())
        e.quantity = QStringLiteral("(Completed Work Cannot Be Empty)");
    else if (toHundredths(parseNumber(quantity).value_or(0)) == 0)
        e.quantity = QStringLiteral("(Enter Greater than 0)");
    if (unit.isEmpty())
        e.unit = QStringLiteral("(Unit Name Cannot Be Empty)");
    return e;
}

Exceed exceedCheck(double total, double certified, double typed, std::optional<double> editedQuantity) {
    // An edited entry is already part of the certified sum, so its old quantity is given back
    // first. With total 100, certified 60 and an edited 20, the limit is 60: typing 60 passes and
    // 60.01 exceeds. A new entry would have a limit of 40.
    const double limit = total - certified + editedQuantity.value_or(0);
    Exceed e;
    e.exceeds = toHundredths(typed) > toHundredths(limit);
    if (e.exceeds)
        e.message = QStringLiteral("Certified Value Cannot Exceed more than ") +
                    (editedQuantity ? fixedDecimals(limit, 2) : shortestNumberText(limit, true));
    return e;
}

double certifiedAfter(double certified, double typed, std::optional<double> editedQuantity) {
    // Editing an entry from 20 to 30 with 60 certified gives 70, not 90.
    return certified - editedQuantity.value_or(0) + typed;
}

bool storedIsPdf(const QString& documentName) {
    return documentName.contains(QLatin1String(".pdf"), Qt::CaseInsensitive);
}

bool pickedIsPicture(const QString& fileName) {
    // Only the part after the last dot counts: "site.v2.PNG" is a picture, while a name without a
    // dot has an empty extension and is not.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString ext = dot < 0 ? QString() : fileName.mid(dot + 1).toLower();
    return ext == u"jpg" || ext == u"jpeg" || ext == u"png";
}

} // namespace FinishingRules

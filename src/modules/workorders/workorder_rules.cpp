/*
 * Turns what is typed and chosen on the work-order forms into checked values, and those into the
 * ordered field lists of the preview and submit requests. Quantities, percentages and amounts stay
 * texts in the rows; they are parsed where a sum needs them and written back with two decimals, so
 * totals are built from rounded figures. The functions share no state: each works from its
 * arguments, and toggling a link type is the one step that changes what it is given. The request
 * builders come last and draw on the date, total and JSON helpers above them.
 */
#include "modules/workorders/workorder_rules.h"

#include <QLocale>

#include "core/date_format.h"
#include "core/number_format.h"
#include "core/range.h"

// The English locale is fixed so that month names parse alike under any system language. "05 Mar
// 2024" gives "05-03-2024"; a text that does not fit the pattern gives an empty string.
QString estimationDate(const QString& completionDate) {
    const QDate date = QLocale(QLocale::English).toDate(completionDate, QStringLiteral("dd MMM yyyy"));
    return date.isValid() ? DateFormat::format(date, QStringLiteral("dd-MM-yyyy")) : QString();
}

QString valueTotalText(double value) {
    return shortestNumberText(value, true);
}

QString firstStepProblem(bool typeChosen, bool companyChosen, const QString& requirementFor) {
    if (!typeChosen)
        return QStringLiteral("Please select consultant type.");
    if (!companyChosen)
        return QStringLiteral("Please select consultant company.");
    if (requirementFor.isEmpty())
        return QStringLiteral("Please enter requirement for.");
    return {};
}

// A typed 0 and an unreadable text look the same in the result, so callers that must tell a blank
// field apart test isEmpty() first.
double typedNumber(const QString& text) {
    return parseNumber(text).value_or(0);
}

// With values 200 and 50 and a percentage of "12.5" this is 10000 × 12.5 ÷ 100, written "1250.00".
// An empty percentage gives "0.00".
QString subItemAmount(double valueOne, double valueTwo, const QString& percentage) {
    return fixedDecimals(valueOne * valueTwo * typedNumber(percentage) / 100, 2);
}

PercentageTotals percentageTotals(const QList<WoHeading>& headings) {
    double percentage = 0;
    double amount = 0;
    for (const WoHeading& h : headings)
        for (const WoSubItem& s : h.inner_wo_data) {
            if (!s.wo_percentage.isEmpty())
                percentage += typedNumber(s.wo_percentage);
            if (!s.wo_amount.isEmpty())
                amount += typedNumber(s.wo_amount);
        }
    // Adding doubles can leave a sum a hair off, say just under 100. Writing it as "100.00" and
    // reading that back removes the noise before percentageAccepted compares it.
    return {typedNumber(fixedDecimals(percentage, 2)), typedNumber(fixedDecimals(amount, 2))};
}

// Both conditions must hold. Three items of 33.33 % on a total of 1000 sum to 99.99, which passes
// the range, but their amounts sum to 999.90, so the breakdown is refused. Amounts are compared in
// hundredths because equal money values may differ as doubles.
bool percentageAccepted(const PercentageTotals& totals, double totalValue) {
    return isBetween(totals.percentage, 99.98, 101.0) && toHundredths(totals.amount) == toHundredths(totalValue);
}

// One filled percentage keeps a heading with all its sub-items, blank ones included. The test is
// for text, not value, so "0" counts as filled.
QList<WoHeading> headingsToSend(const QList<WoHeading>& headings) {
    QList<WoHeading> out;
    for (const WoHeading& h : headings)
        if (std::any_of(h.inner_wo_data.begin(), h.inner_wo_data.end(),
                        [](const WoSubItem& s) { return !s.wo_percentage.isEmpty(); }))
            out << h;
    return out;
}

QString woArrData(const QList<WoHeading>& headings) {
    return toJson(headings);
}

void toggleLinkType(wsslabmasonrystructure::ListElement& type) {
    // The optional is tested before it is read. An absent value does not count as off, so a first
    // tap writes "0" and the next one "1".
    const bool off = type.selected && (type.selected->isEmpty() || *type.selected == u"0");
    type.selected = off ? QStringLiteral("1") : QStringLiteral("0");
}

// Names follow the order of the list, not the order of taps. linkedHeadings matches the joined
// text exactly, so "Slab, Masonry" needs Slab to stand first in the list.
QString linkText(const QList<wsslabmasonrystructure::ListElement>& types) {
    QStringList names;
    for (const auto& t : types)
        if (t.selected == QLatin1String("1"))
            names << textOf(t.name);
    return names.join(QStringLiteral(", "));
}

// The reply is read by position: slabs from the first entry, masonry from the second. nullopt
// means the text is no known choice, while an empty list means the choice is known but yielded no
// headings.
std::optional<QList<WoHeading>> linkedHeadings(const QString& linkText,
                                               const QList<wsslabmasonrystructure::ListElement>& types) {
    const bool slab = linkText == u"Slab";
    const bool masonry = linkText == u"Masonry";
    const bool both = linkText == u"Slab, Masonry";
    if (!slab && !masonry && !both)
        return std::nullopt;
    // A block without an id gets "0", the same value a blank sub-item starts with.
    auto blockItem = [](const wsslabmasonrystructure::Block& b) {
        WoSubItem s;
        s.wo_name = textOf(b.block_name);
        s.block_id = b.block_id.value_or(QStringLiteral("0"));
        return s;
    };
    QList<WoHeading> out;
    if (masonry) {
        if (types.size() < 2)
            return out;
        for (const auto& m : types[1].masonrylist) {
            WoHeading h;
            h.title = textOf(m.masonry_name);
            // A new heading already holds one blank sub-item, which would otherwise stand before
            // the blocks.
            h.inner_wo_data.clear();
            for (const auto& b : m.block)
                h.inner_wo_data << blockItem(b);
            // A masonry entry without blocks still gets one blank row to fill in.
            if (h.inner_wo_data.isEmpty())
                h.inner_wo_data << WoSubItem{};
            out << h;
        }
        return out;
    }
    if (types.isEmpty())
        return out;
    // For the combined choice the blocks come from the first masonry entry alone and are repeated
    // under each slab. For slabs alone the list stays empty. The size checks must precede the
    // indexing.
    const QList<wsslabmasonrystructure::Block> blocks = both && types.size() >= 2 && !types[1].masonrylist.isEmpty()
                                                            ? types[1].masonrylist.first().block
                                                            : QList<wsslabmasonrystructure::Block>{};
    // The slab takes over the blank sub-item a heading starts with, and the blocks follow it. Two
    // slabs and three blocks give two headings of four sub-items each, with the title left empty.
    for (const auto& s : types[0].slablist) {
        WoHeading h;
        h.inner_wo_data.first().wo_name = textOf(s.slab_name);
        h.inner_wo_data.first().slab_id = s.slab_id.value_or(QStringLiteral("0"));
        for (const auto& b : blocks)
            h.inner_wo_data << blockItem(b);
        out << h;
    }
    return out;
}

// "2.5" at "10" gives "25.00". A filled but unreadable text counts as 0 and gives "0.00" rather
// than an empty total.
QString rowTotal(const QString& quantity, const QString& unitPrice) {
    if (quantity.isEmpty() || unitPrice.isEmpty())
        return {};
    return fixedDecimalsExact(typedNumber(quantity) * typedNumber(unitPrice), 2);
}

// Each total is brought to two decimals before it is added, so the sum agrees with the rows as
// they are written. Rows without a total are skipped.
double orderTotal(const QList<QtyWoItems>& rows) {
    double total = 0;
    for (const QtyWoItems& r : rows)
        if (!r.total_amount.isEmpty())
            total += typedNumber(fixedDecimalsExact(typedNumber(r.total_amount), 2));
    return total;
}

QString woArrData(const QList<QtyWoItems>& rows) {
    return toJson(rows);
}

// The whole name must match: "KG" equals "kg", but a name with an extra space is a different unit.
bool unitExists(const QList<GradeUnit>& units, const QString& name) {
    return std::any_of(units.begin(), units.end(), [&name](const GradeUnit& u) {
        return textOf(u.unit_name).compare(name, Qt::CaseInsensitive) == 0;
    });
}

// The checks do not stop at the first failure, so one pass can fill all three messages. A row is
// in order when any() is false.
RowProblems rowProblems(const QtyWoItems& row, bool consultant) {
    RowProblems p;
    if (row.wo_casting_for.isEmpty())
        p.description = QStringLiteral("(Description Cannot Be Empty)");
    if (!consultant) {
        if (row.wo_quantity.isEmpty())
            p.quantity = QStringLiteral("(Quantity Cannot Be Empty)");
        if (row.wo_unit.isEmpty())
            p.unit = QStringLiteral("(Unit Type Cannot Be Empty)");
    }
    return p;
}

namespace {
// The fields both percentage requests share, up to value_two; the submit puts towar_id before project_id.
Fields percentageFields(const QString& userId, const QString& projectId, const QString& towarId,
                        const PercentageOrder& order, double totalAmount, const QList<WoHeading>& headings,
                        bool towerFirst) {
    Fields f{{QStringLiteral("user_id"), userId},
             {QStringLiteral("grade_id"), order.gradeId},
             {QStringLiteral("order_subject"), order.requirementFor},
             {QStringLiteral("gst_status"), order.gst},
             {QStringLiteral("company_id"), order.companyId},
             {QStringLiteral("remarks"), order.note}};
    if (towerFirst)
        f << qMakePair(QStringLiteral("towar_id"), towarId) << qMakePair(QStringLiteral("project_id"), projectId);
    else
        f << qMakePair(QStringLiteral("project_id"), projectId) << qMakePair(QStringLiteral("towar_id"), towarId);
    // The total goes out in the form of valueTotalText, so 5000 is sent as "5000.0", while
    // value_one and value_two are passed on as the order holds them.
    f << qMakePair(QStringLiteral("value_total"), valueTotalText(totalAmount))
      << qMakePair(QStringLiteral("estimation_date"), estimationDate(order.completionDate))
      << qMakePair(QStringLiteral("value_one"), order.valueOne)
      << qMakePair(QStringLiteral("value_two"), order.valueTwo)
      << qMakePair(QStringLiteral("wo_arr_data"), woArrData(headings));
    return f;
}

// Preview and submit share this list in full, with project_id before towar_id in both. The grade
// comes from gradeIdSent, and there is no value_one or value_two as in the percentage requests.
Fields quantityFields(const QString& userId, const QString& projectId, const QString& towarId,
                      const QuantityOrder& order, double totalValue, const QList<QtyWoItems>& rows) {
    return {{QStringLiteral("user_id"), userId},
            {QStringLiteral("grade_id"), order.gradeIdSent},
            {QStringLiteral("order_subject"), order.requirementFor},
            {QStringLiteral("gst_status"), order.gst},
            {QStringLiteral("company_id"), order.companyId},
            {QStringLiteral("remarks"), order.note},
            {QStringLiteral("project_id"), projectId},
            {QStringLiteral("towar_id"), towarId},
            {QStringLiteral("value_total"), valueTotalText(totalValue)},
            {QStringLiteral("estimation_date"), estimationDate(order.completionDate)},
            {QStringLiteral("wo_arr_data"), woArrData(rows)}};
}
} // namespace

// The preview is the shared list plus the fluter field at its end.
Fields percentagePreviewFields(const QString& userId, const QString& projectId, const QString& towarId,
                               const PercentageOrder& order, double totalAmount, const QList<WoHeading>& headings) {
    Fields f = percentageFields(userId, projectId, towarId, order, totalAmount, headings, false);
    f << qMakePair(QStringLiteral("fluter"), QStringLiteral("1"));
    return f;
}

// The submit carries the temporary file name as its last field, in place of the preview's fluter
// field.
Fields percentageSubmitFields(const QString& userId, const QString& projectId, const QString& towarId,
                              const PercentageOrder& order, double totalAmount, const QList<WoHeading>& headings,
                              const QString& temporaryFileName) {
    Fields f = percentageFields(userId, projectId, towarId, order, totalAmount, headings, true);
    f << qMakePair(QStringLiteral("temporary_file_name"), temporaryFileName);
    return f;
}

Fields quantityPreviewFields(const QString& userId, const QString& projectId, const QString& towarId,
                             const QuantityOrder& order, double totalValue, const QList<QtyWoItems>& rows) {
    Fields f = quantityFields(userId, projectId, towarId, order, totalValue, rows);
    f << qMakePair(QStringLiteral("fluter"), QStringLiteral("1"));
    return f;
}

Fields quantitySubmitFields(const QString& userId, const QString& projectId, const QString& towarId,
                            const QuantityOrder& order, double totalValue, const QList<QtyWoItems>& rows) {
    return quantityFields(userId, projectId, towarId, order, totalValue, rows);
}

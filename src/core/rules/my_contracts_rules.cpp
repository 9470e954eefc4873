/*
 * Computes the figures, labels and decisions of the contracts screens from the service's texts.
 * Most figures pass through amount first, which yields nothing for an absent or unreadable text,
 * and each rule then chooses between giving up and counting 0. Cost rules build on costToComplete
 * and discountOf, and detailFigures combines them for one order. Certification compares whole
 * hundredths, so that binary fractions cannot tip a limit. The functions share no state and can be
 * called in any order.
 */
#include "core/rules/my_contracts_rules.h"

#include <algorithm>
#include <cmath>

#include "core/multipart_upload.h"
#include "core/number_format.h"

namespace ContractRules {

// The length is that of the raw text, spaces included: "ab" does nothing, "abc" searches.
SearchStep searchStep(const QString& text) {
    if (text.isEmpty())
        return SearchStep::Reset;
    return text.size() < 3 ? SearchStep::Nothing : SearchStep::Search;
}

// One pass only, so three spaces between words still leave two. The copy is needed because replace
// changes its string in place.
QString searchWord(const QString& text) {
    QString word = text;
    return word.replace(QStringLiteral("  "), QStringLiteral(" ")).trimmed();
}

bool isCompanyRow(const Text& woOrderNo) {
    return woOrderNo == QLatin1String("--");
}

bool isConsultant(const Text& companyType) {
    return companyType == QLatin1String("consultant");
}

bool isOpen(const Text& runningStatus) {
    return !runningStatus || *runningStatus == u"0";
}

std::optional<double> amount(const Text& text) {
    return text ? parseNumber(*text) : std::nullopt;
}

namespace {
// The clamp keeps a ring's fill within 0 to 1 even for 120 or -5 per cent.
double percentFraction(double percent) {
    return std::clamp(percent, 0.0, 100.0) / 100.0;
}
} // namespace

// The fill uses the unrounded figure and the text the rounded one: "45.6" gives 0.456 and "46%".
// The text is not clamped, so "120" fills the ring and still reads "120%".
Ring listRing(const Text& totalPercentage) {
    const std::optional<double> p = totalPercentage == QLatin1String("--") ? std::nullopt : amount(totalPercentage);
    if (!p)
        return {0, QStringLiteral("0%")};
    return {percentFraction(*p), fixedDecimals(*p, 0) + u'%'};
}

// Rounds before computing the fill, so ring and text agree: "45.6" gives 0.46 and "46.0%". An
// unreadable text counts as 0 and reads "0.0%".
Ring subListRing(const Text& totalPercentage) {
    const std::optional<double> p = amount(totalPercentage);
    const double whole = p ? fixedDecimals(*p, 0).toDouble() : 0;
    return {percentFraction(whole), fixedDecimals(whole, 1) + u'%'};
}

QString moneyText(const Text& value) {
    const std::optional<double> v = amount(value);
    return v ? currencyFormat(*v) : QStringLiteral("--");
}

bool isZeroAmount(const Text& value) {
    const std::optional<double> v = amount(value);
    return v && toHundredths(*v) == 0;
}

namespace {
// An empty or absent discount counts 0; another text must read.
std::optional<double> discountOf(const Text& discount) {
    if (!discount || discount->trimmed().isEmpty())
        return 0.0;
    return parseNumber(*discount);
}
} // namespace

// Total 1000, paid 600 and discount 50 leave 350. The result turns negative when paid and discount
// exceed the total.
std::optional<double> costToComplete(const Text& total, const Text& paid, const Text& discount) {
    const std::optional<double> t = amount(total);
    const std::optional<double> p = amount(paid);
    const std::optional<double> d = discountOf(discount);
    if (!t || !p || !d)
        return std::nullopt;
    return *t - (*p + *d);
}

// With previous 500, an empty total, paid "200" and no discount the result is 300. Without a paid
// text the discount is ignored. A non-empty total that does not read clears the cost, and a paid
// text cannot bring it back.
std::optional<double> subListCostToComplete(std::optional<double> previous, const Text& total, const Text& paid,
                                            const Text& discount) {
    std::optional<double> cost = previous;
    if (total && !total->isEmpty())
        cost = amount(total);
    if (paid && !paid->isEmpty()) {
        const std::optional<double> p = amount(paid);
        const std::optional<double> d = discountOf(discount);
        cost = cost && p && d ? std::optional<double>(*cost - (*p + *d)) : std::nullopt;
    }
    return cost;
}

// The flag matters for a name that is just "pdf": it counts as a PDF by default and as a picture
// when the flag is set.
bool isPdfName(const QString& name, bool noDotIsPicture) {
    if (noDotIsPicture && !name.contains(u'.'))
        return false;
    return fileExtension(name) == u"pdf";
}

bool mentionsPdf(const QString& name) {
    return name.contains(QLatin1String(".pdf"), Qt::CaseInsensitive);
}

// Any other status, an absent one included, falls through to "Partially Paid".
InvoiceStatus invoiceStatus(const Text& status) {
    if (status == QLatin1String("0"))
        return {QStringLiteral("Unpaid"), QStringLiteral("black"), 16};
    if (status == QLatin1String("1"))
        return {QStringLiteral("Paid"), QStringLiteral("green"), 13};
    return {QStringLiteral("Partially Paid"), QStringLiteral("red"), 13};
}

// Only neighbours are compared, so equal keys further apart stay in separate groups. Empty keys do
// not join each other, but adjacent absent ones do: "a", "a", "", "", "b" gives {0,1}, {2}, {3},
// {4}.
QList<QList<int>> groupByKey(const QList<Text>& keys) {
    QList<QList<int>> groups;
    // Starts as a present, empty text, so the first item opens a group even when its key is
    // absent.
    Text previous = QString();
    for (int i = 0; i < keys.size(); ++i) {
        const Text& key = keys.at(i);
        const bool previousEmpty = previous && previous->isEmpty();
        if (!previousEmpty && key == previous && !groups.isEmpty())
            groups.last() << i;
        else
            groups << QList<int>{i};
        previous = key;
    }
    return groups;
}

bool isPercentageMode(const Text& woTypeOrder) {
    return woTypeOrder == QLatin1String("0");
}

QString unitOf(bool percentageMode) {
    return percentageMode ? QStringLiteral("%") : QStringLiteral(" Qty");
}

QString figureText(double value, bool percentageMode) {
    return fixedDecimalsExact(value, 2) + unitOf(percentageMode);
}

QString ratioText(double completed, double contracted, bool percentageMode) {
    return fixedDecimalsExact(completed, 2) + u'/' + fixedDecimalsExact(contracted, 2) + unitOf(percentageMode);
}

double barFraction(const Text& completed, const Text& contracted) {
    const std::optional<double> c = amount(completed);
    const std::optional<double> t = amount(contracted);
    if (!c || !t)
        return 0;
    return std::clamp(safeRatio(*c, *t), 0.0, 1.0);
}

// All or nothing: one unreadable figure drops the whole result, so no partial totals are shown.
// Empty lists simply total 0.
std::optional<DetailFigures> detailFigures(const DetailInputs& in) {
    DetailFigures f;
    for (const Text& p : in.percentages) {
        const std::optional<double> v = amount(p);
        if (!v)
            return std::nullopt;
        f.contractTotal += *v;
    }
    for (const Text& p : in.completed) {
        const std::optional<double> v = amount(p);
        if (!v)
            return std::nullopt;
        f.completedTotal += *v;
    }
    const std::optional<double> sub = amount(in.subTotal);
    const std::optional<double> gst = amount(in.gstAmount);
    // The discount's presence is tested here because discountOf would count an absent one as 0.
    if (!sub || !gst || !in.discountAmount)
        return std::nullopt;
    const std::optional<double> debit = discountOf(in.discountAmount);
    const std::optional<double> cost = costToComplete(in.totalAmount, in.totalPaid, in.discountAmount);
    if (!debit || !cost)
        return std::nullopt;
    f.subTotal = *sub;
    f.gstAmount = *gst;
    f.debit = *debit;
    // Subtotal 1000, tax 180 and discount 50 give 1130. The cost to complete is worked out from
    // totalAmount instead, so the two need not agree.
    f.grossTotal = f.subTotal + f.gstAmount - f.debit;
    f.costToComplete = *cost;
    return f;
}

// An empty list sums to 0, which differs from the empty result of an unreadable amount.
std::optional<double> debitSum(const QList<Text>& amounts) {
    double sum = 0;
    for (const Text& a : amounts) {
        const std::optional<double> v = amount(a);
        if (!v)
            return std::nullopt;
        sum += *v;
    }
    return sum;
}

// With 100 contracted and 60 certified, 4000 hundredths remain: "40" uploads, "40.01" raises the
// limit alert. The empty field is tested before the type, so it alerts even for an unknown type,
// which otherwise does nothing.
CertifyCheck certifyCheck(const QString& entered, const Text& contracted, double certifiedSum, const Text& woType) {
    if (entered.isEmpty())
        return {CertifyCheck::Alert, QStringLiteral("Please enter certify work field.")};
    const bool percentage = woType == QLatin1String("0");
    if (!percentage && woType != QLatin1String("1"))
        return {CertifyCheck::Nothing, {}};
    const qint64 remaining = toHundredths(amount(contracted).value_or(0)) - toHundredths(certifiedSum);
    // Unreadable input counts as 0, so it cannot reach Upload.
    const qint64 value = toHundredths(parseNumber(entered).value_or(0));
    if (value > remaining)
        return {CertifyCheck::Alert, QStringLiteral("Certify work field should not be greater than ") +
                                         fixedDecimals(double(remaining) / 100.0, 2) +
                                         (percentage ? QStringLiteral(" percentage.") : QStringLiteral(" quantity."))};
    if (value > 0)
        return {CertifyCheck::Upload, {}};
    return {CertifyCheck::Alert, QStringLiteral("Certify work field should be greater than 0 quantity.")};
}

// Any type but "0" is written as quantity, and an unreadable contracted value shows as 0.00.
QString completedLine(double sum, const Text& contracted, const Text& woType) {
    const bool percentage = woType == QLatin1String("0");
    return QStringLiteral("( ") + fixedDecimals(sum, 2) + QStringLiteral(" / ") +
           fixedDecimals(amount(contracted).value_or(0), 2) +
           (percentage ? QStringLiteral("% Completed )") : QStringLiteral(" Qty Completed )"));
}

// Unlike debitSum, one unreadable value does not void the sum.
double certifiedSum(const QList<Text>& values) {
    double sum = 0;
    for (const Text& v : values)
        sum += amount(v).value_or(0);
    return sum;
}

} // namespace ContractRules

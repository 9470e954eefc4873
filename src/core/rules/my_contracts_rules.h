#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "core/json_record.h"

// The contracts screens' rules, apart from their widgets.
namespace ContractRules {

// What one change of a search field leads to, one second later.
enum class SearchStep { Reset, Nothing, Search };
SearchStep searchStep(const QString& text);
// Each pair of consecutive spaces, left to right without overlap, becomes one space; then trimmed.
QString searchWord(const QString& text);

// A company row stands for all of a company's work orders.
bool isCompanyRow(const Text& woOrderNo);
bool isConsultant(const Text& companyType);
// Open while the status is absent or "0".
bool isOpen(const Text& runningStatus);

// A completion ring: its fill (0 to 1) and the text inside it.
struct Ring {
    double fraction = 0;
    QString text;
};
// The contract list: "--" (or anything that is not a number) is empty and "0%"; else the whole per cent.
Ring listRing(const Text& totalPercentage);
// A company's work orders: the per cent rounded to a whole number, written with one decimal ("46.0%").
Ring subListRing(const Text& totalPercentage);

// An amount as money, or "--" when it is absent or not a number.
QString moneyText(const Text& amount);
// An amount of zero (0, 0.00) in hundredths; false for what is not a number.
bool isZeroAmount(const Text& amount);
// A number from a service text, or nullopt.
std::optional<double> amount(const Text& text);

// total − (paid + discount), an empty or absent discount counting 0; none when a figure does not read.
std::optional<double> costToComplete(const Text& total, const Text& paid, const Text& discount);
// The company list's cost: a non-empty total replaces `previous`, a non-empty paid takes paid + discount off.
std::optional<double> subListCostToComplete(std::optional<double> previous, const Text& total, const Text& paid,
                                            const Text& discount);

// Whether a file name ends in ".pdf" (any case); a name without "." is compared whole unless `noDotIsPicture`.
bool isPdfName(const QString& name, bool noDotIsPicture = false);
// Whether a file name contains ".pdf" anywhere (any case).
bool mentionsPdf(const QString& name);

// Invoice status words and their look.
struct InvoiceStatus {
    QString text;
    QString colour; // "black", "green", "red"
    int size = 13;
};
InvoiceStatus invoiceStatus(const Text& status);

// Consecutive items with equal keys form one group; the indexes of each group, in order.
QList<QList<int>> groupByKey(const QList<Text>& keys);
// Percentage mode is "0"; everything else (absent too) is quantity.
bool isPercentageMode(const Text& woTypeOrder);
QString unitOf(bool percentageMode);
// Two decimals of the double's exact value, then the unit ("45.50%", "12.00 Qty").
QString figureText(double value, bool percentageMode);
QString ratioText(double completed, double contracted, bool percentageMode);
// completed ÷ contracted, between 0 and 1 (0 when contracted is 0 or either is not a number).
double barFraction(const Text& completed, const Text& contracted);

// The detail's derived figures; none when one that it needs is absent or not a number.
struct DetailFigures {
    double contractTotal = 0;
    double completedTotal = 0;
    double subTotal = 0;
    double gstAmount = 0;
    double debit = 0;
    double grossTotal = 0;
    double costToComplete = 0;
};
struct DetailInputs {
    QList<Text> percentages;
    QList<Text> completed;
    Text subTotal;
    Text gstAmount;
    Text discountAmount; // must be present; "" counts 0
    Text totalAmount;
    Text totalPaid;
};
std::optional<DetailFigures> detailFigures(const DetailInputs& in);
// The sum of the debits' amounts; none when one is not a number.
std::optional<double> debitSum(const QList<Text>& amounts);

// What SUBMIT of a certification does.
struct CertifyCheck {
    enum Outcome { Upload, Alert, Nothing };
    Outcome outcome = Nothing;
    QString message;
};
// `entered` is the certify field's text; the bound is the contracted value less the certified sum, in hundredths.
CertifyCheck certifyCheck(const QString& entered, const Text& contracted, double certifiedSum, const Text& woType);
// "( 60.00 / 100.00% Completed )"
QString completedLine(double certifiedSum, const Text& contracted, const Text& woType);
// The sum of the history's values; those that are not numbers count 0.
double certifiedSum(const QList<Text>& values);

} // namespace ContractRules

/*
 * Turns the raw texts of server replies into what the account screens show: amounts, counts,
 * status words, coloured boxes, dates and joined lines. The functions share no state beyond two
 * fixed colours, so they can be called in any order. Missing or unreadable numbers mostly become
 * "--", while a status code outside the known ones falls to the last return of its function.
 * Several functions treat an absent value and an empty text as different cases, so the two must
 * not be merged.
 */
#include "modules/accounts/account_rules.h"

#include <QDate>

#include "core/date_format.h"
#include "core/number_format.h"

namespace AccountRules {

using get_project_account_management::TowarList;
using get_project_account_management_new::Vendor;

QString countText(const Text& count) {
    return shownNumberText(count).value_or(QStringLiteral("--"));
}

QString paymentAmountText(const Text& amount) {
    if (amount && amount->isEmpty())
        return QString();
    // An absent amount and one that does not parse both end as nullopt here, so both show "--";
    // only a present, empty text took the earlier return.
    const std::optional<double> value = amount ? parseNumber(*amount) : std::nullopt;
    return value ? currencyFormat(*value) : QStringLiteral("--");
}

bool paymentLineOpens(const Text& amount) {
    return amount && !amount->isEmpty();
}

// When the reply has no towers, the list comes back empty and the passed name is kept. Otherwise,
// with towers A (id 7) and B (id 9) and `towarId` "9", the list becomes All Tower, A, B and the
// name becomes B. An id that matches nothing also leaves the name as it was.
TowerChoice towerChoice(const QList<TowarList>& replyTowers, const QString& towarId, const QString& selectedName) {
    TowerChoice choice{{}, selectedName};
    if (replyTowers.isEmpty())
        return choice;
    choice.towers << TowarList{QString(), QStringLiteral("All Tower")};
    for (const TowarList& t : replyTowers) {
        choice.towers << t;
        // A missing id counts as empty text, so it matches an empty `towarId`. The loop does not
        // stop at a match, so with duplicate ids the last one gives the name.
        if (t.towar_id.value_or(QString()) == towarId)
            choice.selectedName = t.towar_name.value_or(QString());
    }
    return choice;
}

QList<Vendor> filterVendors(const QList<Vendor>& vendors, const QString& text) {
    if (text.isEmpty())
        return vendors;
    QList<Vendor> shown;
    for (const Vendor& v : vendors)
        if (v.vender_name.value_or(QString()).contains(text, Qt::CaseInsensitive))
            shown << v;
    return shown;
}

QString dueAmountText(const Text& amount) {
    if (amount && amount->isEmpty())
        return QStringLiteral("₹ 0");
    const std::optional<double> value = amount ? parseNumber(*amount) : std::nullopt;
    return value ? currencyFormat(*value) : QStringLiteral("--");
}

QString totalText(const QString& total) {
    const std::optional<double> value = parseNumber(total);
    return value ? currencyFormat(*value) : QStringLiteral("--");
}

QString poStatusFor(const QString& word) {
    if (word == u"Verified")
        return QStringLiteral("0");
    if (word == u"Assigned")
        return QStringLiteral("1");
    // Any word other than the two above, even an empty one, gives "2"; `poTitleSuffix` falls
    // through in the same way, which keeps code and title in step.
    return QStringLiteral("2");
}

QString poTitleSuffix(const QString& word) {
    if (word == u"Verified")
        return QStringLiteral(" - PO REQUESTS");
    if (word == u"Assigned")
        return QStringLiteral(" - PO ASSIGNED");
    return QStringLiteral(" - PO ISSUED");
}

namespace {
const QColor kYellow(0xFF, 0xD6, 0x33);
const QColor kGreen(0x00, 0x80, 0x2B);
} // namespace

Box poStateBox(const QString& poStatus, const QString& reApprovedReason) {
    // The reason only changes the wording of states "1" and "2": "2" with a reason reads
    // "Re-Issued", still white on green.
    const bool again = !reApprovedReason.isEmpty();
    if (poStatus == u"0")
        return {QStringLiteral("Pending"), kYellow, Qt::black, false};
    if (poStatus == u"1")
        return {again ? QStringLiteral("Re-Assigned") : QStringLiteral("Assigned"), kYellow, Qt::black, false};
    if (poStatus == u"2")
        return {again ? QStringLiteral("Re-Issued") : QStringLiteral("Issued"), kGreen, Qt::white, true};
    if (poStatus == u"3")
        return {QStringLiteral("Dispute"), kYellow, Qt::white, true};
    return {QStringLiteral("---"), kYellow, Qt::white, true};
}

Box deliveryBox(const QString& orderStatus) {
    if (orderStatus == u"0")
        return {QStringLiteral("Order Pending"), kYellow, Qt::black, true};
    if (orderStatus == u"1")
        return {QStringLiteral("Order Processed"), kYellow, Qt::black, true};
    if (orderStatus == u"4")
        return {QStringLiteral("Partially Delivered"), kYellow, Qt::black, true};
    if (orderStatus == u"2")
        return {QStringLiteral("Order Delivered"), kGreen, Qt::white, true};
    // Every code not listed above lands here, an empty one included. The default QColor is
    // invalid, which means no fill.
    return {QStringLiteral("Order Cancelled"), QColor(), Qt::white, true};
}

QString poStatusWord(const QString& poStatus) {
    if (poStatus == u"0")
        return QStringLiteral("Pendng");
    if (poStatus == u"1")
        return QStringLiteral("Assigned");
    if (poStatus == u"2")
        return QStringLiteral("Issued");
    if (poStatus == u"3")
        return QStringLiteral("Dispute");
    return QStringLiteral("---");
}

QString dayMonthYear(const QString& text) {
    // "05-03-2024" parses, whereas "2024-03-05" does not fit the pattern and is returned
    // unchanged.
    const QDate date = QDate::fromString(text, QStringLiteral("dd-MM-yyyy"));
    return date.isValid() ? DateFormat::format(date, QStringLiteral("dd MMM yyyy")) : text;
}

bool showsSignDate(const QString& approvedBy, const QString& signDate) {
    return approvedBy != u"--" && signDate != u"30th Nov -0001";
}

QString quantitiesLine(const QList<get_po_details_by_status::OrderDetail>& lines, bool delivered) {
    QStringList parts;
    for (const auto& line : lines) {
        const std::optional<double> q = parseNumber(delivered ? line.delivery_quantity : line.order_quantity);
        // An unreadable quantity is written as 0.00 rather than skipped, so the parts stay aligned
        // with the order lines and with `gradesLine`.
        parts << fixedDecimals(q.value_or(0.0), 2) + u' ' + line.casting_unit_name;
    }
    return parts.join(QStringLiteral(", "));
}

QString gradesLine(const QList<get_po_details_by_status::OrderDetail>& lines) {
    QStringList parts;
    for (const auto& line : lines)
        parts << line.grade_type_name;
    return parts.join(QStringLiteral(", "));
}

bool isPdf(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // "scan.PDF" has its dot at 4, so "PDF" is compared and matches; "pdf" without a dot gives -1
    // and is refused.
    return dot >= 0 && fileName.mid(dot + 1).compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0;
}

QString generatedOn(const std::optional<QDateTime>& when) {
    return when ? DateFormat::format(*when, QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) : QString();
}

} // namespace AccountRules

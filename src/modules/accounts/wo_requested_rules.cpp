/*
 * Turns the word a work-order list was opened with, and the texts of a reply, into what the list
 * sends and shows. The functions keep no state and compare words exactly, case included. Each has
 * its own answer for a word it does not know.
 */
#include "modules/accounts/wo_requested_rules.h"

namespace WoRequestedRules {

QString woStatusFor(const QString& word) {
    if (word == u"Requested")
        return QStringLiteral("3");
    if (word == u"Issued")
        return QStringLiteral("1");
    return QStringLiteral("0");
}

QString titleSuffix(const QString& word) {
    if (word == u"Requested")
        return QStringLiteral(" - WORK ORDER REQUESTED");
    if (word == u"Assigned")
        return QStringLiteral(" - WORK ORDER ASSIGNED");
    // Also the title for a word that is none of the three.
    return QStringLiteral(" - WORK ORDER ISSUED");
}

bool offersFilter(const QString& word) {
    return word != u"Requested" && word != u"Assigned";
}

AccountRules::Box statusBox(const QString& word, const QString& reApprovedReason) {
    const QColor yellow(0xFF, 0xD6, 0x33);
    if (word == u"Requested")
        return {QStringLiteral("Pending"), yellow, Qt::black, false};
    if (word == u"Assigned")
        return {QStringLiteral("Assigned"), yellow, Qt::black, false};
    // With the reason "Rate changed" the box reads "Re-Issued", with an empty one "Issued"; the
    // colours are the same.
    if (word == u"Issued")
        return {reApprovedReason.isEmpty() ? QStringLiteral("Issued") : QStringLiteral("Re-Issued"),
                QColor(0x00, 0x80, 0x2B), Qt::white, true};
    return {QStringLiteral("--"), yellow, Qt::white, true};
}

bool masked(const Text& maskFlag) {
    return !maskFlag || *maskFlag == u"1";
}

QString totalAmountText(bool masked, const Text& valueTotal) {
    return masked ? QStringLiteral("₹**") : AccountRules::dueAmountText(valueTotal);
}

QString reasonLabel(const QString& word, const QString& reApprovedReason) {
    // Tested before the word, so an empty reason gives no label in any list.
    if (reApprovedReason.isEmpty())
        return QString();
    if (word == u"Requested" || word == u"Assigned")
        return QStringLiteral("Re-Approval Reason");
    if (word == u"Issued")
        return QStringLiteral("Re-Issued For");
    return QString();
}

QString invoiceEntryText(const QString& name, const QString& count) {
    // An empty count leaves the brackets empty: "Pending ()".
    return name + QStringLiteral(" (") + count + u')';
}

} // namespace WoRequestedRules

/*
 * Turns reply values and status words into what the order and work-order previews show, offer and
 * open. No function keeps state, so calls can come in any order; only the signable completeness
 * test builds on another, the read-only one. Several fall back to a fixed result on missing or
 * unreadable input, such as "--", offset 0 or an invalid address.
 */
#include "core/rules/preview_rules.h"

#include <cmath>

namespace PreviewRules {

// Budget messages come before the signature question: the flag matters only when both texts are
// empty, and then anything but exactly "1" leads to UploadSignature.
SignStart signStart(const QString& budgetNotSet, const QString& overBudget, const QString& signatureFlag) {
    if (!budgetNotSet.isEmpty() && !overBudget.isEmpty())
        return {SignStart::BudgetWarning, budgetNotSet + QStringLiteral(" \n ") + overBudget};
    if (!budgetNotSet.isEmpty())
        return {SignStart::BudgetWarning, budgetNotSet};
    if (!overBudget.isEmpty())
        return {SignStart::BudgetWarning, overBudget};
    if (signatureFlag == u"1")
        return {SignStart::Confirm, {}};
    return {SignStart::UploadSignature, {}};
}

bool authorised(const Text& authorizeFlag) {
    return authorizeFlag.value_or(QStringLiteral("0")) != u"0";
}

bool readOnlyReplyComplete(const get_po_preview_html::ResponseGetPoPreviewHtml& reply) {
    return reply.po_pdf && reply.po_file_name;
}

bool signableReplyComplete(const get_po_preview_html::ResponseGetPoPreviewHtml& reply) {
    return readOnlyReplyComplete(reply) && reply.po_structure.content && reply.signature_upload &&
           reply.budget_not_set_msg && reply.budget_over_buget;
}

QString tickerText(const get_po_preview_html::PriceStructure& change) {
    const QString name = change.trans_grade_type_name.value_or(QString());
    const QString percent = change.unit_price_percentage.value_or(QString()).trimmed();
    return (name.trimmed().isEmpty() ? QStringLiteral("--") : name) + QStringLiteral("  : ") +
           (percent.isEmpty() ? QStringLiteral("--") : percent + u'%');
}

bool priceRose(const Text& difference) {
    bool ok = false;
    const double value = difference.value_or(QString()).trimmed().toDouble(&ok);
    return ok && std::isfinite(value) && std::llround(value * 100) > 0;
}

double wrapTickerOffset(double offset, double cycleWidth) {
    if (!(cycleWidth > 0) || !std::isfinite(offset))
        return 0;
    // fmod keeps the offset's sign, so a negative remainder needs one cycle added: in a cycle of
    // 100, -30 becomes 70 and 250 becomes 50.
    const double wrapped = std::fmod(offset, cycleWidth);
    return wrapped < 0 ? wrapped + cycleWidth : wrapped;
}

WoControls woControls(const QString& status) {
    if (status == u"Assigned")
        return {false, true};
    if (status == u"Issued" || status == u"project")
        return {true, false};
    return {};
}

QUrl documentUrl(const Text& filePath, const Text& fileName) {
    if (!filePath || !fileName || fileName->trimmed().isEmpty())
        return {};
    // Encoding turns a "/" inside the name into %2F, which keeps the name one path segment;
    // filePath goes in as given.
    const QUrl url(*filePath + u'/' + QString::fromLatin1(QUrl::toPercentEncoding(*fileName)));
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") ? url : QUrl();
}

} // namespace PreviewRules

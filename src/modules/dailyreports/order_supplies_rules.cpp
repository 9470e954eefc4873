/*
 * Turns booking and order records into the texts, totals and colour that are shown, and builds the
 * field sets of two requests. The functions keep no state of their own. Quantities arrive as text
 * and go through parseNumber(): one that can't be read is shown as it came by lineQuantities() but
 * counts as zero in linesTotal().
 */
#include "modules/dailyreports/order_supplies_rules.h"

#include <QDate>
#include <QStringList>

#include "core/date_format.h"
#include "core/number_format.h"
#include "core/service_config.h"

QColor changeColour(const Text& gradePercentage) {
    // Compared in whole hundredths rather than as doubles, so that 100 becomes 10000 and can be
    // matched exactly; 100.5 becomes 10050 and falls through to red.
    const std::optional<double> change = parseNumber(textOf(gradePercentage));
    if (change && (toHundredths(*change) < 0 || toHundredths(*change) == 10000))
        return QColor(0x21, 0x96, 0xF3);
    return QColor(0xF4, 0x43, 0x36);
}

QString lineQuantities(const QList<get_order_history::OrderDetail>& lines, bool delivered) {
    QStringList out;
    for (const get_order_history::OrderDetail& line : lines) {
        const QString q = textOf(delivered ? line.delivery_quantity : line.order_quantity);
        const std::optional<double> n = parseNumber(q);
        out << (n ? fixedDecimals(*n, 2) : q) + u' ' + textOf(line.casting_unit_name);
    }
    return out.join(QStringLiteral(", "));
}

QString lineGrades(const QList<get_order_history::OrderDetail>& lines) {
    QStringList out;
    for (const get_order_history::OrderDetail& line : lines)
        out << textOf(line.grade_type_name);
    return out.join(QStringLiteral(", "));
}

QString linesTotal(const QList<get_order_history::OrderDetail>& lines, bool delivered) {
    // Adding integers keeps binary fraction errors from piling up: 10.25 and 5.25 add as 1025 +
    // 525 = 1550, which is shown as 15.5.
    qint64 hundredths = 0;
    for (const get_order_history::OrderDetail& line : lines)
        hundredths +=
            toHundredths(parseNumber(textOf(delivered ? line.delivery_quantity : line.order_quantity)).value_or(0.0));
    return shortestNumberText(static_cast<double>(hundredths) / 100.0);
}

QString requirementDate(const Text& castingDate) {
    const QDate d = QDate::fromString(textOf(castingDate), QStringLiteral("dd-MM-yyyy"));
    return d.isValid() ? DateFormat::format(d, QStringLiteral("dd MMM yyyy")) : textOf(castingDate);
}

bool isVerified(const Text& poApproveBy) {
    const QString s = textOf(poApproveBy);
    return !s.isEmpty() && s != u"---";
}

Fields bookingDetailsFields(const QString& userId, const ProjectScope& scope, const QString& slabId) {
    return {{QStringLiteral("user_id"), userId},
            {QStringLiteral("project_id"), scope.projectId},
            {QStringLiteral("slab_id"), slabId}};
}

Fields slabHistoryFields(const QString& userId, const ProjectScope& scope, const QString& search,
                         const QString& loginType, const QString& slabId) {
    // With limit 20 and offset 0 the request is for the first twenty matches at most; the offset
    // never moves on.
    return {{QStringLiteral("user_id"), userId},
            {QStringLiteral("project_id"), scope.projectId},
            {QStringLiteral("towar_id"), scope.towarId},
            {QStringLiteral("limit"), QStringLiteral("20")},
            {QStringLiteral("offset"), QStringLiteral("0")},
            {QStringLiteral("search_data"), search},
            {QStringLiteral("login_type"), loginType},
            {QStringLiteral("slab_id"), slabId}};
}

QUrl poDocumentUrl(const QString& fileName) {
    return ServiceConfig::mediaUrl(QStringLiteral("images/po-document"), fileName);
}

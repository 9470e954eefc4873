/*
 * Turns the broker screens' inputs into display text and request fields, with free functions that
 * keep no state between calls. modeOf reads the mode from its text, and heading and the caller
 * then branch on it, the caller to choose between brokerDetailsFields and cashFlowFields. The
 * three field builders pass the search through searchText and ask for pages of 20 rows from the
 * given offset.
 */
#include "modules/sales/brokers/broker_rules.h"

#include "core/rules/sales_rules.h"

namespace BrokerRules {

QString amount(const Text& figure) {
    // Blank text is caught here together with missing text, so money is called just for a figure
    // that holds some characters.
    if (!figure || figure->trimmed().isEmpty())
        return {};
    return SalesRules::money(*figure);
}

QString searchText(const QString& search) {
    // The whole text goes out once it holds three characters: "abc" is sent as "abc", while "ab"
    // is sent as an empty string.
    return search.size() > 2 ? search : QString();
}

Fields brokerListFields(const QString& userId, const ProjectScope& scope, const QString& offset,
                        const QString& search) {
    return {{QStringLiteral("user_id"), userId},
            {QStringLiteral("project_id"), scope.projectId},
            {QStringLiteral("towar_id"), scope.towarId},
            {QStringLiteral("offset"), offset},
            {QStringLiteral("limit"), QStringLiteral("20")},
            {QStringLiteral("broker_search"), searchText(search)}};
}

Mode modeOf(const QString& mode) {
    if (mode == u"BROKERMANAGEMENT")
        return Mode::Broker;
    if (mode == u"CASHFLOW")
        return Mode::CashFlow;
    // The comparisons above are case-sensitive, so "cashflow" ends up here too.
    return Mode::None;
}

QString heading(Mode mode, const QString& name, const QString& selectionFlag) {
    switch (mode) {
    case Mode::Broker:
        return name.toUpper();
    case Mode::CashFlow: {
        QString column;
        if (selectionFlag == u"0")
            column = QStringLiteral(" - COLLECTABLE");
        else if (selectionFlag == u"1")
            column = QStringLiteral(" - COLLECTED");
        else if (selectionFlag == u"2")
            column = QStringLiteral(" - BALANCE");
        // An unknown flag leaves column empty and shows the name alone; "Tower a" with flag "1"
        // gives "TOWER A - COLLECTED".
        return name.toUpper() + column;
    }
    case Mode::None:
        break;
    }
    return {};
}

Fields brokerDetailsFields(const QString& userId, const ProjectScope& scope, const QString& offset, const Figure& f,
                           const QString& search) {
    return {{QStringLiteral("user_id"), userId},
            {QStringLiteral("project_id"), scope.projectId},
            {QStringLiteral("towar_id"), scope.towarId},
            {QStringLiteral("offset"), offset},
            {QStringLiteral("limit"), QStringLiteral("20")},
            {QStringLiteral("broker_id"), f.id},
            {QStringLiteral("broker_search"), searchText(search)}};
}

Fields cashFlowFields(const QString& userId, const ProjectScope& scope, const QString& offset, const Figure& f,
                      const QString& search) {
    // The row's id travels as masnory_id and the search as search_data here, not as broker_id and
    // broker_search.
    return {{QStringLiteral("masnory_id"), f.id},
            {QStringLiteral("project_id"), scope.projectId},
            {QStringLiteral("str_selected_flag"), f.selectionFlag},
            {QStringLiteral("offset"), offset},
            {QStringLiteral("towar_id"), scope.towarId},
            {QStringLiteral("limit"), QStringLiteral("20")},
            {QStringLiteral("user_id"), userId},
            {QStringLiteral("select_type_id"), f.selectionType},
            {QStringLiteral("cash_flow_gst"), f.gst ? QStringLiteral("1") : QStringLiteral("0")},
            {QStringLiteral("search_data"), searchText(search)}};
}

} // namespace BrokerRules

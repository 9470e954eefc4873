#pragma once

#include <QString>

#include "core/json_record.h"
#include "core/network_handler.h"
#include "core/project_scope.h"

// The broker screens' rules, free of widgets.
namespace BrokerRules {

// A money figure: "" when missing or empty, "--" when it does not read as a number.
QString amount(const Text& figure);
// The search sent: the text from its third character on, otherwise "".
QString searchText(const QString& search);

Fields brokerListFields(const QString& userId, const ProjectScope& scope, const QString& offset, const QString& search);

// What the bookings screen lists: one broker's bookings, or the buyers behind one cash-flow figure.
enum class Mode { Broker, CashFlow, None };
Mode modeOf(const QString& mode);
// "COLLECTABLE", "COLLECTED" or "BALANCE" after the name for a cash-flow figure "0", "1", "2".
QString heading(Mode mode, const QString& name, const QString& selectionFlag);

struct Figure {
    QString id, selectionFlag, selectionType;
    bool gst = false;
};
Fields brokerDetailsFields(const QString& userId, const ProjectScope& scope, const QString& offset, const Figure& f,
                           const QString& search);
Fields cashFlowFields(const QString& userId, const ProjectScope& scope, const QString& offset, const Figure& f,
                      const QString& search);

} // namespace BrokerRules

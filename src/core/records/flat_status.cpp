/*
 * Holds the text tables that enumField uses in both directions, and the entry point that parses a
 * reply body into the FlatStatus tree.
 */
#include "core/records/flat_status.h"

namespace flat_status {
// Texts are compared exactly, case included: "Advance payment" matches, "Advance Payment" would
// read as absent.
const EnumValues<Name> nameValues{{{QStringLiteral("Advance Maintenance"), Name::ADVANCE_MAINTENANCE},
                                   {QStringLiteral("Advance payment"), Name::ADVANCE_PAYMENT},
                                   {QStringLiteral("Development Charges"), Name::DEVELOPMENT_CHARGES},
                                   {QStringLiteral("Legal"), Name::LEGAL},
                                   {QStringLiteral("Security"), Name::SECURITY},
                                   {QStringLiteral("Stamp Duty"), Name::STAMP_DUTY}}};
const EnumValues<Unit> unitValues{{{QStringLiteral("Lumsum"), Unit::LUMSUM}}};
} // namespace flat_status

flat_status::FlatStatus flatStatusFromJson(const QByteArray& body) {
    return parseBody<flat_status::FlatStatus>(body);
}

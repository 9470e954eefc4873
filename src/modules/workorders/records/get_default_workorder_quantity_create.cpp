/*
 * Holds the parsing entry points of the quantity records and the one io body that needs
 * requiredValues from the sibling record header.
 */
#include "modules/workorders/records/get_default_workorder_quantity_create.h"

#include "modules/workorders/records/get_default_workorder_create.h"

namespace get_default_workorder_quantity_create {
template <class Io> void ResponseWorkorderQuantity::io(Io& f) {
    f.text("error_code", error_code);
    f.text("msg", msg);
    f.requiredList("project_list", project_list, ListRule::NullFails);
    f.requiredList("grade_list", grade_list, ListRule::NullFails);
    f.requiredList("company_list", company_list, ListRule::NullFails);
    get_default_workorder_create::requiredValues(f, "grade_unit", grade_unit);
}
// Because the template body is in this source file, other files can link only against these two
// instantiations; a further Io type needs its own line here.
template void ResponseWorkorderQuantity::io<JsonReader>(JsonReader&);
template void ResponseWorkorderQuantity::io<JsonWriter>(JsonWriter&);
} // namespace get_default_workorder_quantity_create

GetDefaultWorkorderQuantityCreate getDefaultWorkorderQuantityCreateFromJson(const QByteArray& body) {
    return parseBody<GetDefaultWorkorderQuantityCreate>(body);
}

AddCustomUnit addCustomUnitFromJson(const QByteArray& body) {
    return parseBody<AddCustomUnit>(body);
}

/*
 * Hands the reply body to parseBody, which fills GetContractorNo.
 */
#include "modules/purchases/records/get_contractor_no.h"

GetContractorNo getContractorNoFromJson(const QByteArray& body) {
    return parseBody<GetContractorNo>(body);
}

/*
 * Reads the body of a company's work order list reply into its records through parseBody.
 */
#include "modules/contracts/records/get_project_my_contracts_sublist.h"

GetProjectMyContractsSubListing getProjectMyContractsSubListingFromJson(const QByteArray& body) {
    return parseBody<GetProjectMyContractsSubListing>(body);
}

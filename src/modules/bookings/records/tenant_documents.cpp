/*
 * Parses a tenant-documents reply body into its nested records.
 */
#include "modules/bookings/records/tenant_documents.h"

tenant_documents::TenantDocuments tenantDocumentsFromJson(const QByteArray& body) {
    return parseBody<tenant_documents::TenantDocuments>(body);
}

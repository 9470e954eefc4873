/*
 * Parses a document-list reply body into its nested records.
 */
#include "modules/bookings/records/get_document_list.h"

get_document_list::GetDocumentList getDocumentListFromJson(const QByteArray& body) {
    return parseBody<get_document_list::GetDocumentList>(body);
}

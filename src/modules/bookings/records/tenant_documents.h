/*
 * Describes the reply that holds a tenant's documents. The path runs from TenantDocuments through
 * Response to tenant_doc, and both steps are optional, so each must be checked before a group is
 * read.
 */
#pragma once

#include <QList>
#include <optional>

#include "core/json_record.h"

// A tenant's documents in four groups.
namespace tenant_documents {

struct Consent {
    Text document_type;
    Text document_name; // a file name in the tenant documents folder
    template <class Io> void io(Io& f) {
        f.text("document_type", document_type);
        f.text("document_name", document_name);
    }
};

// The group is known only by the list a document sits in; all four share the Consent type,
// whatever the group.
struct TenantDoc {
    QList<Consent> consent;
    QList<Consent> paaa;
    QList<Consent> personal;
    QList<Consent> tot;
    template <class Io> void io(Io& f) {
        f.list("consent", consent);
        f.list("paaa", paaa);
        f.list("personal", personal);
        f.list("tot", tot);
    }
};

struct TenantDocumentsResponse {
    Text error_code;
    Text msg;
    // Empty means the reply had no document object at all, which differs from four empty groups.
    std::optional<TenantDoc> tenant_doc;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.object("tenant_doc", tenant_doc);
    }
};

struct TenantDocuments {
    std::optional<TenantDocumentsResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace tenant_documents

tenant_documents::TenantDocuments tenantDocumentsFromJson(const QByteArray& body);

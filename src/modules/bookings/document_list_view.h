#pragma once

#include <QList>
#include <QString>

#include "core/project_scope.h"
#include "modules/bookings/records/get_document_list.h"
#include "modules/bookings/records/tenant_documents.h"
#include "ui/navigation/screen.h"

class CardListView;
class QStringListModel;

// A list of documents: a buyer's demand notes ("Demand") or invoices ("Invoice"), or one group of a tenant's
// documents ("TENANAT"); each row opens its PDF or picture.
class DocumentListView final : public Screen {
    Q_OBJECT
public:
    // heading: the tenant tile's label ("" for the buyer lists).
    DocumentListView(const ProjectScope& scope, const QString& kind,
                     const QList<get_document_list::FlatBuyer>& buyerDocuments,
                     const QList<tenant_documents::Consent>& tenantDocuments, const QString& heading,
                     QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    QWidget* buyerRow(int row, QWidget* parent);
    QWidget* tenantRow(int row, QWidget* parent);

    QString m_kind;
    QList<get_document_list::FlatBuyer> m_buyerDocuments;
    QList<tenant_documents::Consent> m_tenantDocuments;
    CardListView* m_list = nullptr;
    QStringListModel* m_names = nullptr;
};

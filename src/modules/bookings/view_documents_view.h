#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "core/project_scope.h"
#include "modules/bookings/records/get_document_list.h"
#include "modules/bookings/records/tenant_documents.h"
#include "ui/navigation/screen.h"

class QVBoxLayout;
class StateStack;

// The document tiles of a flat buyer (allotment letter, charges letter, demand notes, invoices, bank letter) or of a
// tenant (four groups and the rent receipts); each tile opens a PDF, a list of documents or the receipts.
class ViewDocumentsView final : public Screen {
    Q_OBJECT
public:
    // ownerId: the booking's flat buyer id or the tenant's id; flatFundingType "1": bank funded; mode "TENANAT"
    // for a tenant; plotSalesFlag "1" leaves a buyer three tiles.
    ViewDocumentsView(const ProjectScope& scope, const QString& ownerId, const QString& flatFundingType,
                      const QString& mode, const QString& tenantName, const QString& plotSalesFlag,
                      QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    void fetchDocumentList();
    void redraw();
    void open(int position);

    ProjectScope m_scope;
    QString m_ownerId;
    QString m_flatFundingType;
    QString m_mode;
    QString m_tenantName;
    QString m_plotSalesFlag;
    QVBoxLayout* m_tiles;
    StateStack* m_stack;

    QString m_bankLetter;
    QString m_allotLetter;
    QList<get_document_list::FlatBuyer> m_demandNotes;
    QList<get_document_list::FlatBuyer> m_invoices;
    std::optional<tenant_documents::TenantDoc> m_tenantDocs;
};

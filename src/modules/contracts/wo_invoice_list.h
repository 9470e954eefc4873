#pragma once

#include <QString>

#include "core/project_scope.h"
#include "core/records/get_wo_invoice_list.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

// The invoices uploaded against one work order; a tap opens an invoice's document.
class WoInvoiceList final : public Screen {
    Q_OBJECT
public:
    // scope: project id, tower id (may be empty), project name.
    WoInvoiceList(const ProjectScope& scope, const QString& workOrderId, QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    void wsworkorderinvoicelist();
    void redraw(const QList<get_wo_invoice_list::InvoiceDatum>& rows);

    ProjectScope m_scope;
    QString m_workOrderId;
    PageScaffold m_frame;
    QWidget* m_content;
};

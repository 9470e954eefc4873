#pragma once

#include <QString>

#include "core/project_scope.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

// The invoices uploaded against one purchase order; a row opens the invoice's file.
class InvoiceList final : public Screen {
    Q_OBJECT
public:
    // scope: project id, tower id (not sent), project name.
    InvoiceList(const ProjectScope& scope, const QString& orderId, QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    void wsvenderpoinvoicelist();

    ProjectScope m_scope;
    QString m_orderId;
    PageScaffold m_frame;
    QWidget* m_content;
};

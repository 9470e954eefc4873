#pragma once

#include <QString>

#include "core/project_scope.h"
#include "modules/contracts/records/get_contractor_payments.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

// The payments made on one work order and the total paid. Read only.
class ContractAmtPaidView final : public Screen {
    Q_OBJECT
public:
    ContractAmtPaidView(const ProjectScope& scope, const QString& workOrderId, QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    void fetchContractorPaymentslist();
    void redraw(const ResponseGetContractorPayments& r);

    ProjectScope m_scope;
    QString m_workOrderId;
    PageScaffold m_frame;
    QWidget* m_content;
};

/*
 * Builds contract screens for callers that know them only as QWidget, so those callers need not
 * include the screen classes. Each function returns a new screen without a parent, which the
 * caller has to show or delete.
 */
#include "modules/contracts/contracts_openers.h"

#include "modules/contracts/my_contracts_detail_view.h"
#include "modules/contracts/my_contracts_sub_view.h"
#include "modules/contracts/my_contracts_view.h"

namespace ContractsOpeners {

QWidget* myContracts(const ProjectScope& scope) {
    return new MyContractsView(scope);
}

QWidget* contractDetail(const ProjectScope& scope, const QString& workOrderId,
                        const std::optional<QString>& workOrderNo, const QString& title) {
    return new MyContractsDetailView(scope, workOrderId, workOrderNo, title);
}

QWidget* contractSubList(const ProjectScope& scope, const QString& companyId, const QString& gradeId,
                         const QString& companyType, const QString& title) {
    return new MyContractsSubView(scope, companyId, gradeId, companyType, title);
}

} // namespace ContractsOpeners

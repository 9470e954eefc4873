/*
 * Turns one contract record into a card, either for a single work order or for a company with
 * several. It first settles which project the card's pages work on, then fills a
 * RecordParts::Entry with texts and tap handlers, and hands that to entryCard. The handlers hold
 * copies of what they need, because the card can outlive the record passed in.
 */
#include "modules/contracts/list_item.h"

#include "core/rules/my_contracts_rules.h"
#include "modules/accounts/accounts_openers.h"
#include "modules/contracts/my_contracts_detail_view.h"
#include "modules/contracts/my_contracts_sub_view.h"
#include "modules/contracts/wo_invoice_list.h"
#include "ui/look/app_text.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/record_parts.h"
#include "ui/widgets/tap_card.h"

namespace ListItem {

TapCard* build(const get_project_my_contracts::ContractList& contract, const QString& projectId, const QString& towarId,
               const QString& projectName) {
    using namespace ContractRules;
    const bool company = isCompanyRow(contract.wo_order_no);
    // With all projects chosen, project id, tower and name are taken together from the contract,
    // so the three belong to one project.
    const bool allProjects = projectId.isEmpty();
    ProjectScope scope;
    scope.projectId = allProjects ? contract.project_id.value_or(QString()) : projectId;
    scope.towarId = allProjects ? contract.towar_id : towarId;
    scope.projectName = allProjects ? contract.project_name.value_or(QString()) : projectName;
    // The invoice and work order pages get the contract's project but the tower chosen in the
    // list. With an empty projectId and towarId and a contract of project 7, tower 2, scope holds
    // 7 and 2, while invoiceScope holds 7 and an empty tower.
    ProjectScope invoiceScope = scope;
    invoiceScope.towarId = towarId;

    const QString name = contract.mst_company_name.value_or(QString());
    RecordParts::Entry e;
    e.consultant = isConsultant(contract.company_type);
    e.companyName = name;
    e.numberLabel = company ? QStringLiteral("No. of Work Order") : QStringLiteral("Work Order Number");
    // A company row shows how many work orders it has, since its own number field only marks it as
    // a company.
    e.number = (company ? contract.wo_order_count : contract.wo_order_no).value_or(QString());
    e.projectName = contract.project_name.value_or(QString());
    e.contractType = contract.contract_type.value_or(QString());
    e.due = moneyText(contract.dueamount);
    e.dueColour = isZeroAmount(contract.dueamount) ? Qt::black : RecordParts::red;
    e.showStatus = !company;
    e.open = isOpen(contract.wo_runing_status);
    // A company row leaves the ring unset, as the percentage is shown for single work orders.
    if (!company)
        e.ring = listRing(contract.total_percentage);

    // The page is created before the navigator is looked up. If the tapped widget has none,
    // nothing would take the page over, so it is deleted here.
    auto push = [](QWidget* from, QWidget* page) {
        if (Navigator* navigator = Navigator::of(from))
            navigator->push(page);
        else
            delete page;
    };
    const QString woOrderId = contract.wo_order_id.value_or(QString());
    if (company) {
        const QString companyId = contract.mst_company_id.value_or(QString());
        const QString gradeId = contract.grade_id.value_or(QString());
        const QString companyType = contract.company_type.value_or(QString());
        e.onTap = [push, scope, companyId, gradeId, companyType, name](QWidget* from) {
            push(from, new MyContractsSubView(scope, companyId, gradeId, companyType, name.toUpper()));
        };
    } else {
        // Kept as an optional, so the detail screen can tell a missing number from an empty one.
        const Text woOrderNo = contract.wo_order_no;
        e.onTap = [push, scope, woOrderId, woOrderNo, name](QWidget* from) {
            push(from, new MyContractsDetailView(scope, woOrderId, woOrderNo, name.toUpper()));
        };
        // The image names are read out now, and the handler builds the attachments from them at
        // each tap.
        const QList<QString> images = get_project_my_contracts::imageNames(contract.upload_note_image);
        e.onBoq = [images](QWidget* from) {
            RecordParts::showDocuments(from,
                                       {QStringLiteral("VIEW BOQ"),
                                        true,
                                        QStringLiteral("CLOSE"),
                                        {400, 320},
                                        QStringLiteral("No Result Found"),
                                        false,
                                        true},
                                       RecordParts::attachments(images));
        };
        e.showWo = true;
        const QString woNumber = woOrderNo.value_or(QString()).toUpper();
        e.onWo = [push, invoiceScope, woOrderId, woNumber](QWidget* from) {
            push(from, AccountsOpeners::woPreview(invoiceScope, woOrderId, woNumber, QStringLiteral("project")));
        };
        // Set only in this branch: a company row gets no BOQ, work order or invoice handler.
        e.onInvoice = [push, invoiceScope, woOrderId](QWidget* from) {
            push(from, new WoInvoiceList(invoiceScope, woOrderId));
        };
    }
    return RecordParts::entryCard(e);
}

} // namespace ListItem

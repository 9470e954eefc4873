/*
 * Pairs target names with functions that take raw bytes, and offers the pairs as a whole or by
 * name. All but four entries are instances of the reply template, which parses a body, writes the
 * record out and parses that text again; the other four exercise JSON reading, body decoding,
 * number texts and dates. A target returns quietly when the input is handled well and calls
 * fuzzFailure when a rule is broken. Where a result is cast to void, the call is made only to see
 * that it comes back without a crash or an uncaught exception.
 */
#include <QRegularExpression>
#include <cmath>
#include <cstring>

#include "core/date_format.h"
#include "core/network_handler.h"
#include "core/number_format.h"
#include "core/records/flat_status.h"
#include "core/records/get_broker_details.h"
#include "core/records/get_buyer_template.h"
#include "core/records/get_challan_po_order_list.h"
#include "core/records/get_flat_list_by_project.h"
#include "core/records/get_order_history.h"
#include "core/records/get_plot_images_details.h"
#include "core/records/get_plot_listing.h"
#include "core/records/get_po_preview_html.h"
#include "core/records/get_project_buyer_list.h"
#include "core/records/get_project_management.h"
#include "core/records/get_project_masonry.h"
#include "core/records/get_purchase_order_default_request.h"
#include "core/records/get_rccissuereport_data.h"
#include "core/records/get_rccissuereport_dropdown.h"
#include "core/records/get_sale_management_main.h"
#include "core/records/get_user_task_by_id.h"
#include "core/records/get_wo_invoice_list.h"
#include "core/records/get_wo_preview_html.h"
#include "core/records/grade_description.h"
#include "core/records/message_success.h"
#include "core/records/project_budget_response.h"
#include "fuzz_targets.h"
#include "json_differential.h"
#include "modules/accounts/records/get_grn_list.h"
#include "modules/accounts/records/get_payment_details_by_vendor.h"
#include "modules/accounts/records/get_payment_details_status.h"
#include "modules/accounts/records/get_po_details_by_status.h"
#include "modules/accounts/records/get_po_invoice_list.h"
#include "modules/accounts/records/get_po_requistion_vendor_list.h"
#include "modules/accounts/records/get_po_viewchallan.h"
#include "modules/accounts/records/get_project_account_management.h"
#include "modules/accounts/records/get_project_account_management_new.h"
#include "modules/accounts/records/get_project_wo_request.h"
#include "modules/accounts/records/set_workorder_status.h"
#include "modules/bookingforms/records/get_sale_booking_preview.h"
#include "modules/bookingforms/records/get_template_flat_sell_after.h"
#include "modules/bookings/records/get_cashflow_details.h"
#include "modules/bookings/records/get_document_list.h"
#include "modules/bookings/records/get_sale_buyer_request.h"
#include "modules/bookings/records/tenant_documents.h"
#include "modules/bookings/records/tenant_list.h"
#include "modules/bookings/records/tenant_payment_list.h"
#include "modules/bookings/records/ws_get_buyer_payment_details.h"
#include "modules/budget/records/budget_categories_response.h"
#include "modules/budget/records/budget_statutory_details.h"
#include "modules/budget/records/budget_vender_list.h"
#include "modules/budget/records/contract_budget_list.h"
#include "modules/budget/records/project_budget_list.h"
#include "modules/budget/records/statutory_response.h"
#include "modules/budget/records/wo_budget_categories.h"
#include "modules/budget/records/wo_budget_list.h"
#include "modules/contracts/records/get_completed_percentage_list.h"
#include "modules/contracts/records/get_contractor_payments.h"
#include "modules/contracts/records/get_project_my_contracts.h"
#include "modules/contracts/records/get_project_my_contracts_sublist.h"
#include "modules/contracts/records/get_work_order_details.h"
#include "modules/dailyreports/records/dpr_preview_html.h"
#include "modules/dailyreports/records/get_all_slab_report.h"
#include "modules/dailyreports/records/get_default_excavation_list.h"
#include "modules/dailyreports/records/get_edit_dpr_response.h"
#include "modules/dailyreports/records/get_excavation_list.h"
#include "modules/dailyreports/records/get_project_dpr_contractor.h"
#include "modules/dailyreports/records/get_project_dpr_list.h"
#include "modules/dailyreports/records/rcc_booking_details.h"
#include "modules/legal/records/get_all_legal_response.h"
#include "modules/legal/records/get_all_sub_legal.h"
#include "modules/legal/records/get_plans_elevation.h"
#include "modules/legal/records/project_permission.h"
#include "modules/legal/records/upload_permission_res.h"
#include "modules/legal/records/upload_permission_response.h"
#include "modules/projecthome/records/company_payment_due.h"
#include "modules/projecthome/records/get_over_buget_view.h"
#include "modules/projecthome/records/get_over_view.h"
#include "modules/projecthome/records/profit_loss_response.h"
#include "modules/purchases/records/add_custom_po_unit.h"
#include "modules/purchases/records/get_contractor_no.h"
#include "modules/purchases/records/get_po_challan_by_order.h"
#include "modules/purchases/records/get_purchase_order_preview.h"
#include "modules/purchases/records/get_status_of_supply_list.h"
#include "modules/rcc/records/get_all_check_list.h"
#include "modules/rcc/records/get_lab_report_ok.h"
#include "modules/rcc/records/get_masonry_issue_report.h"
#include "modules/rcc/records/get_masonry_status.h"
#include "modules/rcc/records/get_mpr.h"
#include "modules/rcc/records/get_rccstructure.h"
#include "modules/rcc/records/project_slab_check_list.h"
#include "modules/sales/records/add_lead_details_response.h"
#include "modules/sales/records/brochure_plan.h"
#include "modules/sales/records/case_flow_buyer_list.h"
#include "modules/sales/records/get_all_sales_lead.h"
#include "modules/sales/records/get_broker_list.h"
#include "modules/sales/records/lead_other_add.h"
#include "modules/sales/records/lead_phone_number.h"
#include "modules/sales/records/region_list_response.h"
#include "modules/sales/records/sales_lead_default_filter.h"
#include "modules/sales/records/sales_lead_filter.h"
#include "modules/schedule/records/add_pms_response.h"
#include "modules/schedule/records/delete_pms_response.h"
#include "modules/schedule/records/duplicate_pms_response.h"
#include "modules/schedule/records/get_pms_project.h"
#include "modules/schedule/records/get_pms_work_list.h"
#include "modules/schedule/records/update_project_pms_info.h"
#include "modules/schedule/records/updating_existing_drawer.h"
#include "modules/schedule/records/ws_get_pms_structure.h"
#include "modules/signin/records/get_cms_details.h"
#include "modules/signin/records/get_team_list.h"
#include "modules/signin/records/login_model.h"
#include "modules/signin/records/verifyotp.h"
#include "modules/tasks/records/get_all_members_by_project.h"
#include "modules/tasks/records/get_meeting_id.h"
#include "modules/tasks/records/metting_details_by_user.h"
#include "modules/workorders/records/get_default_workorder_create.h"
#include "modules/workorders/records/get_default_workorder_quantity_create.h"
#include "modules/workorders/records/workorderpreview.h"
#include "modules/workorders/records/wsslabmasonrystructure.h"
#include "shell/records/get_project_list.h"
#include "shell/records/notification_response.h"
#include "shell/records/submit_deactivate_account.h"
#include "shell/records/webforceupdatepopup.h"

namespace {

// A reply parse function: it refuses with ParseError or gives a record whose written form reads back the same.
template <auto Parse> void reply(const QByteArray& body) {
    // Declared outside the first try because the second one needs it. The two parses have separate
    // handlers since the same exception means opposite things: a ParseError from the first is a
    // proper refusal of the input, one from the second is a failure of the record's own written
    // form.
    QString written;
    try {
        // Parse is a template argument, so each table entry gets its own instance and toJson is
        // picked by the record type that Parse returns. An exception other than ParseError is not
        // caught here and reaches the caller.
        written = toJson(Parse(body));
    } catch (const ParseError&) {
        // A refused body has no record to write, so there is nothing further to check.
        return;
    }
    try {
        // The input body is never compared with the written text, so a body may differ from it,
        // for example in spacing. What must hold is that writing is stable: the text made from the
        // first record, parsed and written once more, comes out the same.
        const QString again = toJson(Parse(written.toUtf8()));
        // The texts are compared rather than the records, so a record type needs no equality
        // operator. A field that toJson leaves out would be missing from both texts and goes
        // unnoticed here.
        if (again != written)
            fuzzFailure(QStringLiteral("the written record reads back as another: ") + written + u" / " + again);
    } catch (const ParseError& e) {
        // The body was accepted but its written form was not, so toJson produced something that
        // Parse refuses. The message carries the written text because that, not the input, is what
        // reproduces the refusal.
        fuzzFailure(QStringLiteral("the written record does not read back: ") + e.message() + u" in " + written);
    }
}

void json(const QByteArray& bytes) {
    // The comparison itself lives in json_differential; an empty answer means that no difference
    // was found, and any other answer is already the text to report.
    const QString difference = json_differential::difference(bytes);
    if (!difference.isEmpty())
        fuzzFailure(difference);
}

// The content type on the first line, the body after it; any charset name may come from the service.
void decodeBodyTarget(const QByteArray& input) {
    // For the input "text/html\nabc" the break is at index 9, so the content type is "text/html"
    // and the body is "abc". Later line breaks stay in the body. An input that starts with a break
    // gives an empty content type.
    const qsizetype newline = input.indexOf('\n');
    // Without a line break the index is -1 and the whole input serves as the content type with an
    // empty body. The body needs its own test for this: mid(-1 + 1) would pass the whole input a
    // second time as the body.
    const QByteArray contentType = newline < 0 ? input : input.left(newline);
    (void)decodeBody(newline < 0 ? QByteArray() : input.mid(newline + 1), contentType);
}

// Takes any double, including NaN, the infinities and negative zero, because numberFormat also
// hands over raw bit patterns. Each formatter must therefore give a presentable text for all of
// them. The toHundredths call has no result to compare; it only has to cope with the same range of
// values.
void checkNumberTexts(double v) {
    // Every text is built before the first one is examined, so a crash in a later formatter shows
    // up even when an earlier text is bad.
    const QString texts[] = {fixedDecimals(v, 0),          fixedDecimals(v, 2), shortestNumberText(v),
                             shortestNumberText(v, false), currencyFormat(v),   currencyFormatWothoutSymbol(v),
                             formatToIndianStandard(v),    indianGrouped(v)};
    // Static, so the pattern is compiled once rather than for each of the many values. Ignoring
    // case lets it find "NaN" and "INF" as well. It matches anywhere in the text, so a currency
    // sign or a minus in front does not hide the word.
    static const QRegularExpression bad(QStringLiteral("nan|inf|null"), QRegularExpression::CaseInsensitiveOption);
    for (const QString& t : texts)
        if (t.isEmpty() || t.contains(bad))
            fuzzFailure(QStringLiteral("the number %1 shows as \"%2\"").arg(v).arg(t));
    // The first point must stand third from the end: "3.50" has it at 1, which is 4 - 3, while
    // "3.5" and "3.500" fail because their sizes ask for 0 and 2. A point used to group thousands
    // would also fail, since indexOf finds the first one. The rule holds for values that are not
    // finite too.
    const QString two = fixedDecimals(v, 2);
    if (two.indexOf(u'.') != two.size() - 3)
        fuzzFailure(QStringLiteral("%1 with two decimals is \"%2\"").arg(v).arg(two));
    (void)toHundredths(v);
    // For ordinary values this is simply 3, as in 6 / 2; the edges are the reason for the check.
    // Zero gives 0 / 0, an infinity gives infinity over infinity, and the smallest positive double
    // divided by 3 rounds to 0, so the divisor is zero though v is not. Plain division would give
    // NaN or infinity in these cases, and safeRatio has to return a finite number instead.
    if (!std::isfinite(safeRatio(v, v / 3)))
        fuzzFailure(QStringLiteral("a ratio of %1 is not finite").arg(v));
}

// Uses the same input in two ways: as typed text for the filter and the parser, and as the bits of
// a double for the formatters. The input "12345678" thus tests both the number it spells and the
// unrelated value that its eight bytes happen to encode.
void numberFormat(const QByteArray& input) {
    // Bytes that are not valid UTF-8 become replacement characters, so any input gives a text to
    // work on.
    const QString text = QString::fromUtf8(input);
    const QString kept = amountInputFilter(text);
    // The filter may only cut the end off. From "1a2" it may keep "1", or nothing at all, but "12"
    // would fail because a character was taken out of the middle and the user's digits would join
    // into another number.
    if (!text.startsWith(kept))
        fuzzFailure(QStringLiteral("the amount filter kept \"%1\" of \"%2\"").arg(kept, text));
    // An empty optional means that the text is no number, which is a correct answer and ends this
    // part. A value, once given, must be usable.
    if (const std::optional<double> v = parseNumber(text)) {
        // A text such as "1e999" lies beyond the range of a double; the parser may refuse it but
        // must not pass it on as infinity.
        if (!std::isfinite(*v))
            fuzzFailure(QStringLiteral("\"%1\" reads as a number that is not finite").arg(text));
        checkNumberTexts(*v);
    }
    // Shorter inputs cannot fill a double and are tested as text only. Bytes after the eighth play
    // no part here. The cast keeps the comparison between signed types, as size() is signed and
    // sizeof is not.
    if (input.size() >= qsizetype(sizeof(double))) {
        double raw;
        // Copied rather than read through a cast pointer, since the byte array does not promise
        // the alignment of a double and such a read would break the aliasing rules. The value
        // depends on the machine's byte order, so one seed may stand for different numbers on
        // different platforms.
        std::memcpy(&raw, input.constData(), sizeof raw);
        // Passed on without a finite check on purpose of coverage: eight 0xFF bytes, for instance,
        // are a NaN, which the text path above never hands to the formatters.
        checkNumberTexts(raw);
    }
}

void dateFormat(const QByteArray& input) {
    const QString text = QString::fromUtf8(input);
    // No result is a fine answer to text that is not a date. For "2023-02-30", which has the right
    // form but names no real day, parseIso may give nothing but must not give an object that calls
    // itself invalid, since callers would take its presence for success.
    if (const auto dt = DateFormat::parseIso(text); dt && !dt->isValid())
        fuzzFailure(QStringLiteral("\"%1\" reads as an invalid date").arg(text));
    // reformat gets the text whether or not parseIso accepted it, so its handling of bad input is
    // tested too. The patterns cover a 24-hour time, day and month names, a 12-hour time with its
    // AM or PM mark, and a bare date.
    for (const char* pattern : {"dd-MM-yyyy HH:mm", "ddd, dd MMM yyyy", "hh:mm AP", "yyyy-MM-dd"})
        (void)DateFormat::reformat(text, QLatin1String(pattern));
}

// Every parser of outside input. A new reply adds one line here and its sample replies to corpus/<name>/.
const FuzzTarget kTargets[] = {
    {"json", json},
    {"message_success", reply<messageSuccessFromJson>},
    {"webforceupdatepopup", reply<webforceupdatepopupFromJson>},
    {"login_model", reply<loginModelFromJson>},
    {"verifyotp", reply<verifyotpFromJson>},
    {"submit_deactivate_account", reply<submitDeactivateAccountFromJson>},
    {"get_cms_details", reply<getCmsDetailsFromJson>},
    {"get_project_list", reply<getprojectlistFromJson>},
    {"get_project_management", reply<ProjectManagementFromJson>},
    {"get_rccissuereport_data", reply<rccIssueReportsDataFromJson>},
    {"get_team_list", reply<getTeamListFromJson>},
    {"get_masonry_status", reply<getMasonryStatusFromJson>},
    {"getLabReportOk", reply<getLabReportOkFromJson>},
    {"get_rccissuereport_dropdown", reply<rccIssueReportDropdownDataFromJson>},
    {"get_masonry_issue_report", reply<getMasonryIssueReportFromJson>},
    {"get_all_check_list", reply<getAllCheckListFromJson>},
    {"projectSlabCheckList", reply<projectSlabCheckListFromJson>},
    {"get_mpr", reply<getProjectMprListFromJson>},
    {"get_default_workorder_create", reply<getDefaultWorkorderCreateFromJson>},
    {"get_default_workorder_quantity_create", reply<getDefaultWorkorderQuantityCreateFromJson>},
    {"add_custom_unit", reply<addCustomUnitFromJson>},
    {"wsslabmasonrystructure", reply<wsslabmasonrystructureFromJson>},
    {"workorderpreview", reply<workorderpreviewFromJson>},
    {"project_budget_response", reply<projectBudgetFromJson>},
    {"budget_categories_response", reply<projectBudgetCategoriesFromJson>},
    {"wo_budget_categories", reply<woBudgetCategoriesFromJson>},
    {"statutory_response", reply<budgetStatutoryResponseFromJson>},
    {"budget_statutory_details", reply<budgetStatutoryDetailsResponseFromJson>},
    {"project_budget_list", reply<projectBudgetListFromJson>},
    {"wo_budget_list", reply<woBudgetListFromJson>},
    {"budget_vender_list", reply<budgetVenderListFromJson>},
    {"contract_budget_list", reply<contractBudgetListFromJson>},
    {"company_payment_due", reply<companyPaymentDueFromJson>},
    {"dpr_preview_html", reply<dprPreviewHtmlFromJson>},
    {"get_edit_dpr_response", reply<getEditDprResponseFromJson>},
    {"get_over_buget_view", reply<getOverBugetViewFromJson>},
    {"get_over_view", reply<getOverViewFromJson>},
    {"get_project_dpr_contractor", reply<getProjectDprContractorFromJson>},
    {"get_project_dpr_list", reply<getProjectDprListFromJson>},
    {"get_project_masonry", reply<getProjectMasonryFromJson>},
    {"get_rccstructure", reply<rccStructureDataFromJson>},
    {"profit_loss_response", reply<profitLossResponseFromJson>},
    {"get_purchase_order_default_request", reply<purchaseDefaultOrderRequestFromJson>},
    {"grade_description", reply<gradeDescriptionFromJson>},
    {"add_custom_po_unit", reply<getFinishingUnitFromJson>},
    {"get_purchase_order_preview", reply<getPurchaseOrderPreviewHtmlFromJson>},
    {"get_order_history", reply<getOrderHistoryFromJson>},
    {"get_status_of_supply_list", reply<getPoStatusOfSupplyFromJson>},
    {"get_po_challan_by_order", reply<getPoChallanByOrderFromJson>},
    {"get_contractor_no", reply<getContractorNoFromJson>},
    {"get_challan_po_order_list", reply<getPoChallanListFromJson>},
    {"get_excavation_list", reply<getExcavationListFromJson>},
    {"get_default_excavation_list", reply<getDefaultExcavationListFromJson>},
    {"rcc_booking_details", reply<rccBookingDetailsFromJson>},
    {"get_all_slab_report", reply<getAllSlabReportFromJson>},
    {"get_project_my_contracts", reply<getProjectMyContractsFromJson>},
    {"get_project_my_contracts_sublist", reply<getProjectMyContractsSubListingFromJson>},
    {"get_work_order_details", reply<getWorkOrderDetailsFromJson>},
    {"get_contractor_payments", reply<getContractorPaymentsFromJson>},
    {"get_wo_invoice_list", reply<getWoInvoiceListFromJson>},
    {"get_payment_details_by_vendor", reply<getPaymentDetailsByVendorFromJson>},
    {"get_completed_percentage_list", reply<getCompletedPercentageListFromJson>},
    {"get_project_account_management", reply<getProjectAccountManagementFromJson>},
    {"get_project_account_management_new", reply<getProjectAccountManagementNewFromJson>},
    {"get_po_details_by_status", reply<getPoDetailsByStatusFromJson>},
    {"get_grn_list", reply<getGrnListFromJson>},
    {"get_po_requistion_vendor_list", reply<getPoRequistionFormFromJson>},
    {"get_project_wo_request", reply<getProjectWoRequestFromJson>},
    {"get_payment_details_status", reply<getPaymentDetailsStatusFromJson>},
    {"decode_body", decodeBodyTarget},
    {"number_format", numberFormat},
    {"date_format", dateFormat},
    {"get_po_preview_html", reply<getPoPreviewHtmlFromJson>},
    {"get_wo_preview_html", reply<getWoPreviewHtmlFromJson>},
    {"set_workorder_status", reply<getSetWorkOrderStatusFromJson>},
    {"get_sale_buyer_request", reply<getSaleBuyerRequestFromJson>},
    {"get_template_flat_sell_after", reply<getFlatTemplateAfterFromJson>},
    {"ws_get_buyer_payment_details", reply<getBuyerPaymentsDetailsFromJson>},
    {"get_project_buyer_list", reply<wsgetprojectbuyerlistFromJson>},
    {"get_cashflow_details", reply<getCashFlowFromJson>},
    {"get_document_list", reply<getDocumentListFromJson>},
    {"tenant_documents", reply<tenantDocumentsFromJson>},
    {"tenant_list", reply<tenantListFromJson>},
    {"tenant_payment_list", reply<tenantPaymentListFromJson>},
    {"get_user_task_by_id", reply<getUserTaskByIdFromJson>},
    {"get_meeting_id", reply<getUserMeetingByIdFromJson>},
    {"metting_details_by_user", reply<mettingDetailsByUserFromJson>},
    {"get_all_members_by_project", reply<getAllMembersByProjectFromJson>},
    {"notification_response", reply<notificationResponseFromJson>},
    {"add_lead_details_response", reply<addLeadDetailsResponseFromJson>},
    {"add_pms_response", reply<addPmsResponseFromJson>},
    {"brochure_plan", reply<brochurePlanFromJson>},
    {"case_flow_buyer_list", reply<caseFlowBuyerListFromJson>},
    {"delete_pms_response", reply<deletePmsResponseFromJson>},
    {"duplicatePmsResponse", reply<duplicatePmsResponseFromJson>},
    {"flat_status", reply<flatStatusFromJson>},
    {"get_all_legal_response", reply<getAllLegalFromJson>},
    {"get_all_sales_lead", reply<getAllSalesLeadFromJson>},
    {"get_all_sub_legal", reply<getAllSubLegalFromJson>},
    {"get_broker_details", reply<getBrokerDetailsFromJson>},
    {"get_broker_list", reply<getBrokerListFromJson>},
    {"get_flat_list_by_project", reply<getFlatListByProjectFromJson>},
    {"get_po_invoice_list", reply<getInvoiceListFromJson>},
    {"get_plans_elevation", reply<getPlansElevationFromJson>},
    {"get_plot_listing", reply<getPlotListingFromJson>},
    {"getPmsWorkList", reply<getPmsWorkListFromJson>},
    {"get_po_viewchallan", reply<getPoViewChallanFromJson>},
    {"get_sale_management_main", reply<getProjectBuyerInventoryFromJson>},
    {"get_pms_project", reply<getyPmsProjectResponseFromJson>},
    {"lead_other_add", reply<laedOtherAddFromJson>},
    {"lead_phone_number", reply<leadPhoneNumberResponseFromJson>},
    {"upload_permission_res", reply<permissionPersionResponseFromJson>},
    {"get_plot_images_details", reply<plotdrawingimagesFromJson>},
    {"project_permission", reply<projectPermissionFromJson>},
    {"ws_get_pms_structure", reply<projectScheduleFromJson>},
    {"region_list_response", reply<regionListResponseFromJson>},
    {"sales_lead_default_filter", reply<salesLeadDefaultFilterFromJson>},
    {"sales_lead_filter", reply<salesLeadFilterFromJson>},
    {"updating_existing_drawer", reply<updateExistingDrawerFromJson>},
    {"update_project_pms_info", reply<updateProjectPmsInfoFromJson>},
    {"get_sale_booking_preview", reply<webgetSalePreviewFromJson>},
    {"get_buyer_template", reply<webgetbuyertemplateFromJson>},
    {"upload_permission_response", reply<uploadPermissionDiagraMResponseFromJson>},
};

} // namespace

// Gives a view of the table, not a copy. The table has static storage, so the view and the names
// in it stay valid until the program ends.
std::span<const FuzzTarget> fuzzTargets() {
    // The span takes its length from the array type, so a line added to the table is counted
    // without a change here.
    return kTargets;
}

// Expects a null-terminated name, never a null pointer, as strcmp reads it at once. The match is
// exact and minds case: "getLabReportOk" is found, "getlabreportok" is not. The result points into
// the table, so the caller must not free it.
const FuzzTarget* findFuzzTarget(const char* name) {
    // A linear search in table order; if two entries had the same name, the first would be
    // returned and the second could be reached only through fuzzTargets.
    for (const FuzzTarget& t : kTargets)
        if (std::strcmp(t.name, name) == 0)
            return &t;
    // Null is an ordinary answer that callers must test for; the replay uses it to report a corpus
    // folder that no target claims.
    return nullptr;
}

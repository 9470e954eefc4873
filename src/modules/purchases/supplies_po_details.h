/*
 * Declares the screen of one purchase order, which keeps the order, the lists loaded for it, the
 * ids chosen for the entry and the pointers to its widgets in one object. The calculations are not
 * here: header texts, the delivery allowance and the JSON that is sent come from the free
 * functions of SuppliesPoRules. An Entry value carries what was typed and chosen to those
 * functions, so they need no widget.
 */
#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include "core/project_scope.h"
#include "modules/purchases/records/get_contractor_no.h"
#include "modules/purchases/records/get_po_challan_by_order.h"
#include "modules/purchases/records/get_status_of_supply_list.h"
#include "modules/purchases/supplies_po_rules.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/api.h"
#include "ui/navigation/screen.h"

// Forward declarations suffice because the class holds these types only through pointers; code
// that calls into them needs the full headers.
class ChoicePickerDialog;
class ChooserField;
class DateField;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// A supplier's purchase order: the header, the deliveries recorded so far, and the card in which the next
// delivery is entered, handed over to a contractor's work order and sent; the order can be marked partially
// delivered or complete.
class SuppliesPoDetails final : public Screen {
    Q_OBJECT
public:
    using Order = get_status_of_supply_list::RccBookingHistory;
    // scope: project id (empty for all projects), towarId, project name ("ALL PROJECT").
    SuppliesPoDetails(const ProjectScope& scope, const Order& order, QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    using GradeDetail = get_po_challan_by_order::GradeDetail;
    using ContractorList = get_po_challan_by_order::ContractorList;
    using WoList = get_contractor_no::WoList;
    enum class Picker { Grade, Contractor, WorkOrder };

    void fetchtPurchaseOrderChallanByOrder();
    void fetchWorkOrderNoWithContractor();
    void redraw();
    QWidget* buildPage();
    QWidget* buildEntryCard();
    QWidget* deliveryCard(int index);
    void openPicker(Picker kind);
    void refreshPicker();
    void searchPicker(const QString& text);
    void tapPicker(int row);
    // Returns a value, so an Entry already taken does not change when the fields are edited or
    // cleared afterwards.
    SuppliesPoRules::Entry entry() const;
    void clearEntry();
    void updateAndAddMore();
    void partiallyDelivered();
    void orderComplete();
    void submitPurchaseOrderAddMore();
    void submitStatus(SuppliesPoRules::Submit submit);
    void refuse(const QString& message);

    ProjectScope m_scope;
    // Held by value, so the screen does not depend on the caller's order staying alive.
    Order m_order;
    PageScaffold m_frame;
    SuppliesPoRules::HeaderTexts m_header;
    bool m_loaded = false;
    Api::Latest m_woLatest;

    QList<GradeDetail> m_grades, m_allGrades;
    QList<get_po_challan_by_order::ChalanDetail> m_deliveries;
    QList<ContractorList> m_contractors, m_allContractors;
    QList<WoList> m_workOrders, m_allWorkOrders;

    // the entry
    QString m_gradeId, m_gradeName, m_companyId, m_workOrderId;
    QString m_completionRemarks;

    // A QPointer turns null by itself when the dialog is destroyed, so test it before each use.
    QPointer<ChoicePickerDialog> m_picker;
    Picker m_pickerKind = Picker::Grade;

    // These stay null until the widgets are created, so nothing may dereference them before the
    // page has been built.
    QScrollArea* m_scroll = nullptr;
    QVBoxLayout* m_deliveryColumn = nullptr;
    ChooserField* m_gradeField = nullptr;
    QLineEdit* m_quantity = nullptr;
    QLineEdit* m_vehicle = nullptr;
    QLineEdit* m_challanNo = nullptr;
    DateField* m_date = nullptr;
    ChooserField* m_handover = nullptr;
    ChooserField* m_workOrder = nullptr;
    QPlainTextEdit* m_remark = nullptr;
    QPushButton* m_addMore = nullptr;
    QPushButton* m_partial = nullptr;
    QPushButton* m_complete = nullptr;
};

/*
 * Declares a screen that works on its own copy of one purchase order. The order, its editable
 * rows, the fetched choice lists and the chosen slabs and vendors are held by value, so they do
 * not depend on the list the order came from. Editing methods find their row by its string id,
 * while pickers report a row number within what they show. Loading, editing and submitting are
 * separate groups of methods that meet in these shared members.
 */
#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <optional>

#include "core/network_handler.h"
#include "core/project_scope.h"
#include "core/records/get_purchase_order_default_request.h"
#include "modules/accounts/records/get_po_details_by_status.h"
#include "modules/accounts/records/get_po_requistion_vendor_list.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"
#include "ui/parts/requirement_pickers.h"

// These classes appear below only as pointers, so their names are enough here; code that calls
// into them needs their full headers.
class ChoiceDialog;
class QPlainTextEdit;
class QPushButton;
class RequirementRowCard;

// One requested purchase order on the approval desk: its header, its rows and remarks, edited and approved or
// rejected while it waits; once decided, vendors are asked for quotes.
class PoDetails final : public Screen {
    Q_OBJECT
public:
    using Order = get_po_details_by_status::RccBookingHistory;
    // scope: the order's project id, towarId and project name; order: the list's row.
    PoDetails(const ProjectScope& scope, const Order& order, QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    void fetchDefaultPurchaseOrderCreate();
    void fetchPurchaseOrderRequistion();
    void takeDefaults(ResponsePurchaseDefaultOrderRequest&& reply);
    QWidget* buildContent();
    void redraw();
    // Returns a bare pointer, and m_rows stores its rows by value. Adding or removing a row can
    // invalidate a pointer into that list, so look the row up again by id after such a change.
    POformDataArrayList* rowWithId(const QString& id);

    void addMore();
    void removeRow(const QString& id);
    void openTypePicker(const QString& id);
    void pickType(const QString& id, int shownRow);
    void openCustomTypeDialog(const QString& id);
    void openUnitPicker(const QString& id);
    void pickUnit(const QString& id, int shownRow);
    void openSlabPicker();
    void tapSlab(int shownRow);
    void refreshPicker();
    void updateRequirementFor(const QString& text);
    void pickDate(const QDate& date);
    void setAmount(const QString& id, const QString& typed, bool quantity);
    void fetchGradeDescription();

    void okToOrder();
    void rejectPo();
    void openVendorDialog();
    void tapVendor(int row);
    void submitOkToOrderPurchaseOrder();
    void submitRejectPurchaseOrder();
    void submitPurchaseOrderRequestion();
    void send(const QString& operation, const Fields& fields, const QString& title, const QString& message);
    // The second argument must be a PoDetails method without parameters, such as
    // submitRejectPurchaseOrder; anything it needs has to be in the members already.
    void askThen(const QString& question, void (PoDetails::*onYes)());

    ProjectScope m_scope;
    Order m_order;
    PageScaffold m_frame;
    bool m_readOnly = false;
    bool m_loaded = false;
    bool m_sending = false;
    // An id is not a position: after row "1" is removed from "0", "1", "2", the row with id "2"
    // stands at position 1.
    QList<POformDataArrayList> m_rows;
    QString m_remarks;
    QList<get_purchase_order_default_request::FinishingTypeList> m_types;
    QList<int> m_shownTypes;
    // m_chosenSlabs points into this list by position, so replacing or reordering it without
    // rebuilding those positions would select other slabs.
    QList<get_purchase_order_default_request::SlabDetail> m_slabs;
    QList<int> m_shownSlabs;
    QList<int> m_chosenSlabs; // positions in m_slabs, in the order chosen
    QString m_requirementDate;
    QString m_gradeId;
    std::optional<QString> m_lastType;
    QStringList m_unitChoices;
    QList<get_purchase_order_default_request::FinishingUnit> m_fetchedUnits;
    QList<get_po_requistion_vendor_list::VenderList> m_vendors;
    QStringList m_chosenVendors;

    QWidget* m_rowsColumn = nullptr;
    QHash<QString, RequirementRowCard*> m_cards;
    RequirementPickers::Open m_picker;
    // QPointer turns null by itself when the dialog is destroyed, so test it before use.
    QPointer<ChoiceDialog> m_vendorDialog;
    QList<int> m_shownUnits;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_rejectButton = nullptr;
};

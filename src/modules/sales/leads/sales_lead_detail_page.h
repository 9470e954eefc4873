#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "core/project_scope.h"
#include "modules/sales/records/get_all_sales_lead.h"
#include "modules/sales/records/sales_lead_default_filter.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

class ChooserField;
class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class SalesLeadState;

// One lead as the list handed it over: its particulars with masked contacts where the list's reply says so, the
// follow-up entry (interest, status, revisit date, assignee, comment, notify date) and the follow-up history.
// While the service marks it editable it records a follow-up with "UPDATE" and opens the lead form with "Edit".
class SalesLeadDeatilsPage final : public Screen {
    Q_OBJECT
public:
    // scope: project id, towarId, project name, origin ("Project"), tower name; then the lead, the list's interest
    // options and the list's last reply (only its mask_contact is read).
    SalesLeadDeatilsPage(const ProjectScope& scope, const get_all_sales_lead::SalesLead& lead,
                         const QList<sales_lead_default_filter::AreaRangeList>& intrestOptions,
                         const std::optional<get_all_sales_lead::ResponseGetAllSalesLead>& salesLeadResponse,
                         QWidget* parent = nullptr);
    ~SalesLeadDeatilsPage() override;

protected:
    void initState() override;

private:
    SalesLeadState& state() const;
    bool editable() const;
    bool masked() const;
    void getAllSalesLeadFilter();
    void buildCard();
    QWidget* buildHistory();
    void selectInterest();
    void selectStatus();
    void selectAssignee();
    void selectRevisitDatePopUp();
    void selectEndDatePopUp();
    void redrawNotify();
    void update();
    void openEdit();
    void proceedForBooking();

    ProjectScope m_scope;
    SalesLeadState* m_state = nullptr;
    get_all_sales_lead::SalesLead m_lead;
    QList<sales_lead_default_filter::AreaRangeList> m_intrestOptions;
    std::optional<get_all_sales_lead::ResponseGetAllSalesLead> m_reply;
    PageScaffold m_frame;
    FormFrame* m_form;

    ChooserField* m_interest = nullptr;
    ChooserField* m_status = nullptr;
    ChooserField* m_revisit = nullptr;
    ChooserField* m_assignTo = nullptr;
    QPlainTextEdit* m_comment = nullptr;
    QCheckBox* m_notifyBox = nullptr;
    ChooserField* m_notifyDate = nullptr;
    QWidget* m_interestRow = nullptr;
    QWidget* m_commentRow = nullptr;
    QWidget* m_notifyRow = nullptr;
    QPushButton* m_update = nullptr;
};

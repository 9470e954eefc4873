#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "core/project_scope.h"
#include "modules/sales/leads/sales_lead_rules.h"
#include "modules/sales/records/get_all_sales_lead.h"
#include "modules/sales/records/region_list_response.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

class AppText;
class ChooserField;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class SalesLeadState;
class SuggestionField;
struct LeadOptions;

// The lead form: a new lead, or an edited one filled in from the lead. Eleven values come from pick-lists of the
// opening screen's option lists (a lost reason, a Rera area and a requirement may be added there), location and
// area from suggestions, and a typed phone number is checked against the project's leads. "SAVE" checks every
// field and saves under the busy overlay.
class AddSalesLeadPage final : public Screen {
    Q_OBJECT
public:
    // scope: project id, towarId, project name, origin, tower name; the opening screen's option lists; the client
    // form's link ("" from the lead detail); the lead to edit (none: a new lead).
    AddSalesLeadPage(const ProjectScope& scope, LeadOptions& options, const QString& clientFormLink,
                     const std::optional<get_all_sales_lead::SalesLead>& dataEdit = std::nullopt,
                     QWidget* parent = nullptr);
    ~AddSalesLeadPage() override;

protected:
    void initState() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildHeading();
    void buildContactRows();
    void buildRequirementRows();
    void buildLocationRow();
    void buildFollowUpRows();
    void buildUpdateRows();
    void buildSaveBar();
    SalesLeadState& state() const;
    bool addMode() const { return !m_dataEdit; }
    QWidget* row(const QString& label, bool required, const QList<QWidget*>& fields, bool field = true);
    ChooserField* pickField(const QString& name, const QString& hint, const QString& accessibleName,
                            void (AddSalesLeadPage::*open)());
    void redraw();
    void prefill();
    void getRegionList(const QString& locationId);
    void tapOutside();
    void locationEdited(const QString& text);
    void locationPicked(const QString& name);
    void areaPicked(const QString& name);
    void phoneEdited(const QString& text);
    void validatePhoneNumber(const QString& phone);

    void selectInterest();
    void selectLostReason();
    void selectLeadStage();
    void selectEthnicity();
    void selectSubSource();
    void selectSource();
    void selectBudget();
    void selectReraArea();
    void selectFlat();
    void selectRequirement();
    void selectBroker();
    void selectSourceManager();
    void selectAssignTo();
    void selectUser(const QString& title, bool assignee);
    void selectRevisitDate();
    void selectNotifyDate();
    void addCustom(LeadRules::CustomKind kind);
    void addotherLeads(const QString& typeId, const QString& entry, QWidget* dialog);

    void save();
    void saved();
    void openClientForm();

    ProjectScope m_scope;
    SalesLeadState* m_state = nullptr;
    LeadOptions& m_options;
    QString m_clientFormLink;
    std::optional<get_all_sales_lead::SalesLead> m_dataEdit;
    PageScaffold m_frame;
    FormFrame* m_form;
    QWidget* m_heading;

    LeadRules::LeadEntry m_entry;
    QList<region_list_response::RegionList> m_regionList;
    QString m_phoneError;
    bool m_showLocationSuggestions = false;
    bool m_showAreaSuggestions = false;
    QString m_brokerSearch;
    QString m_customEntry;      // the entry of the lost-reason and Rera-area dialogs, kept until one is added
    QString m_requirementEntry; // the requirement dialog's

    QLineEdit* m_buyerName;
    QLineEdit* m_phone;
    AppText* m_phoneCount;
    AppText* m_phoneMessage = nullptr;
    QWidget* m_phoneMessageRow;
    QLineEdit* m_email;
    ChooserField* m_requirement;
    ChooserField* m_flat;
    ChooserField* m_reraArea;
    ChooserField* m_budget;
    ChooserField* m_source;
    ChooserField* m_subSource;
    ChooserField* m_ethnicity;
    SuggestionField* m_location;
    SuggestionField* m_area;
    ChooserField* m_leadStage;
    ChooserField* m_lostReason;
    ChooserField* m_interest;
    ChooserField* m_broker;
    ChooserField* m_revisit;
    ChooserField* m_assignTo;
    ChooserField* m_sourceManager;
    QPlainTextEdit* m_comment;
    QCheckBox* m_notifyBox;
    ChooserField* m_notifyDate;
    QPushButton* m_save;

    QWidget* m_nameRow;
    QWidget* m_phoneRow;
    QWidget* m_emailRow;
    QWidget* m_requirementRow;
    QWidget* m_budgetRow;
    QWidget* m_sourceRow;
    QWidget* m_lostReasonRow;
    QWidget* m_interestRow;
    QWidget* m_brokerRow;
    QWidget* m_revisitRow;
    QWidget* m_assignToRow;
    QWidget* m_commentRow;
    QWidget* m_notifyRow;
};

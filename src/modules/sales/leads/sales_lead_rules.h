#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

#include "core/network_handler.h"
#include "core/project_scope.h"
#include "modules/sales/records/get_all_sales_lead.h"
#include "modules/sales/records/region_list_response.h"
#include "modules/sales/records/sales_lead_default_filter.h"
#include "modules/sales/records/sales_lead_filter.h"

// The lead screens' rules, free of widgets.
namespace LeadRules {

using get_all_sales_lead::ResponseGetAllSalesLead;
using get_all_sales_lead::SalesLead;
using sales_lead_default_filter::AreaRangeList;
using sales_lead_filter::FilterList;

// ---- the list

// The search text sent: the text from its third character on, otherwise "".
QString searchData(const QString& search);
// The applied filters as the JSON text the service reads ("[]" for none).
QString filterText(const QList<FilterList>& applied);
Fields leadListFields(const QString& userId, const ProjectScope& scope, const QString& offset, int leadStatus,
                      const QString& search, const QString& filterDate, const QList<FilterList>& applied);
// "APPLY FILTER": every group in order with its chosen values only.
QList<FilterList> appliedFilters(const QList<FilterList>& groups);
// "RESET": nothing chosen anywhere.
void resetFilters(QList<FilterList>& groups);
// The positions of a group's values whose name holds `search` in any letter case; all of them for "".
QList<int> shownValues(const FilterList& group, const QString& search);
// A tap on value `value` of group `group`: the first group holds one choice at most, the others several.
void tapFilterValue(QList<FilterList>& groups, int group, int value);
// The tab titles and the reply's count under each ("" while there is none).
QStringList tabTitles();
QString tabCount(const std::optional<ResponseGetAllSalesLead>& reply, int tab);

// ---- contacts and history

bool masksContacts(const std::optional<ResponseGetAllSalesLead>& reply);
// Masked: "*" for all but the last four characters; a value under four characters stays as it is.
QString shownContact(const Text& value, bool masked);
// A contact handed to the booking form: nothing while contacts are masked.
QString bookingContact(const Text& value, bool masked);
// The mail program's address for `address`, every character outside a plain address percent-encoded.
QUrl mailtoUrl(const QString& address);
Text historyValue(const TextMap& entry, const QString& key);
// The value of `key` in the latest follow-up, "" without one.
QString lastHistory(const SalesLead& lead, const QString& key);

// ---- the detail

// "0" for "Lucrative", "1" for "Enquiry", "2" for "Potential", else "".
QString interestIdOf(const Text& interest);
// The three statuses by id: "0" "Opened", "1" "Approved", "2" "Cancelled".
const QList<AreaRangeList>& statusChoices();
// The name of the status at the position the code gives; "" for any other code.
QString statusNameOf(const Text& status);
// "1st Update", "2nd Update", "11th Update", "21st Update".
QString ordinalTitle(int n);
// A "dd-MM-yyyy" day; none for any other text.
std::optional<QDate> readDay(const QString& text);
QString dayText(const QDate& day);
// Red when the day's local midnight lies before `now`: today counts as overdue. An empty or unreadable text never.
bool isOverdue(const Text& notify, const QDateTime& now);
// Where a picker opens: the held day, or today when none is held or it lies before today.
QDate pickerStart(const std::optional<QDate>& held, const QDate& today);
inline const QDate kLastPickable{2101, 1, 1};

// A follow-up as "UPDATE" takes it.
struct FollowUp {
    QString interest; // the field's text
    QString comment;
    QString leadId;
    QString interestId;
    QString statusId;
    bool notifyOn = false;
    QString notify;
    QString assignToId;
    QString revisitDate;
};
enum class FollowUpField { Interest, Update, Notify };
QList<QPair<FollowUpField, QString>> checkFollowUp(const FollowUp& f);
Fields updateFields(const QString& userId, const ProjectScope& scope, const FollowUp& f);

// ---- the form

// Every value of the lead form: the texts it shows and the ids it sends.
struct LeadEntry {
    QString buyerName, phone, email, requirement, flat, reraArea, budget, source, subSource, ethnicity, location, area,
        leadStage, lostReason, interest, broker, assignTo, sourceManager, comment, notifyDate;
    QString selectedRequirement, flatId, budgetId, sourceId, locationId, interestId, brokerId, regionId, locationText;
    QString subSourceId = QStringLiteral("0");
    QString areaRangeId = QStringLiteral("0");
    QString sourceManagerId = QStringLiteral("0");
    QString ethnicityId = QStringLiteral("0");
    QString lostReasonId = QStringLiteral("0");
    QString leadStageId = QStringLiteral("0");
    bool notifyOn = false;
    std::optional<QDate> notifyPicked;
};

bool isValidEmail(const QString& email);
// The Lost Reason row shows while the lead stage reads exactly "Not interested".
bool lostReasonShown(const LeadEntry& e);

enum class LeadField {
    BuyerName,
    Phone,
    Email,
    Requirement,
    Flat,
    Budget,
    Source,
    LostReason,
    Interest,
    Update,
    Notify
};
// The messages of the fields that fail, in the form's order. Rows that are not shown are not checked.
QList<QPair<LeadField, QString>> checkEntry(const LeadEntry& e, bool addMode);
// Every check passes, a requirement or a flat is given and no phone message stands.
bool canSave(const LeadEntry& e, bool addMode, const QString& phoneError);

// The 30 fields of a save. A value whose row is hidden goes as nothing chosen.
Fields addLeadFields(const QString& userId, const ProjectScope& scope, const LeadEntry& e, bool addMode,
                     const QString& leadId, const QString& assignToId, const QString& revisitDate);
// An edited lead's values; the rows of add mode stay empty.
LeadEntry prefill(const SalesLead& lead, const QList<AreaRangeList>& interests);

// The requirement and the flat exclude each other.
void chooseRequirement(LeadEntry& e, const QString& requirement);
void chooseFlat(LeadEntry& e, const sales_lead_default_filter::FlatDetail& flat);

// Positions of the options whose name holds `typed` in any case; all while `filter` is empty.
QList<int> matchingNames(const QStringList& names, const QString& typed, const QString& filter);
// The last position whose name equals `typed` in any letter case, or -1.
int exactName(const QStringList& names, const QString& typed);
QStringList namesOf(const QList<AreaRangeList>& options);
QStringList idsOf(const QList<AreaRangeList>& options);
// Where `held` stands among `ids`; -1 for nothing held.
int positionOf(const QStringList& ids, const QString& held);
QStringList namesOf(const QList<region_list_response::RegionList>& regions);
QStringList namesOf(const QList<sales_lead_default_filter::BrokerList>& brokers);

enum class CustomKind { LostReason, ReraArea, Requirement };
// The message that refuses a custom entry already listed, or "".
QString duplicateMessage(CustomKind kind, const QString& entry, const QStringList& names);
// The new option's id as its decimal text.
QString customId(double id);

} // namespace LeadRules

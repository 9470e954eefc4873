/*
 * Holds the decisions behind the lead screens as free functions that work on their arguments and
 * keep nothing between calls except constants. One group turns scope, search, filters and form
 * entries into the name and value pairs of a request. Another edits the filter groups in place,
 * and others mask contacts, read the history and convert dates. The form functions fill an entry
 * from a lead, keep requirement and flat exclusive, and check the entry before saving. Missing
 * texts mostly become empty strings through textOf(), so the checks test for emptiness rather than
 * for null.
 */
#include "modules/sales/leads/sales_lead_rules.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "core/json_record.h"
#include "core/number_format.h"

namespace LeadRules {

// ---- the list

QString searchData(const QString& search) {
    // A search counts from three characters on: "ab" is sent as an empty search, "abc" as typed.
    // The text is not trimmed, so blanks count too.
    return search.size() >= 3 ? search : QString();
}

QString filterText(const QList<FilterList>& applied) {
    return toJson(applied);
}

// Builds the request for one page of at most 20 leads, starting at the given offset. The keys go
// out exactly as spelled here, "towar_id" and "fliterlist" included, so correcting one would
// change the request.
Fields leadListFields(const QString& userId, const ProjectScope& scope, const QString& offset, int leadStatus,
                      const QString& search, const QString& filterDate, const QList<FilterList>& applied) {
    return {{QStringLiteral("user_id"), userId},
            {QStringLiteral("project_id"), scope.projectId},
            {QStringLiteral("towar_id"), scope.towarId},
            {QStringLiteral("offset"), offset},
            {QStringLiteral("lead_status"), QString::number(leadStatus)},
            {QStringLiteral("limit"), QStringLiteral("20")},
            {QStringLiteral("search_data"), searchData(search)},
            {QStringLiteral("filter_invester"), QString()},
            {QStringLiteral("filter_date"), filterDate},
            {QStringLiteral("fliterlist"), filterText(applied)}};
}

// Each group gives an entry, even with nothing ticked. Two groups with one tick in the first give
// two entries, one with a single detail and one with none, so the result is empty only when there
// are no groups.
QList<FilterList> appliedFilters(const QList<FilterList>& groups) {
    QList<FilterList> applied;
    for (const FilterList& g : groups) {
        FilterList entry;
        entry.name = g.name;
        entry.id = g.id;
        for (const sales_lead_filter::Detail& d : g.details)
            if (d.isChosen)
                entry.details << d;
        applied << entry;
    }
    return applied;
}

void resetFilters(QList<FilterList>& groups) {
    for (FilterList& g : groups) {
        g.chosenCount = 0;
        for (sales_lead_filter::Detail& d : g.details)
            d.isChosen = false;
    }
}

// Returns positions in the full group, not in the shortened view, so they can go straight to
// tapFilterValue(). With Anna, Bob and Abe, a search for "ab" gives only 2.
QList<int> shownValues(const FilterList& group, const QString& search) {
    QList<int> shown;
    for (int i = 0; i < group.details.size(); ++i)
        if (search.isEmpty() || textOf(group.details.at(i).name).contains(search, Qt::CaseInsensitive))
            shown << i;
    return shown;
}

// Toggles one value; positions out of range are ignored. The first group allows a single choice,
// the others several.
void tapFilterValue(QList<FilterList>& groups, int group, int value) {
    if (group < 0 || group >= groups.size())
        return;
    FilterList& g = groups[group];
    if (value < 0 || value >= g.details.size())
        return;
    // Read before the group is cleared, so that tapping the chosen value of the first group
    // unticks it instead of choosing it again.
    const bool chosen = !g.details.at(value).isChosen;
    if (group == 0)
        for (sales_lead_filter::Detail& d : g.details)
            d.isChosen = false;
    g.details[value].isChosen = chosen;
    // Recounted from the flags rather than stepped up or down, because clearing the first group
    // can change two flags in one tap.
    g.chosenCount = static_cast<int>(std::count_if(g.details.cbegin(), g.details.cend(),
                                                   [](const sales_lead_filter::Detail& d) { return d.isChosen; }));
}

QStringList tabTitles() {
    return {QStringLiteral("Total Leads"), QStringLiteral("Successfull Leads"), QStringLiteral("Cancelled Leads")};
}

QString tabCount(const std::optional<ResponseGetAllSalesLead>& reply, int tab) {
    if (!reply)
        return {};
    switch (tab) {
    case 0:
        return textOf(reply->generated_lead);
    case 1:
        return textOf(reply->converted_lead);
    case 2:
        return textOf(reply->cancel_lead);
    default:
        return {};
    }
}

// ---- contacts and history

bool masksContacts(const std::optional<ResponseGetAllSalesLead>& reply) {
    // Exactly the value "2" masks; without a reply, or with another value, contacts are shown in
    // full.
    return reply && reply->mask_contact == QLatin1String("2");
}

QString shownContact(const Text& value, bool masked) {
    const QString v = textOf(value);
    if (!masked || v.size() < 4)
        return v;
    return QString(v.size() - 4, u'*') + v.right(4);
}

// A masked contact becomes empty rather than starred, so no stars end up in the booking data.
QString bookingContact(const Text& value, bool masked) {
    return masked ? QString() : textOf(value);
}

QUrl mailtoUrl(const QString& address) {
    return QUrl(QStringLiteral("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(address, "@")),
                QUrl::StrictMode);
}

// The loop runs to the end, so the last match wins if a key occurs twice; a missing key gives an
// empty optional.
Text historyValue(const TextMap& entry, const QString& key) {
    Text found;
    for (const auto& [name, value] : entry)
        if (name == key)
            found = value;
    return found;
}

QString lastHistory(const SalesLead& lead, const QString& key) {
    if (lead.details.isEmpty())
        return {};
    return textOf(historyValue(lead.details.last(), key));
}

// ---- the detail

QString interestIdOf(const Text& interest) {
    const QString name = textOf(interest);
    if (name == u"Lucrative")
        return QStringLiteral("0");
    if (name == u"Enquiry")
        return QStringLiteral("1");
    if (name == u"Potential")
        return QStringLiteral("2");
    return {};
}

// Each id equals its position in the list. statusNameOf() relies on that and uses the id as an
// index, so keep the order when adding a status.
const QList<AreaRangeList>& statusChoices() {
    static const QList<AreaRangeList> choices{{QStringLiteral("0"), QStringLiteral("Opened")},
                                              {QStringLiteral("1"), QStringLiteral("Approved")},
                                              {QStringLiteral("2"), QStringLiteral("Cancelled")}};
    return choices;
}

// "1" gives "Approved"; text that is empty, not a number or out of range gives an empty name.
QString statusNameOf(const Text& status) {
    bool ok = false;
    const int at = textOf(status).toInt(&ok);
    if (!ok || at < 0 || at >= statusChoices().size())
        return {};
    return textOf(statusChoices().at(at).name);
}

// The remainder by 100 singles out the teens: 1, 22 and 103 give 1st, 22nd and 103rd, while 11, 12
// and 113 keep "th".
QString ordinalTitle(int n) {
    QString suffix = QStringLiteral("th");
    if (n % 10 == 1 && n % 100 != 11)
        suffix = QStringLiteral("st");
    else if (n % 10 == 2 && n % 100 != 12)
        suffix = QStringLiteral("nd");
    else if (n % 10 == 3 && n % 100 != 13)
        suffix = QStringLiteral("rd");
    return QString::number(n) + suffix + QStringLiteral(" Update");
}

// Reads day, month, year: "05-03-2024" is 5 March 2024, and "5-3-2024" is accepted too. toInt()
// returns 0 on failure, so the flags are checked as well as the date, and 31-02-2024 is refused as
// not a real day.
std::optional<QDate> readDay(const QString& text) {
    const QStringList parts = text.trimmed().split(u'-');
    if (parts.size() != 3)
        return std::nullopt;
    bool d = false, m = false, y = false;
    const QDate day(parts.at(2).toInt(&y), parts.at(1).toInt(&m), parts.at(0).toInt(&d));
    if (!d || !m || !y || !day.isValid())
        return std::nullopt;
    return day;
}

QString dayText(const QDate& day) {
    return day.toString(QStringLiteral("dd-MM-yyyy"));
}

// Compares with midnight at the start of the day: a notify date of today already counts as overdue
// at nine in the morning. An unreadable date is not overdue.
bool isOverdue(const Text& notify, const QDateTime& now) {
    const std::optional<QDate> day = readDay(textOf(notify));
    return day && QDateTime(*day, QTime(0, 0)) < now;
}

// A held date in the past is replaced by today, so the picker does not open on a day before it.
QDate pickerStart(const std::optional<QDate>& held, const QDate& today) {
    return held && *held >= today ? *held : today;
}

QList<QPair<FollowUpField, QString>> checkFollowUp(const FollowUp& f) {
    QList<QPair<FollowUpField, QString>> failed;
    if (f.interest.isEmpty())
        failed.append({FollowUpField::Interest, QStringLiteral("(Interest Cannot Be Empty)")});
    if (f.comment.isEmpty())
        failed.append({FollowUpField::Update, QStringLiteral("(Update Cannot Be Empty)")});
    if (f.notifyOn && f.notify.isEmpty())
        failed.append({FollowUpField::Notify, QStringLiteral("(Notify Cannot Be Empty)")});
    return failed;
}

// A notify date picked before the box was unticked is left out here, unlike in addLeadFields().
Fields updateFields(const QString& userId, const ProjectScope& scope, const FollowUp& f) {
    return {{QStringLiteral("user_id"), userId},
            {QStringLiteral("project_id"), scope.projectId},
            {QStringLiteral("towar_id"), scope.towarId},
            {QStringLiteral("lead_buyer_comment"), f.comment},
            {QStringLiteral("sales_lead_id"), f.leadId},
            {QStringLiteral("lead_buyer_intrest"), f.interestId},
            {QStringLiteral("lead_buyer_status"), f.statusId},
            {QStringLiteral("lead_notify"), f.notifyOn ? f.notify : QString()},
            {QStringLiteral("assignto_id"), f.assignToId},
            {QStringLiteral("revisit_date"), f.revisitDate}};
}

// ---- the form

bool isValidEmail(const QString& email) {
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral(
        R"re((([^<>()[\]\\.,;:\s@"]+(\.[^<>()[\]\\.,;:\s@"]+)*)|(".+"))@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\])|(([a-zA-Z\-0-9]+\.)+[a-zA-Z]{2,})))re")));
    return pattern.match(email).hasMatch();
}

bool lostReasonShown(const LeadEntry& e) {
    return e.leadStage == u"Not interested";
}

// Collects every failure instead of stopping at the first, so the form can mark all fields at
// once; an empty result means the entry may be saved. Comment and notify date are demanded only
// when adding.
QList<QPair<LeadField, QString>> checkEntry(const LeadEntry& e, bool addMode) {
    QList<QPair<LeadField, QString>> failed;
    auto need = [&failed](bool ok, LeadField field, const char* message) {
        if (!ok)
            failed.append({field, QString::fromUtf8(message)});
    };
    need(!e.buyerName.isEmpty(), LeadField::BuyerName, "(Buyer Name Cannot Be Empty)");
    if (e.phone.isEmpty())
        need(false, LeadField::Phone, "(Phone No Cannot Be Empty)");
    else
        need(e.phone.size() == 10, LeadField::Phone, "(Enter Valid Phone Number)");
    if (e.email.isEmpty())
        need(false, LeadField::Email, "(Email Address Cannot Be Empty)");
    else
        need(isValidEmail(e.email), LeadField::Email, "Enter Valid Email-id");
    // One of the two is enough, since choosing one clears the other. If both are missing, both
    // fields are marked.
    const bool either = !e.requirement.isEmpty() || !e.flat.isEmpty();
    need(either, LeadField::Requirement, "(Requirement Address Cannot Be Empty)");
    need(either, LeadField::Flat, "(Flat Cannot Be Empty)");
    need(!e.budget.isEmpty(), LeadField::Budget, "(Budget Cannot Be Empty)");
    need(!e.source.isEmpty(), LeadField::Source, "(Source Cannot Be Empty)");
    if (lostReasonShown(e))
        need(!e.lostReason.isEmpty(), LeadField::LostReason, "(Lost Reason Cannot Be Empty)");
    need(!e.interest.isEmpty(), LeadField::Interest, "(Interest Cannot Be Empty)");
    if (addMode) {
        need(!e.comment.isEmpty(), LeadField::Update, "(Update Cannot Be Empty)");
        if (e.notifyOn)
            need(!e.notifyDate.isEmpty(), LeadField::Notify, "(Notify Cannot Be Empty)");
    }
    return failed;
}

bool canSave(const LeadEntry& e, bool addMode, const QString& phoneError) {
    return checkEntry(e, addMode).isEmpty() && phoneError.isEmpty();
}

// Adding sends comment and notify date with an empty lead id; editing sends the id and leaves
// those two empty.
Fields addLeadFields(const QString& userId, const ProjectScope& scope, const LeadEntry& e, bool addMode,
                     const QString& leadId, const QString& assignToId, const QString& revisitDate) {
    // A hidden row still sends what was chosen in it: an unticked notify date, a lost reason of another stage.
    const QString notify = addMode ? e.notifyDate : QString();
    return {{QStringLiteral("user_id"), userId},
            {QStringLiteral("project_id"), scope.projectId},
            {QStringLiteral("towar_id"), scope.towarId},
            {QStringLiteral("lead_buyer_name"), e.buyerName},
            {QStringLiteral("lead_buyer_phone"), e.phone},
            {QStringLiteral("lead_buyer_email_id"), e.email},
            {QStringLiteral("lead_requirement"), e.requirement},
            {QStringLiteral("lead_buyer_budget"), e.budget},
            {QStringLiteral("lead_buyer_source"), e.source},
            {QStringLiteral("lead_buyer_intrest"), e.interestId},
            {QStringLiteral("lead_buyer_comment"), addMode ? e.comment : QString()},
            {QStringLiteral("broker_id"), e.brokerId},
            {QStringLiteral("lead_buyer_flat"), e.flatId},
            {QStringLiteral("lead_source_manage"), e.sourceManagerId},
            {QStringLiteral("lead_buyer_location"), e.location},
            {QStringLiteral("lead_buyer_notify"), notify},
            {QStringLiteral("assignto_id"), assignToId},
            {QStringLiteral("ethinicity_id"), e.ethnicityId},
            {QStringLiteral("mst_sales_lead_id"), addMode ? QString() : leadId},
            {QStringLiteral("sub_source_id"), e.subSourceId},
            {QStringLiteral("revisit_date"), revisitDate},
            {QStringLiteral("location_id"), e.locationId},
            {QStringLiteral("lead_stage_id"), e.leadStageId},
            {QStringLiteral("lost_reason_id"), e.lostReasonId},
            {QStringLiteral("area_range_name"), e.reraArea},
            {QStringLiteral("area_range_id"), e.areaRangeId},
            {QStringLiteral("lead_buyer_budget_id"), e.budgetId},
            {QStringLiteral("lead_buyer_source_id"), e.sourceId},
            {QStringLiteral("lead_buyer_region"), e.area},
            {QStringLiteral("region_id"), e.regionId}};
}

LeadEntry prefill(const SalesLead& lead, const QList<AreaRangeList>& interests) {
    LeadEntry e;
    e.email = textOf(lead.lead_buyer_email);
    e.phone = textOf(lead.lead_buyer_phone);
    e.areaRangeId = textOf(lead.area_range_id_fk);
    e.reraArea = textOf(lead.area_range_name);
    e.budgetId = textOf(lead.lead_budget_id_fk);
    e.budget = textOf(lead.lead_budget_value);
    // The source goes by its name, as the pick-list stores it.
    e.sourceId = textOf(lead.lead_source);
    e.source = textOf(lead.lead_source);
    e.subSourceId = textOf(lead.sub_source_id_fk);
    e.subSource = textOf(lead.sub_source_name);
    e.ethnicityId = textOf(lead.ethinicity_id_fk);
    e.ethnicity = textOf(lead.ethinicity_id_name);
    e.locationText = textOf(lead.location_id_fk);
    e.location = textOf(lead.lead_location);
    e.locationId = lead.location_id_fk.value_or(QStringLiteral(" "));
    e.sourceManagerId = lead.lead_source_manager_id.value_or(QStringLiteral("0"));
    e.sourceManager = textOf(lead.source_manager_name);
    // The flat id decides how lead_requirement is read: "0" makes it the requirement, another id
    // makes it the flat's name. Only one of the two is filled, as chooseRequirement() and
    // chooseFlat() also ensure.
    if (lead.lead_flat_id_fk == QLatin1String("0")) {
        e.requirement = textOf(lead.lead_requirement);
        e.selectedRequirement = e.requirement;
    } else {
        e.flat = textOf(lead.lead_requirement);
        e.flatId = lead.lead_flat_id_fk.value_or(QStringLiteral("0"));
    }
    e.leadStageId = textOf(lead.lead_stage_id_fk);
    e.leadStage = textOf(lead.lead_stage_id_name);
    // The lead carries only the name of its interest, so the id is looked up among the options.
    // Options without a name are skipped, because two empty optionals compare equal and would
    // match a lead that has no interest.
    for (const AreaRangeList& option : interests)
        if (option.name && option.name == lead.lead_intrested)
            e.interestId = textOf(option.id);
    e.interest = textOf(lead.lead_intrested);
    e.brokerId = textOf(lead.broker_id_fk);
    e.broker = textOf(lead.broker_name);
    e.buyerName = textOf(lead.lead_buyer_name);
    e.area = textOf(lead.region_name);
    e.regionId = textOf(lead.region_id_fk);
    e.lostReasonId = textOf(lead.lost_reason_id_fk);
    e.lostReason = textOf(lead.lost_reason_name);
    return e;
}

void chooseRequirement(LeadEntry& e, const QString& requirement) {
    e.selectedRequirement = requirement;
    e.requirement = requirement;
    e.flatId.clear();
    e.flat.clear();
}

void chooseFlat(LeadEntry& e, const sales_lead_default_filter::FlatDetail& flat) {
    e.flatId = textOf(flat.flat_id);
    e.flat = textOf(flat.flat_name);
    e.selectedRequirement.clear();
    e.requirement.clear();
}

// The filter only switches the narrowing on; the text compared is what was typed. For Pune and
// Mumbai with "pu" typed, an empty filter shows both, any other filter only Pune.
QList<int> matchingNames(const QStringList& names, const QString& typed, const QString& filter) {
    QList<int> shown;
    for (int i = 0; i < names.size(); ++i)
        if (filter.isEmpty() || names.at(i).toLower().contains(typed.toLower()))
            shown << i;
    return shown;
}

// Ignores case; among equal names the last position wins, and -1 means none.
int exactName(const QStringList& names, const QString& typed) {
    int found = -1;
    for (int i = 0; i < names.size(); ++i)
        if (names.at(i).toLower() == typed.toLower())
            found = i;
    return found;
}

// A missing name stays in as an empty string, so positions agree with idsOf() for the same
// options.
QStringList namesOf(const QList<AreaRangeList>& options) {
    QStringList names;
    for (const AreaRangeList& o : options)
        names << textOf(o.name);
    return names;
}

QStringList idsOf(const QList<AreaRangeList>& options) {
    QStringList ids;
    for (const AreaRangeList& o : options)
        ids << textOf(o.id);
    return ids;
}

// An empty id is turned away first, because idsOf() can contain empty strings that it would
// otherwise match.
int positionOf(const QStringList& ids, const QString& held) {
    return held.isEmpty() ? -1 : static_cast<int>(ids.indexOf(held));
}

QStringList namesOf(const QList<region_list_response::RegionList>& regions) {
    QStringList names;
    for (const auto& r : regions)
        names << textOf(r.name);
    return names;
}

QStringList namesOf(const QList<sales_lead_default_filter::BrokerList>& brokers) {
    QStringList names;
    for (const auto& b : brokers)
        names << textOf(b.company_name);
    return names;
}

// Returns the message for the first clash, or an empty string if the entry is new or empty. Case
// is ignored. For an area, the option "1200 Sqft" is reduced to "1200" and so clashes with the
// entry "1200".
QString duplicateMessage(CustomKind kind, const QString& entry, const QStringList& names) {
    if (entry.isEmpty())
        return {};
    // Only the option loses its "sqft"; the entry is compared as typed.
    auto area = [](const QString& s) { return s.toLower().remove(QStringLiteral("sqft")).trimmed(); };
    for (const QString& name : names) {
        if (name.isEmpty())
            continue;
        switch (kind) {
        case CustomKind::LostReason:
            if (name.toLower() == entry.toLower())
                return QStringLiteral("Entered Lost Reason has already exists.");
            break;
        case CustomKind::ReraArea:
            if (area(name) == entry.toLower())
                return QStringLiteral("Entered Rera Area already exists.");
            break;
        case CustomKind::Requirement:
            if (name.toLower() == entry.toLower())
                return QStringLiteral("Entered Requirement has already exists.");
            break;
        }
    }
    return {};
}

// Writes whole ids without a decimal part, so 12.0 gives "12". The limit lies just below 2^53, up
// to which a double holds each whole number exactly, and keeps the cast within qint64. Infinity,
// NaN, fractions and larger values go to shortestNumberText().
QString customId(double id) {
    if (std::isfinite(id) && std::floor(id) == id && std::abs(id) < 9.0e15)
        return QString::number(static_cast<qint64>(id));
    return shortestNumberText(id, false);
}

} // namespace LeadRules

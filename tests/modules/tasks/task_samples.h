/*
 * Supplies the reply bodies that the tests give to the fake service or straight to a decoder.
 * Pages of tasks are built on demand from numbered tasks, while the other replies are fixed and
 * agree with one another: meeting 31 is the one whose tasks are detailed, and its member ids 2 and
 * 3 also stand in the member list.
 */
#pragma once

#include <QByteArray>
#include <QString>

// Replies of the task manager's operations, made small for the screen tests.
namespace TaskSamples {

// An odd n gets deadline status "1", an even one "0". The text in extra lands just before the
// closing brace, so it must be empty or start with a comma.
inline QByteArray task(int n, const QString& status = QStringLiteral("0"), const QByteArray& extra = {}) {
    return QStringLiteral(R"({"task_id":"%1","task_title":"Task %1","task_deadline":"05 Mar 2027",)"
                          R"("task_complete_status":"%2","task_create_at":"01 Mar 2027","assign_to":"Ravi",)"
                          R"("assign_by":"Asha","task_deadline_status":"%3")")
               .arg(n)
               .arg(status, n % 2 ? QStringLiteral("1") : QStringLiteral("0"))
               .toUtf8() +
           extra + "}";
}

// A page of tasks first..first+count-1 with the next offset.
inline QByteArray taskPage(int first, int count, const QString& offset, const QString& pending = "12") {
    // The offset is passed through, not worked out from the rows: taskPage(21, 20, "40") holds
    // Task 21 to Task 40. A count of 0 gives an empty list.
    QByteArray rows;
    for (int i = 0; i < count; ++i)
        rows += (i ? "," : "") + task(first + i);
    return R"({"Response":{"error_code":"0","total_task_pending":")" + pending.toUtf8() + R"(","offset":")" +
           offset.toUtf8() + R"(","user_task":[)" + rows + "]}}";
}

inline const QByteArray meetings = R"({"Response":{"error_code":"0","filter_data":["Asha Verma","Ravi Rao"],
 "metting_data":[
  {"metting_id":"31","metting_title":"Weekly site review","metting_create":"01 Mar 2027","assign_by":"Asha Verma",
   "participants":"Ravi Rao,Mona Shah","taskcomple_details":"1/2 Completed",
   "member_details":[{"member_name":"Ravi Rao","member_id":"2"},{"member_name":"Mona Shah","member_id":"3"}]},
  {"metting_id":"32","metting_title":"Safety walk","metting_create":"02 Mar 2027","participants":"Ravi Rao",
   "member_details":[]}]}})";

// Two members share the name Ravi Rao under ids 2 and 9, so a choice made by name alone shows up.
inline const QByteArray members = R"({"Response":{"error_code":"0","member_details":[
  {"member_name":"Asha Verma","member_id":"1","contact_nubmer":"9800000001"},
  {"member_name":"Ravi Rao","member_id":"2"},
  {"member_name":"Ravi Rao","member_id":"9"},
  {"member_name":"Mona Shah","member_id":"3"}]}})";

inline const QByteArray details = R"({"Response":{"error_code":"0","metting_data":[{"metting_id":"31","task_details":[
  {"task_id":"51","task_title":"Order shuttering","task_deadline":"05 Mar 2027","task_deadline_status":"1"},
  {"task_id":"52","task_title":"Check rebar","task_complete_status":"1"}]}]}})";

inline const QByteArray ok = R"({"Response":{"error_code":"0","msg":"Done"}})";
inline const QByteArray refused = R"({"Response":{"error_code":"1","msg":"Not allowed for this task"}})";

} // namespace TaskSamples

#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QUrl>
#include <memory>

#include "core/records/get_user_task_by_id.h"
#include "modules/tasks/records/get_all_members_by_project.h"

namespace TaskManagerRules {

using Member = get_all_members_by_project::MemberDetail;
using Members = QList<std::shared_ptr<Member>>;

Members shared(const QList<Member>& members);

// What a search check one second after a change does with the text as it was then.
enum class SearchStep { Clear, Search, Nothing };
SearchStep searchStep(const QString& text);

// The marked members in list order: ids and names joined by "," without blanks.
struct Choice {
    QString ids;
    QString names;
    Members members;
};
Choice chosen(const Members& members);
// Every member's id, in list order, joined by ",".
QString allIds(const Members& members);
// Marks exactly the members the meeting holds by equal name and id.
void markMeetingMembers(const Members& members, const QList<Member>& meetingMembers);
void clearMarks(const Members& members);

// The one-task lists of task_details_json, each in the key order its operation expects.
QString quickTaskJson(const QString& task, const QString& ids, const QString& deadline, const QString& towarId,
                      const QString& projectId, const QString& names);
QString meetingTaskJson(const QString& names, const QString& deadline, const QString& ids, const QString& task,
                        const QString& towarId, const QString& projectId);

// "05-03-2027": the extension and the quick task's deadline.
QString dashedDate(const QDate& date);
// "05 Mar 2027": the extension's question and the meeting's creation day.
QString shortMonthDate(const QDate& date);
// "05 03 2027": the meeting task's deadline as shown.
QString spacedDate(const QDate& date);
// The last day a deadline may be moved to: 1 January of this year + 20.
QDate lastDeadline(const QDate& today);

// A row of the deadline history: the first sets it, later ones extend it.
QString historyText(const get_user_task_by_id::TaskExtendDetail& entry, int index);

// How a picked file shows in the completion dialog, by its extension in any case.
enum class PickedKind { Picture, Video, Pdf, Other };
PickedKind pickedKind(const QString& fileName);

QUrl taskPictureUrl(const QString& fileName);
QUrl taskDocumentUrl(const QString& fileName);
bool isVideoName(const QString& fileName);

} // namespace TaskManagerRules

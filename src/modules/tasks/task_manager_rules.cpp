/*
 * Turns plain values into the strings, dates and choices that the task screens send and show, with
 * no widgets and no state of its own. Member lists hold shared records, so a mark set by
 * markMeetingMembers is what chosen reads later and clearMarks removes. The other functions are
 * independent of each other: JSON text for one task, date texts, file kinds and media addresses.
 */
#include "modules/tasks/task_manager_rules.h"

#include "core/date_format.h"
#include "core/json_record.h"
#include "core/multipart_upload.h"
#include "core/service_config.h"

namespace TaskManagerRules {

namespace {
// The order of the io calls is the key order, and the order of the members must match the braces
// in quickTaskJson. All six are QString, so a swapped pair still compiles but puts a value under
// the wrong key.
struct QuickTaskItem {
    QString task_name, assign_to, deadline, towar_id, project_id, assign_name;
    template <class Io> void io(Io& f) {
        f.textOrEmpty("task_name", task_name);
        f.textOrEmpty("assign_to", assign_to);
        f.textOrEmpty("deadline", deadline);
        f.textOrEmpty("towar_id", towar_id);
        f.textOrEmpty("project_id", project_id);
        f.textOrEmpty("assign_name", assign_name);
    }
};
struct MeetingTaskItem {
    QString assign_name, deadline, assign_to, task_name, towar_id, project_id;
    template <class Io> void io(Io& f) {
        f.textOrEmpty("assign_name", assign_name);
        f.textOrEmpty("deadline", deadline);
        f.textOrEmpty("assign_to", assign_to);
        f.textOrEmpty("task_name", task_name);
        f.textOrEmpty("towar_id", towar_id);
        f.textOrEmpty("project_id", project_id);
    }
};
} // namespace

// Copies each record once, so later marks do not reach the input list. Copies of the returned list
// share the same records and therefore the same marks.
Members shared(const QList<Member>& members) {
    Members out;
    out.reserve(members.size());
    for (const Member& m : members)
        out << std::make_shared<Member>(m);
    return out;
}

// "" gives Clear, "ab" gives Nothing and "abc" gives Search. The length is taken as typed, before
// any trimming.
SearchStep searchStep(const QString& text) {
    if (text.isEmpty())
        return SearchStep::Clear;
    return text.size() > 2 ? SearchStep::Search : SearchStep::Nothing;
}

Choice chosen(const Members& members) {
    Choice c;
    QStringList ids;
    QStringList names;
    for (const auto& m : members) {
        if (!m || !m->isSelected)
            continue;
        // A missing id or name still adds an empty entry, so both texts keep the same positions:
        // ids "7" and none give "7,".
        ids << m->member_id.value_or(QString());
        names << m->member_name.value_or(QString());
        c.members << m;
    }
    c.ids = ids.join(u',');
    c.names = names.join(u',');
    return c;
}

QString allIds(const Members& members) {
    QStringList ids;
    for (const auto& m : members)
        if (m)
            ids << m->member_id.value_or(QString());
    return ids.join(u',');
}

void markMeetingMembers(const Members& members, const QList<Member>& meetingMembers) {
    for (const auto& m : members) {
        // Unmarking first lets a repeated call with another meeting drop the marks of the one
        // before.
        m->isSelected = false;
        for (const Member& in : meetingMembers)
            if (in.member_name == m->member_name && in.member_id == m->member_id)
                m->isSelected = true;
    }
}

void clearMarks(const Members& members) {
    for (const auto& m : members)
        if (m)
            m->isSelected = false;
}

QString quickTaskJson(const QString& task, const QString& ids, const QString& deadline, const QString& towarId,
                      const QString& projectId, const QString& names) {
    return toJson(QList<QuickTaskItem>{{task, ids, deadline, towarId, projectId, names}});
}

QString meetingTaskJson(const QString& names, const QString& deadline, const QString& ids, const QString& task,
                        const QString& towarId, const QString& projectId) {
    return toJson(QList<MeetingTaskItem>{{names, deadline, ids, task, towarId, projectId}});
}

QString dashedDate(const QDate& date) {
    return DateFormat::format(date, QStringLiteral("dd-MM-yyyy"));
}

QString shortMonthDate(const QDate& date) {
    return DateFormat::format(date, QStringLiteral("dd MMM yyyy"));
}

QString spacedDate(const QDate& date) {
    return DateFormat::format(date, QStringLiteral("dd MM yyyy"));
}

// 14 June 2027 gives 1 January 2047. The fixed day keeps the result valid even when today is 29
// February.
QDate lastDeadline(const QDate& today) {
    return QDate(today.year() + 20, 1, 1);
}

// Index 0 with date D and name N reads "D Original Deadline by - N"; any other index says
// "Extended". A missing date or name leaves its place empty.
QString historyText(const get_user_task_by_id::TaskExtendDetail& entry, int index) {
    const QString what = index == 0 ? QStringLiteral("Original Deadline by") : QStringLiteral("Extended Deadline by");
    return entry.extended_date.value_or(QString()) + u' ' + what + u" - " + entry.extended_by.value_or(QString());
}

PickedKind pickedKind(const QString& fileName) {
    // Only the text after the last dot counts: "plan.v2.PDF" becomes "pdf" and gives Pdf. A name
    // without a dot, or ending in one, gives Other.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < 0)
        return PickedKind::Other;
    const QString ext = fileName.mid(dot + 1).toLower();
    if (ext == u"jpg" || ext == u"jpeg" || ext == u"png")
        return PickedKind::Picture;
    if (ext == u"mp4")
        return PickedKind::Video;
    if (ext == u"pdf")
        return PickedKind::Pdf;
    return PickedKind::Other;
}

QUrl taskPictureUrl(const QString& fileName) {
    return ServiceConfig::mediaUrl(QStringLiteral("images/task-img"), fileName);
}

QUrl taskDocumentUrl(const QString& fileName) {
    return ServiceConfig::mediaUrl(QStringLiteral("images/task-document"), fileName);
}

bool isVideoName(const QString& fileName) {
    return fileName.contains(QStringLiteral(".mp4"), Qt::CaseInsensitive);
}

} // namespace TaskManagerRules

/*
 * Takes one meeting task through a form, checks it, asks for confirmation and uploads it, either
 * together with a new meeting or into an existing one. No load is needed: the people to choose
 * from come with the constructor, and the chooser puts the picks into m_choice. submit validates
 * and confirms, send builds the request from the fields, and m_newMeeting picks the operation. On
 * success the screen closes itself and the meeting screen under it.
 */
#include "modules/tasks/assign_meeting.h"

#include <QLineEdit>
#include <QPointer>

#include "core/date_format.h"
#include "core/multipart_upload.h"
#include "core/service_config.h"
#include "modules/tasks/create_new_meeting.h"
#include "modules/tasks/meeting_details_screen.h"
#include "modules/tasks/task_look.h"
#include "ui/frame/date_field.h"
#include "ui/frame/plain_dialog.h"
#include "ui/navigation/navigator.h"
#include "ui/widgets/chooser_field.h"

AssignMeeting::AssignMeeting(bool newMeeting, const TaskManagerRules::Members& participants, const QString& title,
                             const ProjectScope& scope, const std::optional<MettingDatum>& meeting, QWidget* parent)
    : Screen(parent)
    , m_newMeeting(newMeeting)
    , m_participants(participants)
    , m_title(title)
    , m_scope(scope)
    , m_meeting(meeting)
    , m_frame(this, TaskLook::titleOf(scope.projectName, scope.towerName)) {
    setObjectName(QStringLiteral("assignMeeting"));
    m_form = new FormFrame;
    m_deadline = TaskLook::addTaskHead(m_form, QStringLiteral("dd MM yyyy"));
    m_assignTo = new ChooserField(QStringLiteral("Select Participants"));
    m_assignTo->setObjectName(QStringLiteral("assignToField"));
    connect(m_assignTo, &ChooserField::tapped, this, &AssignMeeting::customShowUpdateDialog);
    m_form->addField(TaskLook::labelled(QStringLiteral("Assign To"), m_assignTo));
    m_task = new QLineEdit;
    m_task->setObjectName(QStringLiteral("taskField"));
    m_task->setPlaceholderText(QStringLiteral("Write Task Here ..."));
    m_task->setAccessibleName(QStringLiteral("Write Task Here ..."));
    m_form->addField(m_task);
    TaskLook::addImages(m_form, this, &m_pictures);
    m_form->addAction(TaskLook::bandButton(QStringLiteral("ASSIGN"), Qt::black, [this] { submit(); }));
    m_frame.stack()->setContent(m_form);
}

void AssignMeeting::initState() {
    // Marks are what the chooser shows as picked. CreateNewMeeting hands over members marked as
    // participants, and without this each of them would start out as an assignee too.
    TaskManagerRules::clearMarks(m_participants);
    m_frame.stack()->showContent();
}

// No meeting gives "0"; a meeting whose record lacks an id gives an empty string, so the two cases
// stay apart in the request.
QString AssignMeeting::mettingId() const {
    return m_meeting ? m_meeting->metting_id.value_or(QString()) : QStringLiteral("0");
}

void AssignMeeting::customShowUpdateDialog() {
    TaskLook::chooseParticipants(m_assignTo, m_participants, &m_choice);
}

void AssignMeeting::submit() {
    // Each entry joins a widget with its failing condition and message. Fields wrapped by
    // labelled() are named by their parent; m_task was added bare, so it stands for itself. Only
    // emptiness counts: a task of one space passes.
    if (!TaskLook::validate(
            m_form,
            {{m_deadline->parentWidget(), m_deadline->text().isEmpty(), QStringLiteral("(Deadline Cannot be Empty)")},
             {m_assignTo->parentWidget(), m_assignTo->text().isEmpty(), QStringLiteral("(Please Select Participants)")},
             {m_task, m_task->text().isEmpty(), QStringLiteral("(Please Enter Task)")}}))
        return;
    TaskLook::confirmAssign(this, [self = QPointer(this)] {
        if (self)
            self->send();
    });
}

void AssignMeeting::send() {
    const QString json =
        TaskManagerRules::meetingTaskJson(m_choice.names, DateFormat::requestDate(m_deadline->date()), m_choice.ids,
                                          m_task->text(), m_scope.towarId, m_scope.projectId);
    MultipartUpload upload;
    upload.fields = scopeFields(m_scope);
    if (m_newMeeting) {
        upload.url = ServiceConfig::operationUrl(QStringLiteral("creat-new-metting"));
        // The participants of the meeting and the assignees of the task are separate: with five
        // participants and two picked, partician_details is built from all five and
        // task_details_json from the two.
        upload.fields << Fields::value_type{QStringLiteral("metting_tilte"), m_title}
                      << Fields::value_type{QStringLiteral("task_details_json"), json}
                      << Fields::value_type{QStringLiteral("partician_details"),
                                            TaskManagerRules::allIds(m_participants)}
                      << Fields::value_type{QStringLiteral("metting_create"),
                                            DateFormat::requestDate(QDate::currentDate())}
                      << Fields::value_type{QStringLiteral("metting_id"), mettingId()};
    } else {
        upload.url = ServiceConfig::operationUrl(QStringLiteral("add-new-task-by-metting"));
        upload.fields << Fields::value_type{QStringLiteral("task_details_json"), json}
                      << Fields::value_type{QStringLiteral("metting_id"), mettingId()};
    }
    TaskLook::sendTask(this, std::move(upload), m_pictures, QStringLiteral("Assigned Task Successfully."),
                       [self = QPointer(this)] {
                           if (!self)
                               return;
                           // The order matters: the navigator is fetched while this screen is
                           // still on it, and top() is asked only after the removal, when it gives
                           // the screen beneath.
                           Navigator* nav = self->navigator();
                           nav->remove(self);
                           // Its caller closes too, back to the task manager.
                           QWidget* beneath = nav->top();
                           // Any other screen beneath stays open; a null top() matches neither
                           // cast.
                           if (qobject_cast<CreateNewMeeting*>(beneath) || qobject_cast<MeetingDetailsScreen*>(beneath))
                               nav->remove(beneath);
                       });
}

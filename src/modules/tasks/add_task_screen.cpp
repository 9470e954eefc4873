/*
 * Builds the form for a task outside a meeting and sends it as a multipart upload. The screen's
 * start loads the project's members into m_members; the chooser then turns picks among them into
 * m_choice, and the image field fills m_pictures. Submitting goes through a confirmation to
 * assignTask, which reads those two and the text fields as they stand at that moment. A successful
 * upload takes the screen off the navigator.
 */
#include "modules/tasks/add_task_screen.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "core/multipart_upload.h"
#include "core/service_config.h"
#include "modules/tasks/task_look.h"
#include "ui/frame/date_field.h"
#include "ui/frame/plain_dialog.h"
#include "ui/navigation/navigator.h"
#include "ui/widgets/chooser_field.h"

AddTaskScreen::AddTaskScreen(const ProjectScope& scope, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_frame(this, TaskLook::titleOf(scope.projectName, scope.towerName)) {
    nameAfter(QStringLiteral("ADD TASK"), NameFrom::Heading); // the heading it draws itself
    setObjectName(QStringLiteral("addTaskScreen"));
    m_form = new FormFrame;
    m_deadline = TaskLook::addTaskHead(m_form, QStringLiteral("dd-MM-yyyy"));
    m_task = new QLineEdit;
    m_task->setObjectName(QStringLiteral("taskField"));
    m_task->setPlaceholderText(QStringLiteral("Write Task Here.."));
    m_task->setAccessibleName(QStringLiteral("Task"));
    m_form->addField(TaskLook::labelled(QStringLiteral("Task"), m_task));
    m_participants = new ChooserField(QStringLiteral("Select Participants"));
    m_participants->setObjectName(QStringLiteral("participantsField"));
    connect(m_participants, &ChooserField::tapped, this, &AddTaskScreen::customShowUpdateDialog);
    m_form->addField(TaskLook::labelled(QStringLiteral("Participants"), m_participants));
    // Handed over by address, so pictures added later land in the list that assignTask sends.
    TaskLook::addImages(m_form, this, &m_pictures);
    m_form->addAction(TaskLook::bandButton(
        QStringLiteral("ASSIGN"), Qt::black, [this] { submit(); }, 40));
    m_frame.stack()->setContent(m_form);
    // A retry after a failed load repeats only the member request; the form and what was typed
    // stay.
    connect(m_frame.stack(), &StateStack::retryRequested, this, &AddTaskScreen::getMembersByProject);
}

void AddTaskScreen::initState() {
    getMembersByProject();
}

// The form shows once the members it offers have come: a chooser never lists nobody for a failed load.
void AddTaskScreen::getMembersByProject() {
    TaskLook::getFormMembers(this, m_scope, m_frame.stack(), &m_members);
}

void AddTaskScreen::customShowUpdateDialog() {
    TaskLook::chooseParticipants(m_participants, m_members, &m_choice);
}

// A quick task goes as it stands: an empty deadline, task or participant list is the service's to judge.
void AddTaskScreen::submit() {
    // The answer may come when the screen is already gone; the QPointer is null in that case and
    // nothing is sent.
    TaskLook::confirmAssign(this, [self = QPointer(this)] {
        if (self)
            self->assignTask();
    });
}

void AddTaskScreen::assignTask() {
    MultipartUpload upload;
    upload.url = ServiceConfig::operationUrl(QStringLiteral("add-new-task-by-metting"));
    upload.fields = scopeFields(m_scope);
    // Meeting id "0" means no meeting, as in AssignMeeting::mettingId. The deadline goes as its
    // field's text, so an empty one stays an empty string, where AssignMeeting passes a date
    // through DateFormat::requestDate.
    upload.fields << Fields::value_type{QStringLiteral("metting_id"), QStringLiteral("0")}
                  << Fields::value_type{QStringLiteral("task_details_json"),
                                        TaskManagerRules::quickTaskJson(m_task->text(), m_choice.ids,
                                                                        m_deadline->text(), m_scope.towarId,
                                                                        m_scope.projectId, m_choice.names)};
    TaskLook::sendTask(this, std::move(upload), m_pictures, QStringLiteral("Task Added Successfully."),
                       [self = QPointer(this)] {
                           if (self)
                               self->navigator()->remove(self);
                       });
}

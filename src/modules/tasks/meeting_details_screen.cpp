/*
 * Shows one meeting and lets the user change it. The head is built once from the MettingDatum
 * handed in; load then runs two requests, one for the project's members and one for the meeting's
 * tasks, and the state stack counts the replies before it shows the page. m_members serves the
 * participant chooser, m_tasks the rows that redraw builds. Adding participants and deleting a
 * task each send a request and, when it succeeds, remove the screen, so the data held here is not
 * brought up to date after a change.
 */
#include "modules/tasks/meeting_details_screen.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "modules/tasks/assign_meeting.h"
#include "modules/tasks/records/metting_details_by_user.h"
#include "modules/tasks/task_details_screen.h"
#include "modules/tasks/task_look.h"
#include "ui/look/app_text.h"
#include "ui/look/buttons.h"
#include "ui/look/layouts.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/file_tiles.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/tap_card.h"

MeetingDetailsScreen::MeetingDetailsScreen(const ProjectScope& scope, const MettingDatum& meeting, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_meeting(meeting)
    , m_frame(this, TaskLook::titleOf(scope.projectName, scope.towerName)) {
    setObjectName(QStringLiteral("meetingDetailsScreen"));
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 8, 0, 8);
    column->setSpacing(4);
    column->addWidget(TaskLook::labelled(QStringLiteral("Date"), new AppText(textOf(m_meeting.metting_create), 16)));
    auto* participants = new QWidget;
    auto* pRow = new QHBoxLayout(participants);
    pRow->setContentsMargins(0, 0, 0, 0);
    auto* names = new AppText(textOf(m_meeting.participants), 16);
    names->setSingleLine(false);
    pRow->addWidget(names, 1);
    pRow->addWidget(TaskLook::rowAction(QStringLiteral("addParticipantsButton"), QStringLiteral("Add participants"),
                                        Glyph::Kind::Plus, [this] { customShowUpdateDialog(); }));
    column->addWidget(TaskLook::labelled(QStringLiteral("Participants"), participants));
    column->addWidget(TaskLook::labelled(QStringLiteral("Assignor"), new AppText(textOf(m_meeting.assign_by), 16)));
    column->addWidget(TaskLook::divider());
    auto* head = new QHBoxLayout;
    head->setContentsMargins(12, 4, 12, 4);
    head->addWidget(new AppText(QStringLiteral("ALL TASKS"), 17, Qt::black, Qt::AlignLeft, QFont::Bold), 1);
    auto* addTask = new BorderButton(QStringLiteral("ADD TASK"), nullptr,
                                     BorderButton::Look{.weight = QFont::Bold,
                                                        .fill = QColor(0xee, 0xee, 0xee),
                                                        .line = QColor(0x42, 0x42, 0x42),
                                                        .padY = 6,
                                                        .padX = 14});
    addTask->setObjectName(QStringLiteral("addTaskButton"));
    connect(addTask, &QPushButton::clicked, this, [this] {
        // The assignees offered are the meeting's own members, not m_members, which holds the
        // whole project. With false and the meeting passed, the task is added to this meeting
        // under its id.
        navigator()->push(new AssignMeeting(false, TaskManagerRules::shared(m_meeting.member_details),
                                            textOf(m_meeting.metting_title), m_scope, m_meeting));
    });
    head->addWidget(addTask);
    column->addLayout(head);
    column->addWidget(TaskLook::divider());
    // Task rows get a layout of their own, so redraw can clear them without touching the head
    // above.
    m_taskColumn = new QVBoxLayout;
    m_taskColumn->setSpacing(0);
    column->addLayout(m_taskColumn);
    column->addStretch(1);
    scroll->setWidget(body);
    m_frame.stack()->setContent(scroll);
    // Both requests are repeated, even if one had succeeded, since load sets the count anew.
    connect(m_frame.stack(), &StateStack::retryRequested, this, &MeetingDetailsScreen::load);
}

QString MeetingDetailsScreen::mettingId() const {
    return textOf(m_meeting.metting_id);
}

void MeetingDetailsScreen::initState() {
    load();
}

// Members and tasks in either order; the page shows once both have come, so "Add" never sends the marks of a
// member list that failed to load.
void MeetingDetailsScreen::load() {
    m_frame.stack()->showLoading();
    // The count is set before either request starts, so no reply is missed. If the tasks come
    // first, their arrived() is false and the page stays hidden; the members' reply then makes it
    // true. With a different number of requests this number must change too.
    m_frame.stack()->expect(2);
    getMembersByProject();
    getMettingDetailsByUser();
}

void MeetingDetailsScreen::getMettingDetailsByUser() {
    Api::fetch<MettingDetailsByUserResponse>(
        QStringLiteral("metting-details-by-user"),
        {{QStringLiteral("user_id"), userId()},
         {QStringLiteral("metting_id"), mettingId()},
         {QStringLiteral("towar_id"), m_scope.towarId},
         {QStringLiteral("project_id"), m_scope.projectId}},
        this,
        [this](MettingDetailsByUserResponse&& r) {
            // Only the first meeting of the reply is read, as one id was asked for. An empty list
            // is no error: m_tasks keeps what it had, which is nothing on a first load.
            if (!r.metting_data.isEmpty())
                m_tasks = r.metting_data.first().task_details;
            redraw();
            if (m_frame.stack()->arrived())
                m_frame.stack()->showContent();
        },
        m_frame.stack()->failure());
}

void MeetingDetailsScreen::getMembersByProject() {
    TaskLook::getMembersByProject(
        this, m_scope,
        [this](TaskManagerRules::Members members) {
            m_members = std::move(members);
            // Works on the list just stored, so it must follow the move. People already in the
            // meeting start out marked in the chooser.
            TaskManagerRules::markMeetingMembers(m_members, m_meeting.member_details);
            if (m_frame.stack()->arrived())
                m_frame.stack()->showContent();
        },
        m_frame.stack()->failure());
}

void MeetingDetailsScreen::redraw() {
    clearLayout(m_taskColumn);
    for (const UserTask& task : std::as_const(m_tasks)) {
        // Copied out, since the delete callbacks run after the loop variable is gone.
        const QString taskId = textOf(task.task_id);
        QPointer<MeetingDetailsScreen> self(this);
        // The tap and the confirmation are two separate waits, so the screen is checked for after
        // each.
        TapCard* row = TaskLook::taskRow(task, true, [self, taskId] {
            if (self)
                TaskLook::confirm(self, QStringLiteral(" this meeting?"), [self, taskId] {
                    if (self)
                        self->deleteMeetingById(taskId);
                });
        });
        // The task is captured by value: a later load replaces m_tasks, and a reference into it
        // would dangle.
        connect(row, &TapCard::tapped, this, [this, task] {
            navigator()->push(
                new TaskDetailsScreen(m_scope.towarId, m_scope.projectName, m_scope.towerName, task, false));
        });
        m_taskColumn->addWidget(row);
        m_taskColumn->addWidget(TaskLook::divider());
    }
}

// The Add callback reads the marks from m_members at that moment, so it sends everyone marked, not
// just the newcomers: with members 4 and 7 in the meeting and 9 ticked as well, the ids of all
// three go.
void MeetingDetailsScreen::customShowUpdateDialog() {
    QPointer<MeetingDetailsScreen> self(this);
    TaskLook::showParticipantChooser(
        this, QStringLiteral("Add Participants"), m_members,
        {{QStringLiteral("Close"), {}}, {QStringLiteral("Add"), [self] {
                                             if (self)
                                                 self->addPartipantsByMeetingId(
                                                     TaskManagerRules::chosen(self->m_members).ids);
                                         }}});
}

void MeetingDetailsScreen::addPartipantsByMeetingId(const QString& participants) {
    Api::act<Api::NoPayload>(this, QStringLiteral("participaint-add-by-metting"),
                             {{QStringLiteral("project_id"), m_scope.projectId},
                              {QStringLiteral("user_id"), userId()},
                              {QStringLiteral("participaint"), participants},
                              {QStringLiteral("metting_id"), mettingId()},
                              {QStringLiteral("towar_id"), m_scope.towarId}},
                             [this](Api::NoPayload&&) {
                                 // The screen closes rather than staying open, as the names in its
                                 // head were built in the constructor and would still lack the new
                                 // people.
                                 TaskLook::showSuccess(this, QStringLiteral("Participants Added Successfully."),
                                                       [self = QPointer(this)] {
                                                           if (self)
                                                               self->navigator()->remove(self);
                                                       });
                             });
}

// Removes one task, in spite of the name; the meeting itself is only referred to in the request by
// its id.
void MeetingDetailsScreen::deleteMeetingById(const QString& taskId) {
    Api::act<Api::NoPayload>(this, QStringLiteral("delete-metting-task-by-id"),
                             {{QStringLiteral("user_id"), userId()},
                              {QStringLiteral("metting_id"), mettingId()},
                              {QStringLiteral("task_id"), taskId}},
                             [this](Api::NoPayload&&) {
                                 TaskLook::showSuccess(this, QStringLiteral("Task Deleted Successfully."),
                                                       [self = QPointer(this)] {
                                                           if (self)
                                                               self->navigator()->remove(self);
                                                       });
                             });
}

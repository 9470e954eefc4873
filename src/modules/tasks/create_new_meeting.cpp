/*
 * Collects a title and participants for a meeting, then passes them to an AssignMeeting screen,
 * which sends the request that creates it. Nothing is sent to create the meeting from here, so
 * going back at this point leaves no half-made meeting. Members are loaded on start into
 * m_members, and the chooser reduces them to m_choice, while addTask checks the text of the
 * fields.
 */
#include "modules/tasks/create_new_meeting.h"

#include <QLineEdit>
#include <QPointer>

#include "modules/tasks/assign_meeting.h"
#include "modules/tasks/task_look.h"
#include "ui/look/app_text.h"
#include "ui/navigation/navigator.h"
#include "ui/widgets/chooser_field.h"

CreateNewMeeting::CreateNewMeeting(const ProjectScope& scope, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_frame(this, TaskLook::titleOf(scope.projectName, scope.towerName)) {
    nameAfter(QStringLiteral("CREATE MEETING"), NameFrom::Heading); // the heading it draws itself
    setObjectName(QStringLiteral("createNewMeeting"));
    m_form = new FormFrame;
    m_form->addWidget(new AppText(QStringLiteral("CREATE MEETING"), 18, Qt::black, Qt::AlignCenter, QFont::Bold));
    m_form->addWidget(TaskLook::divider());
    // For display only: the creation date in the request is read from the clock by
    // AssignMeeting::send.
    auto* today = new AppText(TaskManagerRules::shortMonthDate(QDate::currentDate()), 16);
    today->setObjectName(QStringLiteral("creationDate"));
    m_form->addWidget(TaskLook::labelled(QStringLiteral("Date Of Creation"), today));
    m_title = new QLineEdit;
    m_title->setObjectName(QStringLiteral("titleField"));
    m_title->setPlaceholderText(QStringLiteral("Enter Title"));
    m_title->setAccessibleName(QStringLiteral("Title"));
    m_form->addField(TaskLook::labelled(QStringLiteral("Title"), m_title));
    m_participants = new ChooserField(QStringLiteral("Select Participants"));
    m_participants->setObjectName(QStringLiteral("participantsField"));
    connect(m_participants, &ChooserField::tapped, this, &CreateNewMeeting::customShowUpdateDialog);
    m_form->addField(TaskLook::labelled(QStringLiteral("Participants"), m_participants));
    m_form->addAction(TaskLook::lineBandButton(QStringLiteral("ADD TASK"), [this] { addTask(); }));
    m_form->setActionMargins({});
    m_frame.stack()->setContent(m_form);
    connect(m_frame.stack(), &StateStack::retryRequested, this, &CreateNewMeeting::getMembersByProject);
}

void CreateNewMeeting::initState() {
    getMembersByProject();
}

// The form shows once the members it offers have come: a chooser never lists nobody for a failed load.
void CreateNewMeeting::getMembersByProject() {
    TaskLook::getFormMembers(this, m_scope, m_frame.stack(), &m_members);
}

// m_choice.members keeps the picked records themselves, which the next screen needs, not just
// their ids and names.
void CreateNewMeeting::customShowUpdateDialog() {
    TaskLook::chooseParticipants(m_participants, m_members, &m_choice);
}

void CreateNewMeeting::addTask() {
    // A title of blanks passes, as typed.
    if (!TaskLook::validate(
            m_form, {{m_title->parentWidget(), m_title->text().isEmpty(), QStringLiteral("(Title Cannot be Empty)")},
                     {m_participants->parentWidget(), m_participants->text().isEmpty(),
                      QStringLiteral("(Please Select Participants)")}}))
        return;
    // Only the picked members go along, so the first task can be assigned to participants alone.
    // No meeting is passed, which makes mettingId() give "0" there. This screen stays beneath and
    // is removed by AssignMeeting once the upload succeeds.
    navigator()->push(new AssignMeeting(true, m_choice.members, m_title->text(), m_scope));
}

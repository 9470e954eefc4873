#pragma once

#include "core/project_scope.h"
#include "modules/tasks/task_manager_rules.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

class ChooserField;
class QLineEdit;

// The first step of a meeting: its title and participants; "ADD TASK" goes on to its first task.
class CreateNewMeeting final : public Screen {
    Q_OBJECT
public:
    explicit CreateNewMeeting(const ProjectScope& scope, QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    void getMembersByProject();
    void customShowUpdateDialog();
    void addTask();

    ProjectScope m_scope;
    PageScaffold m_frame;
    FormFrame* m_form;
    TaskManagerRules::Members m_members;
    TaskManagerRules::Choice m_choice;
    QLineEdit* m_title;
    ChooserField* m_participants;
};
